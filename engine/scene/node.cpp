#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Node::Node() = default;

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Whatever is bound to this node stops now: its derived part is gone already, and the
  // children's destructors may still emit, defer or tween.
  life_end();
  // Children go first, the last one first, each no longer pointing back at this node.
  while (!children_.empty()) {
    std::unique_ptr<Node> child = std::move(children_.back());
    children_.pop_back();
    child->parent_ = nullptr;
  }
}

// --- Children ---

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) {
    log_error("[scene] add_child: no node given to " + name_);
    return nullptr;
  }
  Node* raw = child.get();
  if (raw == this || raw->is_ancestor_of(this)) {
    // Adding a node under itself would make it own itself; keep it alive rather than crash.
    log_error("[scene] add_child: " + raw->name_ + " cannot become a child of its own subtree");
    static_cast<void>(child.release());  // it stays owned by the subtree it heads
    return nullptr;
  }
  raw->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_ && !exiting_) {
    ObjectRef<Node> ref(raw);
    raw->propagate_enter(tree_);
    if (ref && ref->tree_) ref->propagate_ready();
  }
  return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  if (!child || child->parent_ != this) {
    log_error("[scene] remove_child: not a child of " + name_);
    return nullptr;
  }
  SceneTree* tree = child->tree_;
  if (tree && !child->exiting_) {
    ObjectRef<Node> self(this);
    ObjectRef<Node> kid(child);
    child->propagate_exit();
    // The exit handlers may have moved or freed either node already.
    if (!self || !kid || kid->parent_ != this) return nullptr;
  }
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  std::unique_ptr<Node> removed = std::move(*it);
  children_.erase(it);
  removed->parent_ = nullptr;
  if (removed->queued_for_deletion_ && tree) {
    tree->adopt_for_deletion(std::move(removed));
    return nullptr;
  }
  return removed;
}

void Node::move_child(Node* child, int index) {
  if (!child || child->parent_ != this) {
    log_error("[scene] move_child: not a child of " + name_);
    return;
  }
  const int count = get_child_count();
  if (index < 0) index += count;
  index = std::clamp(index, 0, count - 1);
  const int from = child->get_index();
  std::unique_ptr<Node> moved = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(moved));
}

int Node::get_index() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (recursive) {
      if (Node* found = child->find_child(name, true)) return found;
    }
  }
  return nullptr;
}

bool Node::is_ancestor_of(const Node* node) const {
  for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

// --- Tree ---

void Node::queue_free() {
  if (queued_for_deletion_) return;
  queued_for_deletion_ = true;
  if (tree_) tree_->queue_delete(this);
}

bool Node::is_leaving() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->queued_for_deletion_) return true;
  }
  return false;
}

bool Node::can_process() const {
  if (!tree_) return false;
  if (!tree_->is_paused()) return true;
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pause_mode_ == PauseMode::ALWAYS) return true;
    if (n->pause_mode_ == PauseMode::PAUSABLE) return false;
  }
  return false;  // INHERIT all the way up: the root counts as pausable
}

std::vector<ObjectRef<Node>> Node::child_refs() const {
  std::vector<ObjectRef<Node>> refs;
  refs.reserve(children_.size());
  for (const auto& child : children_) refs.emplace_back(child.get());
  return refs;
}

// Every step re-checks that this node still lives and still belongs to `tree`: handlers run
// in between and may free or move anything.
void Node::propagate_enter(SceneTree* tree) {
  if (tree_) return;
  tree_ = tree;
  ObjectRef<Node> self(this);
  if (queued_for_deletion_) tree->queue_delete(this);  // queued while outside any tree
  on_enter_tree();
  if (!self || tree_ != tree) return;
  tree_entered.emit();
  for (const ObjectRef<Node>& child : child_refs()) {
    if (!self || tree_ != tree) return;
    if (child && child->parent_ == this) child->propagate_enter(tree);
  }
}

void Node::propagate_ready() {
  ObjectRef<Node> self(this);
  SceneTree* tree = tree_;
  for (const ObjectRef<Node>& child : child_refs()) {
    if (!self || tree_ != tree) return;
    if (child && child->parent_ == this && child->tree_) child->propagate_ready();
  }
  if (!self || !tree_ || ready_done_) return;
  ready_done_ = true;
  on_ready();
  if (!self) return;
  ready.emit();
}

void Node::propagate_exit() {
  if (!tree_ || exiting_) return;
  ObjectRef<Node> self(this);
  exiting_ = true;
  const std::vector<ObjectRef<Node>> children = child_refs();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!self) return;
    if (Node* child = it->get(); child && child->parent_ == this) child->propagate_exit();
  }
  if (!self) return;
  on_exit_tree();
  if (!self) return;
  tree_exiting.emit();
  if (!self) return;
  exiting_ = false;
  clear_tree_pointers();  // also children that handlers added while the subtree was leaving
}

void Node::clear_tree_pointers() {
  tree_ = nullptr;
  exiting_ = false;
  for (const auto& child : children_) {
    if (child->tree_) child->clear_tree_pointers();
  }
}

Tween* Node::create_tween() {
  if (!tree_) {
    log_error("[scene] create_tween: " + name_ + " is not inside the tree");
    return nullptr;
  }
  return tree_->add_tween(this);
}

// --- Groups ---

void Node::add_to_group(std::string_view group) {
  if (!is_in_group(group)) groups_.emplace_back(group);
}

void Node::remove_from_group(std::string_view group) {
  std::erase_if(groups_, [group](const std::string& g) { return g == group; });
}

bool Node::is_in_group(std::string_view group) const {
  return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

}  // namespace engine
