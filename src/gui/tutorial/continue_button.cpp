/*
 * A pink panel that centres a rich-text caption on itself and turns left mouse presses into a
 * signal.
 */
#include "gui/tutorial/continue_button.h"

#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "rich_text/rich_text_label_custom_fx.h"

ContinueButton::ContinueButton(engine::TextServices& services, std::string name)
    : engine::Panel(std::move(name)) {
  style().bg_color = engine::Color::from_rgba8(0xff, 0x69, 0xb4);
  style().set_corner_radius_all(16.0f);
  caption_ = add_child(std::make_unique<RichTextLabelCustomFX>(services, "Caption"));
  caption_->set_font_size(32);
  caption_->set_outline(8, engine::BLACK);
  // The caption covers the button, so it has to let the mouse through for clicks to reach the
  // panel.
  caption_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ContinueButton::set_text(const std::string& text) {
  caption_->set_text("[center]" + text + "[/center]");
}

// The caption spans the button and sits in its middle.
void ContinueButton::layout_children() {
  // The width is set before the content height is read, since wrapping depends on it. In a button
  // 80 high, a text 40 high lands at y 20.
  caption_->set_size({get_size().x, 0.0f});
  const float height = caption_->get_content_size().y;
  caption_->set_position({0.0f, (get_size().y - height) * 0.5f});
  caption_->set_size({get_size().x, height});
}

void ContinueButton::gui_input(const engine::InputEvent& event) {
  const auto* button = event.get_if<engine::MouseButtonEvent>();
  if (!button || button->button != engine::MOUSE_BUTTON_LEFT) return;
  // The release is accepted too, but only the press emits, so a click reports once.
  accept_event();
  if (button->pressed) pressed.emit();
}
