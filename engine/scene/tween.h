// Tween: an animation made of steps that run one after the other.
//
//   Tween* tween = view->create_tween();            // bound to `view`: dies with it
//   tween->tween_property(view, &View::get_scale, &View::set_scale, 1.2, 0.2)
//       .set_trans(Trans::BACK).set_ease(Ease::OUT);
//   tween->parallel()->tween_method<double>([=](double a) { view->set_opacity(a); }, 0, 1, 0.2);
//   tween->tween_callback([=] { view->queue_free(); });
//   hover_tween_ = tween;                           // keep it as ObjectRef<Tween>
//
// Layout: each tween_* call starts a new step, unless set_parallel(true) is on or parallel()
// was called just before, which put it into the current step; chain() forces a new step
// again. A step ends when all its tweeners have; time left over in a frame flows on into the
// next step, so a step lands on the frame in which the clock reaches it (a 0.2 s step with
// frames of 0.1 s ends on the second frame) and a callback after it fires in that same frame.
//
// Life: the tree owns tweens and advances them in its tween phase. A tween bound to a node
// stands still while the node is outside the tree or may not process (pause mode), and dies
// silently with the node: no step, callback or finished signal runs after the node is gone.
// kill() likewise stops it for good without firing anything. A finished or killed tween is
// dropped by the tree in its next tween phase; ObjectRef handles to it then read null.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/easing.h"
#include "engine/scene/pause_mode.h"
#include "engine/scene/tweener.h"

namespace engine {

class Node;

class Tween : public Object {
 public:
  explicit Tween(Node* bound);  // made by Node::create_tween and SceneTree::create_tween

  // Emitted once, when the last step of the last loop ends.
  Signal<> finished;

  // --- Steps ---
  // Blends values from `from` to `to`, handing each to `method`.
  template <class T, class Method>
  PropertyTweener<T>& tween_method(Method method, T from, std::type_identity_t<T> to,
                                   double duration);
  // Blends a property of `target` through its getter and setter (member functions or
  // callables taking the target), from its value when the step begins to `to`.
  template <class O, class Get, class Set>
  auto& tween_property(O* target, Get getter, Set setter,
                       const std::decay_t<std::invoke_result_t<Get&, O*>>& to, double duration);
  // Blends a data member of `target`.
  template <class O, class T>
  PropertyTweener<T>& tween_property(O* target, T O::*member, const std::type_identity_t<T>& to,
                                     double duration);
  IntervalTweener& tween_interval(double seconds);
  CallbackTweener& tween_callback(std::function<void()> callback);

  // --- Layout and defaults of the steps that follow ---
  Tween* set_parallel(bool parallel = true);
  Tween* parallel();  // the next step runs together with the previous one
  Tween* chain();     // the next step runs after the previous one
  Tween* set_trans(Trans trans);
  Tween* set_ease(Ease ease);

  // --- Playing ---
  Tween* set_loops(int loops = 0);  // 0: loops without end; default 1
  Tween* set_speed_scale(double scale);
  // INHERIT follows the bound node (an unbound tween counts as PAUSABLE).
  Tween* set_pause_mode(PauseMode mode);
  void pause();
  void play();
  void kill();  // stops for good; fires nothing more
  bool is_running() const { return running_ && is_valid(); }
  bool is_valid() const { return !dead_ && !(bound_ && !bound_node_); }
  int get_loops_left() const { return loops_ == 0 ? -1 : loops_ - loops_done_; }
  double get_total_elapsed_time() const { return total_elapsed_; }

 private:
  friend class SceneTree;

  template <class T>
  PropertyTweener<T>& add_property(std::function<void(const T&)> setter, std::function<T()> getter,
                                   T to, double duration);
  template <class TweenerType>
  TweenerType& append(std::unique_ptr<TweenerType> tweener);
  void append_tweener(std::unique_ptr<Tweener> tweener);

  // One frame of time, in the tree's tween phase.
  void advance(double delta, bool tree_paused);
  bool may_process(bool tree_paused) const;
  bool run_step(double& delta);  // true when the current step has ended
  void restart_loop();

  std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
  ObjectRef<Node> bound_node_;
  bool bound_;
  std::size_t current_step_ = 0;
  int loops_ = 1;
  int loops_done_ = 0;
  double speed_scale_ = 1.0;
  double total_elapsed_ = 0.0;
  double loop_time_ = 0.0;  // time the current loop has taken so far
  PauseMode pause_mode_ = PauseMode::INHERIT;
  Trans default_trans_ = Trans::LINEAR;
  Ease default_ease_ = Ease::IN_OUT;
  bool parallel_ = false;
  bool next_parallel_ = false;
  bool next_chain_ = false;
  bool running_ = true;
  bool dead_ = false;
};

// --- Templates ---

template <class T>
PropertyTweener<T>& Tween::add_property(std::function<void(const T&)> setter,
                                        std::function<T()> getter, T to, double duration) {
  return append(std::make_unique<PropertyTweener<T>>(std::move(setter), std::move(getter),
                                                     std::move(to), duration, default_trans_,
                                                     default_ease_));
}

template <class T, class Method>
PropertyTweener<T>& Tween::tween_method(Method method, T from, std::type_identity_t<T> to,
                                        double duration) {
  auto& tweener = add_property<T>([method = std::move(method)](const T& v) { method(v); }, {},
                                  std::move(to), duration);
  return tweener.from(std::move(from));
}

template <class O, class Get, class Set>
auto& Tween::tween_property(O* target, Get getter, Set setter,
                            const std::decay_t<std::invoke_result_t<Get&, O*>>& to,
                            double duration) {
  using T = std::decay_t<std::invoke_result_t<Get&, O*>>;
  auto& tweener = add_property<T>([target, setter](const T& v) { std::invoke(setter, target, v); },
                                  [target, getter]() -> T { return std::invoke(getter, target); },
                                  to, duration);
  if constexpr (std::is_base_of_v<Object, O>) tweener.track(target->life());
  return tweener;
}

template <class O, class T>
PropertyTweener<T>& Tween::tween_property(O* target, T O::*member,
                                          const std::type_identity_t<T>& to, double duration) {
  auto& tweener =
      add_property<T>([target, member](const T& v) { target->*member = v; },
                      [target, member]() -> T { return target->*member; }, to, duration);
  if constexpr (std::is_base_of_v<Object, O>) tweener.track(target->life());
  return tweener;
}

template <class TweenerType>
TweenerType& Tween::append(std::unique_ptr<TweenerType> tweener) {
  TweenerType& added = *tweener;
  append_tweener(std::move(tweener));
  return added;
}

}  // namespace engine
