// TextEdit: a box of text the player types into while it has the focus: typed text adds
// itself (TextEvent: any script, accents, capitals), Enter a line break, Backspace takes the
// last character away; the printable keys behind the typed text are taken, so that they start
// no shortcut. Read-only, it keeps its text and takes no keys. It draws only its box; the
// caller shows the text.
#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/core/color.h"

namespace engine {

class TextEdit : public Control {
 public:
  explicit TextEdit(std::string name = {});

  Signal<> text_changed;  // by the player's typing or insert_text

  const std::string& get_text() const { return text_; }
  // The code's change: no signal.
  void set_text(std::string text) { text_ = std::move(text); }
  // What the player typed (UTF-8), added at the end.
  void insert_text(std::string_view typed);

  bool editable = true;
  Color box_color{0.12f, 0.09f, 0.16f, 1.0f};

  void gui_input(const InputEvent& event) override;
  void draw(CanvasDraw& canvas) override;

 private:
  void backspace();

  std::string text_;
};

}  // namespace engine
