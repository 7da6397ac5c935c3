/*
 * Edits one string of UTF-8 text at its end, with no caret or selection. gui_input sorts events by
 * type: a mouse press takes the focus, while typed text and keys count only when the control has
 * the focus and is editable. insert_text and backspace emit text_changed after text_ has changed,
 * so a listener reads the new text.
 */
#include "engine/canvas/text_edit.h"

#include <SDL_keycode.h>

#include "engine/canvas/canvas_draw.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"

namespace engine {

TextEdit::TextEdit(std::string name) : Control(std::move(name)) {
  set_focus_mode(FocusMode::ALL);
}

void TextEdit::insert_text(std::string_view typed) {
  if (!editable || typed.empty()) return;
  text_.append(typed);
  text_changed.emit();
}

void TextEdit::backspace() {
  if (!editable || text_.empty()) return;
  // Back over UTF-8 continuation bytes to the start of the last character.
  std::size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  // Everything from the lead byte on goes: with "a" followed by the bytes C3 A9, end steps from 2
  // to 1 and one byte stays.
  text_.erase(end);
  text_changed.emit();
}

void TextEdit::gui_input(const InputEvent& event) {
  if (auto* mouse = event.get_if<MouseButtonEvent>(); mouse && mouse->pressed) {
    accept_event();
    grab_focus();
    return;
  }
  if (auto* text = event.get_if<TextEvent>()) {
    if (!has_focus() || !editable) return;
    accept_event();
    insert_text(text->text);
    return;
  }
  auto* key = event.get_if<KeyEvent>();
  if (!key || !key->pressed || !has_focus() || !editable) return;
  if (key->keycode == SDLK_BACKSPACE) {
    accept_event();
    backspace();
  } else if (key->keycode == KEY_ENTER || key->keycode == KEY_KP_ENTER) {
    accept_event();
    insert_text("\n");
  } else if (key->keycode >= ' ' && key->keycode <= '~' &&
             !(key->modifiers & (KMOD_CTRL | KMOD_ALT))) {
    // With Ctrl or Alt held the key is not accepted here, which leaves it to shortcuts.
    accept_event();  // its character comes as typed text
  }
}

void TextEdit::draw(CanvasDraw& canvas) {
  Color color = box_color;
  if (!editable) color.a *= 0.6f;
  canvas.rect({{}, get_size()}, color);
}

}  // namespace engine
