// InputListener: what a node mixes in to hear input outside the interface's controls.
//
//   class PauseMenu : public engine::Control, public engine::InputListener {
//     void unhandled_input(const engine::InputEvent& event) override;  // Escape toggles
//   };
//
// The dispatcher calls input() on every listening node before the controls see the event,
// and unhandled_input() after them when no control took it; both in reverse tree order (the
// last child first, children before their parents) and only to nodes that may process now
// (a paused tree leaves its pausable nodes out). A listener takes the event with
// event.set_handled(), and nobody after it hears it.
#pragma once

namespace engine {

class InputEvent;

class InputListener {
 public:
  virtual ~InputListener() = default;

  // Before the controls: every event.
  virtual void input(const InputEvent& event) { (void)event; }
  // After the controls: what none of them took.
  virtual void unhandled_input(const InputEvent& event) { (void)event; }
};

}  // namespace engine
