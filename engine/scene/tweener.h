// Tweeners: the steps a Tween is made of.
//
// A tweener waits its delay, then runs for its duration; the tween runs its tweeners one step
// after the other, or several together in one step (see Tween). Each step type here offers
// the settings that make sense for it, chainable:
//   tween->tween_property(card, &Card::get_scale, &Card::set_scale, 1.1, 0.12)
//       .set_trans(Trans::SINE).set_ease(Ease::OUT);
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/easing.h"
#include "engine/scene/lerp.h"

namespace engine {

class Tweener {
 public:
  virtual ~Tweener() = default;

 protected:
  explicit Tweener(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}

  virtual void on_start() {}                                   // the delay is over
  virtual void on_update(double progress) { (void)progress; }  // 0 <= progress < 1, not eased
  virtual void on_finish() {}                                  // the end of its time

  double delay_ = 0.0;

 private:
  friend class Tween;

  // Moves time on by `delta`; once finished, returns true with `delta` cut to the time left.
  bool step(double& delta);
  void reset() {
    elapsed_ = 0.0;
    started_ = false;
    finished_ = false;
  }

  double duration_;
  double elapsed_ = 0.0;
  bool started_ = false;
  bool finished_ = false;
};

// Blends a value from a start to an end and hands each frame's value to a setter. The start
// is, unless from() says otherwise, the value the getter gives when the step begins (after
// its delay). The last value it sets is exactly the end. When the target object it changes
// is destroyed, it sets nothing more.
template <class T>
class PropertyTweener : public Tweener {
 public:
  using Setter = std::function<void(const T&)>;
  using Getter = std::function<T()>;

  PropertyTweener(Setter setter, Getter getter, T to, double duration, Trans trans, Ease ease)
      : Tweener(duration),
        setter_(std::move(setter)),
        getter_(std::move(getter)),
        to_(std::move(to)),
        trans_(trans),
        ease_(ease) {}

  PropertyTweener& from(T value) {
    from_ = std::move(value);
    has_from_ = true;
    return *this;
  }
  PropertyTweener& from_current() { return getter_ ? from(getter_()) : *this; }
  // The end becomes start + `to`, so "turn by 360 degrees" reads as it says.
  PropertyTweener& as_relative() {
    relative_ = true;
    return *this;
  }
  PropertyTweener& set_trans(Trans trans) {
    trans_ = trans;
    return *this;
  }
  PropertyTweener& set_ease(Ease ease) {
    ease_ = ease;
    return *this;
  }
  PropertyTweener& set_delay(double seconds) {
    delay_ = seconds;
    return *this;
  }
  // Ends the step's writes when `life` expires (the tween's bound node is checked anyway).
  void track(std::weak_ptr<void> life) {
    target_ = std::move(life);
    tracked_ = true;
  }

 private:
  bool target_gone() const { return tracked_ && target_.expired(); }
  void on_start() override {
    if (target_gone()) return;
    start_ = has_from_ || !getter_ ? from_ : getter_();
    end_ = relative_ ? start_ + to_ : to_;
  }
  void on_update(double progress) override {
    if (!target_gone()) setter_(Lerp<T>::apply(start_, end_, ease(trans_, ease_, progress)));
  }
  void on_finish() override {
    if (!target_gone()) setter_(end_);
  }

  Setter setter_;
  Getter getter_;
  T to_;
  T from_{};
  T start_{};
  T end_{};
  bool has_from_ = false;
  bool relative_ = false;
  Trans trans_;
  Ease ease_;
  std::weak_ptr<void> target_;
  bool tracked_ = false;
};

// A pause between steps.
class IntervalTweener : public Tweener {
 public:
  explicit IntervalTweener(double duration) : Tweener(duration) {}
};

// Calls a function when its step comes (after its delay).
class CallbackTweener : public Tweener {
 public:
  explicit CallbackTweener(std::function<void()> callback)
      : Tweener(0.0), callback_(std::move(callback)) {}

  CallbackTweener& set_delay(double seconds) {
    delay_ = seconds;
    return *this;
  }

 private:
  void on_finish() override {
    if (callback_) callback_();
  }

  std::function<void()> callback_;
};

}  // namespace engine
