// ContinueButton: the tutorial box's button: a rounded panel with a caption that reports a
// left click as `pressed`.
#pragma once

#include <string>

#include "engine/canvas/panel.h"
#include "engine/core/signal.h"

namespace engine {
struct TextServices;
}
class RichTextLabelCustomFX;

class ContinueButton : public engine::Panel {
 public:
  ContinueButton(engine::TextServices& services, std::string name);

  engine::Signal<> pressed;

  void set_text(const std::string& text);
  const RichTextLabelCustomFX& caption() const { return *caption_; }

  void gui_input(const engine::InputEvent& event) override;
  void layout_children() override;

 private:
  RichTextLabelCustomFX* caption_ = nullptr;
};
