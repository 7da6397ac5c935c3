#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace engine {

namespace {

// Pre-order walk: a node, then each of its children's subtrees in order.
template <class Visit>
void walk(Node* node, const Visit& visit) {
  visit(node);
  for (int i = 0; i < node->get_child_count(); ++i) walk(node->get_child(i), visit);
}

}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  root_->propagate_enter(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  // Everything leaves the tree with its notices while the tree still stands.
  root_->propagate_exit();
  root_->clear_tree_pointers();
  tweens_.clear();
  timers_.clear();
  deferred_.clear();
  delete_queue_.clear();
  detached_to_delete_.clear();
  root_.reset();
}

// --- Frame loop ---

void SceneTree::step(double delta) {
  if (in_frame_) {
    log_error("[scene] step called from inside a frame");
    return;
  }
  in_frame_ = true;
  delta = std::max(delta, 0.0);
  elapsed_ += delta;
  if (input_hook_) {
    Hook hook = input_hook_;  // the hook may replace itself while it runs
    hook();
  }
  process_nodes(delta);
  process_timers(delta);
  process_tweens(delta);
  flush_deferred();
  flush_deletions();
  if (draw_hook_) {
    Hook hook = draw_hook_;
    hook();
  }
  ++frame_;
  in_frame_ = false;
}

void SceneTree::run(Clock& clock) {
  double last = clock.now();
  while (!quit_requested_) {
    const double frame_start = clock.now();
    step(frame_start - last);
    last = frame_start;
    if (max_fps_ > 0) {
      const double left = frame_start + 1.0 / max_fps_ - clock.now();
      if (left > 0.0) clock.sleep_for(left);
    }
  }
}

void SceneTree::process_nodes(double delta) {
  process_list_.clear();
  walk(root_.get(), [this](Node* node) { process_list_.emplace_back(node); });
  for (const ObjectRef<Node>& ref : process_list_) {
    Node* node = ref.get();
    if (!node || node->tree_ != this || node->is_leaving()) continue;
    if (node->process_enabled_ && node->can_process()) node->process(delta);
  }
  process_list_.clear();
}

void SceneTree::process_timers(double delta) {
  // Timers made by a timeout handler start counting in the next frame.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) timers_[i]->advance(delta, paused_);
  std::erase_if(timers_, [](const std::unique_ptr<SceneTreeTimer>& t) { return t->is_done(); });
}

void SceneTree::process_tweens(double delta) {
  // Tweens made during this phase start moving in the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) tweens_[i]->advance(delta, paused_);
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->is_valid(); });
}

// --- End of the frame ---

void SceneTree::call_deferred(std::function<void()> call) {
  deferred_.push_back({false, {}, std::move(call)});
}

void SceneTree::call_deferred(const Object* bound, std::function<void()> call) {
  if (!bound) {
    call_deferred(std::move(call));
    return;
  }
  deferred_.push_back({true, bound->life(), std::move(call)});
}

void SceneTree::flush_deferred() {
  // Index loop: calls may queue more calls, which run in this same flush.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    DeferredCall call = std::move(deferred_[i]);
    if (call.bound && call.life.expired()) continue;
    if (call.call) call.call();
  }
  deferred_.clear();
}

void SceneTree::queue_delete(Node* node) {
  if (node == root_.get()) {
    log_error("[scene] the root of the tree cannot be freed");
    return;
  }
  delete_queue_.emplace_back(node);
}

void SceneTree::adopt_for_deletion(std::unique_ptr<Node> node) {
  detached_to_delete_.push_back(std::move(node));
}

void SceneTree::flush_deletions() {
  // Exit handlers and destructors may queue more frees; they are done in this same flush.
  while (!delete_queue_.empty() || !detached_to_delete_.empty()) {
    std::vector<ObjectRef<Node>> queue = std::move(delete_queue_);
    delete_queue_.clear();
    for (const ObjectRef<Node>& ref : queue) {
      Node* node = ref.get();
      if (!node || !node->parent_) continue;  // gone already, or held outside any tree
      std::unique_ptr<Node> freed = node->parent_->remove_child(node);
    }
    std::vector<std::unique_ptr<Node>> detached = std::move(detached_to_delete_);
    detached_to_delete_.clear();
  }
}

// --- Groups, tweens, timers ---

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
  std::vector<Node*> members;
  walk(root_.get(), [&](Node* node) {
    if (node->is_in_group(group)) members.push_back(node);
  });
  return members;
}

Tween* SceneTree::create_tween() {
  return add_tween(nullptr);
}

Tween* SceneTree::add_tween(Node* bound) {
  tweens_.push_back(std::make_unique<Tween>(bound));
  return tweens_.back().get();
}

SceneTreeTimer* SceneTree::create_timer(double seconds, bool process_always) {
  timers_.push_back(std::make_unique<SceneTreeTimer>(seconds, process_always));
  return timers_.back().get();
}

}  // namespace engine
