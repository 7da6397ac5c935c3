// Confirmation: a small dialog over the screen with a title, a body text and two buttons,
// confirm and cancel, each running an action the caller gives. It starts hidden.
//
//   dialog->confirmation_new(tr("QUIT_TITLE"), tr("QUIT_BODY"), [&] { tree.quit(); });
//
// The dialog does not hide itself after running a given action: an action that wants it
// gone calls close(). Without actions both buttons just hide it.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/control.h"

namespace engine {
class AudioServer;
class Panel;
}  // namespace engine
class ButtonExt;
class InputExt;
class RichTextLabelCustomFX;
class Stage;

// The dialog's parts, made once when it is built.
struct ConfirmationParts {
  engine::Panel* box = nullptr;
  RichTextLabelCustomFX* title = nullptr;  // "Title"
  RichTextLabelCustomFX* body = nullptr;   // "Body"
  ButtonExt* confirm_button = nullptr;     // "ConfirmButton"
  ButtonExt* cancel_button = nullptr;      // "CancelButton"
};

class Confirmation : public engine::Control {
 public:
  using Action = std::function<void()>;

  // Everything given must outlive the dialog.
  Confirmation(Stage& stage, InputExt& input_ext, engine::AudioServer& audio);
  ~Confirmation() override;

  // Sets the texts (the game's markup), keeps the actions (none: close) and shows the dialog.
  void confirmation_new(const std::string& title, const std::string& body, Action confirm = {},
                        Action cancel = {});
  void confirm_pressed();
  void cancel_pressed();
  void close();

  const ConfirmationParts& parts() const { return parts_; }

 private:
  ConfirmationParts parts_;
  Action confirm_func_;
  Action cancel_func_;
};
