/*
 * Builds a hidden dialog once and refills it for each question. The constructor creates the box,
 * texts and buttons as children and connects the buttons; confirmation_new swaps in texts and
 * actions and shows the dialog. A press then runs the stored action or, with none stored, hides
 * the dialog. The pointers in parts_ do not own anything: the nodes belong to their parents.
 */
#include "views/widgets/confirmation.h"

#include <utility>

#include "engine/canvas/panel.h"
#include "engine/i18n/translation_server.h"
#include "media/stage/stage.h"
#include "rules/text/rich_text.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

using engine::Vec2;

constexpr Vec2 kBoxSize{760.0f, 420.0f};
constexpr Vec2 kButtonSize{280.0f, 80.0f};
constexpr float kPad = 36.0f;

ButtonExt* button_add(engine::Panel& box, Stage& stage, InputExt& input_ext,
                      engine::AudioServer& audio, const char* name, const char* text_key, float x) {
  auto* button =
      box.add_child(std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), name));
  button->set_size(kButtonSize);
  // The pivot is the centre, so the hover growth spreads evenly to all sides.
  button->set_pivot_offset(kButtonSize * 0.5f);
  // Measured up from the box's lower edge: 420 - 80 - 36 puts the top at y = 304.
  button->set_position({x, kBoxSize.y - kButtonSize.y - kPad});
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  auto* label = outlined_label_add(*button, stage.text_services(), {34});
  caption_set(*label, RichText::process_all(engine::translation_server().tr(text_key)),
              kButtonSize);
  return button;
}

}  // namespace

Confirmation::Confirmation(Stage& stage, InputExt& input_ext, engine::AudioServer& audio)
    : engine::Control("Confirmation") {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // The dialog spans its parent's full rect, so the pointer is stopped around the box too, not
  // just on it.
  set_mouse_filter(engine::MouseFilter::STOP);
  parts_.box = add_child(std::make_unique<engine::Panel>("Box"));
  parts_.box->set_size(kBoxSize);
  parts_.box->set_style(menu_box_style(kMenuListColour));
  parts_.title = outlined_label_add(*parts_.box, stage.text_services(), {48, 10},
                                    {kPad, kPad, kBoxSize.x - 2 * kPad, 70.0f}, "Title");
  parts_.body = outlined_label_add(*parts_.box, stage.text_services(), {32, 6},
                                   {kPad, kPad + 90.0f, kBoxSize.x - 2 * kPad, 160.0f}, "Body");
  parts_.confirm_button = button_add(*parts_.box, stage, input_ext, audio, "ConfirmButton",
                                     "CONFIRMATION_CONFIRM", kPad);
  // Right-aligned: x = 760 - 36 - 280 = 444, while the confirm button ends at 316.
  parts_.cancel_button = button_add(*parts_.box, stage, input_ext, audio, "CancelButton",
                                    "CONFIRMATION_CANCEL", kBoxSize.x - kPad - kButtonSize.x);
  parts_.confirm_button->pressed.connect(this, [this] { confirm_pressed(); });
  parts_.cancel_button->pressed.connect(this, [this] { cancel_pressed(); });
  // The box keeps its size and is centred again on each resize; in an area of 1920 by 1080 it
  // lands at (580, 330).
  resized.connect(this, [this] { parts_.box->set_position((get_size() - kBoxSize) * 0.5f); });
  set_visible(false);
}

Confirmation::~Confirmation() = default;

void Confirmation::confirmation_new(const std::string& title, const std::string& body,
                                    Action confirm, Action cancel) {
  parts_.title->set_text("[center]" + title + "[/center]");
  parts_.body->set_text("[center]" + body + "[/center]");
  // Both actions are replaced, even by empty ones, so none from an earlier question can run.
  confirm_func_ = std::move(confirm);
  cancel_func_ = std::move(cancel);
  set_visible(true);
}

void Confirmation::confirm_pressed() {
  if (confirm_func_) {
    Action action = confirm_func_;  // the action may give the dialog new ones
    action();
  } else {
    close();
  }
}

void Confirmation::cancel_pressed() {
  if (cancel_func_) {
    // A copy, as in confirm_pressed: if the action calls confirmation_new, cancel_func_ is
    // assigned while it runs, which would destroy the captures in use.
    Action action = cancel_func_;
    action();
  } else {
    close();
  }
}

// Only hides: the texts and actions stay stored until the next confirmation_new.
void Confirmation::close() {
  set_visible(false);
}
