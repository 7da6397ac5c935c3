// Node: one element of the scene tree.
//
// A parent owns its children (in order) and frees them with itself. While they are freed the
// parent already counts as gone: handles to it read as null and nothing bound to it (signal
// handlers, deferred calls, tweens) runs. A node is "inside the tree"
// while its chain of parents reaches the root of a SceneTree; only then does it process, see
// its tree's groups and tweens, and get queued frees. Every view of the game is a Node or
// derives from one (the canvas classes add position, drawing and input on top).
//
//   auto* panel = parent->add_child(std::make_unique<Panel>());   // typed pointer back
//   panel->queue_free();                                          // gone at the end of the frame
//
// Notices, in the order they come when a subtree joins a tree: on_enter_tree() and the signal
// tree_entered, parents before children; then, the first time only, on_ready() and the signal
// ready, children before parents. Leaving: on_exit_tree() and tree_exiting, children (last
// first) before parents, while the node is still inside the tree. Handlers may add, remove
// and queue_free nodes; a node that is freed outright inside its own handler must not be
// touched by that handler afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/pause_mode.h"

namespace engine {

class CanvasItem;
class CanvasLayer;
class SceneTree;
class Tween;

class Node : public Object {
 public:
  Node();
  explicit Node(std::string name);
  ~Node() override;

  // Whether it is drawn on a canvas, answered without a dynamic_cast: the canvas asks of
  // every node every frame (engine/canvas overrides these).
  virtual CanvasItem* as_canvas_item() { return nullptr; }
  virtual CanvasLayer* as_canvas_layer() { return nullptr; }

  // Hooks for derived classes; every default does nothing.
  virtual void on_enter_tree() {}  // after joining the tree, before the children join
  virtual void on_exit_tree() {}   // before leaving, after the children have left
  virtual void on_ready() {}       // once, the first time the node and its children are in
  virtual void process(double delta) { (void)delta; }  // once a frame while it may process

  // Signals
  Signal<> tree_entered;
  Signal<> tree_exiting;
  Signal<> ready;

  // Name
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& get_name() const { return name_; }

  // Children. add_child takes ownership and returns the child; a null child is refused.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
  }
  // Gives the child back to the caller. A node already queued for freeing is not given back
  // (the result is null): it is freed at the end of the frame as promised.
  std::unique_ptr<Node> remove_child(Node* child);
  // Moves a child to position `index` among its siblings (clamped; negative counts from the end).
  void move_child(Node* child, int index);
  int get_child_count() const { return static_cast<int>(children_.size()); }
  // Null when out of range. Inline: every frame's walks ask it of every node.
  Node* get_child(int index) const {
    return index >= 0 && index < get_child_count() ? children_[index].get() : nullptr;
  }
  int get_index() const;  // position among its siblings, -1 without a parent
  Node* get_parent() const { return parent_; }
  // The first child with this name (searching the whole subtree in tree order when recursive).
  Node* find_child(std::string_view name, bool recursive = false) const;
  bool is_ancestor_of(const Node* node) const;

  // Tree
  bool is_inside_tree() const { return tree_ != nullptr; }
  SceneTree* get_tree() const { return tree_; }
  bool is_ready() const { return ready_done_; }

  // Frees this node and its children at the end of the frame; calling it again does nothing.
  // A node outside any tree is freed at the end of the first frame it spends inside one.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_for_deletion_; }
  // True when this node or one of its parents is queued for freeing.
  bool is_leaving() const;

  // Processing
  void set_process(bool enabled) { process_enabled_ = enabled; }
  bool is_processing() const { return process_enabled_; }
  void set_pause_mode(PauseMode mode) { pause_mode_ = mode; }
  PauseMode get_pause_mode() const { return pause_mode_; }
  // Whether the tree's paused flag lets this node (and its tweens) run now.
  bool can_process() const;

  // Groups
  void add_to_group(std::string_view group);
  void remove_from_group(std::string_view group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& get_groups() const { return groups_; }

  // A tween bound to this node: it dies with the node. Null (and logged) outside the tree.
  Tween* create_tween();

 private:
  friend class SceneTree;

  void propagate_enter(SceneTree* tree);
  void propagate_ready();
  void propagate_exit();
  void clear_tree_pointers();
  std::vector<ObjectRef<Node>> child_refs() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  SceneTree* tree_ = nullptr;
  std::vector<std::string> groups_;
  PauseMode pause_mode_ = PauseMode::INHERIT;
  bool process_enabled_ = true;
  bool ready_done_ = false;
  bool exiting_ = false;
  bool queued_for_deletion_ = false;
};

}  // namespace engine
