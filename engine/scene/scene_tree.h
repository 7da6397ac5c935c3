// SceneTree: the root node and the frame loop that drives it.
//
// One frame (step) runs, in this order:
//   1. input      the input hook (the media layer delivers events here)
//   2. process    Node::process in tree order: parents before children, children in order.
//                 The order is fixed when the phase begins: nodes added during it process from
//                 the next frame; nodes freed or queued for freeing during it (with their
//                 children) are skipped.
//   3. timers     one-shot timers count down and emit timeout
//   4. tweens     running tweens advance
//   5. end of     call_deferred calls in queue order; calls queued while these run join the
//      frame      same flush after the earlier ones
//   6. frees      queue_free'd nodes leave the tree and are destroyed
//   7. draw       the draw hook
// Time comes from outside: step(delta) for tests, run(clock) for the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Clock;
class Node;
class SceneTreeTimer;
class Tween;

class SceneTree : public Object {
 public:
  using Hook = std::function<void()>;

  SceneTree();
  ~SceneTree() override;

  // Root
  Node* get_root() const { return root_.get(); }

  // Frame loop
  void step(double delta);
  // Steps frames with the clock's time until quit() is asked for. With a frame-rate cap the
  // clock sleeps away what is left of each frame's share.
  void run(Clock& clock);
  void set_max_fps(int fps) { max_fps_ = fps; }  // 0: no cap
  int get_max_fps() const { return max_fps_; }
  void quit() { quit_requested_ = true; }  // run() returns after the current frame
  bool is_quit_requested() const { return quit_requested_; }
  double get_elapsed() const { return elapsed_; }  // seconds of all frames stepped so far
  std::uint64_t get_frame() const { return frame_; }
  bool is_in_frame() const { return in_frame_; }

  // Media layer hooks: input delivery before processing, drawing after the frees.
  void set_input_hook(Hook hook) { input_hook_ = std::move(hook); }
  void set_draw_hook(Hook hook) { draw_hook_ = std::move(hook); }

  // Pause
  void set_paused(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }

  // End of the frame: the call runs after this frame's tweens and before its frees. The bound
  // form skips the call when `bound` is destroyed before the flush.
  void call_deferred(std::function<void()> call);
  void call_deferred(const Object* bound, std::function<void()> call);

  // Groups: the members inside this tree, in tree order.
  std::vector<Node*> get_nodes_in_group(std::string_view group) const;

  // Tweens and timers, owned by the tree; keep them in ObjectRef handles past this frame.
  Tween* create_tween();  // bound to no node
  SceneTreeTimer* create_timer(double seconds, bool process_always = true);

 private:
  friend class Node;

  struct DeferredCall {
    bool bound = false;
    std::weak_ptr<void> life;
    std::function<void()> call;
  };

  Tween* add_tween(Node* bound);
  void queue_delete(Node* node);
  void adopt_for_deletion(std::unique_ptr<Node> node);
  void process_nodes(double delta);
  void process_timers(double delta);
  void process_tweens(double delta);
  void flush_deferred();
  void flush_deletions();

  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<SceneTreeTimer>> timers_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<DeferredCall> deferred_;
  std::vector<ObjectRef<Node>> delete_queue_;
  std::vector<std::unique_ptr<Node>> detached_to_delete_;
  std::vector<ObjectRef<Node>> process_list_;  // reused each frame
  Hook input_hook_;
  Hook draw_hook_;
  double elapsed_ = 0.0;
  std::uint64_t frame_ = 0;
  int max_fps_ = 0;
  bool paused_ = false;
  bool quit_requested_ = false;
  bool in_frame_ = false;
};

}  // namespace engine
