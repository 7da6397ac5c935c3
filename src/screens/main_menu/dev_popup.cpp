/*
 * Builds a full-screen message over the menu, fades its cover in and closes it once. The
 * constructor makes the parts; cover_fit() then matches them to the viewport when the popup is
 * ready and again whenever the canvas changes size. The owner calls display() to start the blur
 * and the dimming.
 */
#include "screens/main_menu/dev_popup.h"

#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

constexpr engine::Vec2 kBoxSize{1100.0f, 620.0f};
constexpr engine::Vec2 kButtonSize{300.0f, 80.0f};

}  // namespace

DevPopup::DevPopup(Stage& stage, const DevPopupServices& services)
    : engine::Control("DevPopup"), stage_(stage), settings_(services.settings) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::STOP);  // the menu below takes no clicks meanwhile
  parts_.blur = add_child(overlay_blur_make());
  parts_.backdrop = add_child(overlay_backdrop_make());

  box_ = add_child(std::make_unique<engine::Panel>("Box"));
  engine::Panel* box = box_;
  box->set_size(kBoxSize);
  box->set_style(menu_box_style(kMenuListColour));
  // The text area is 1020 by 440 and ends at y 480. The button below starts at 620 - 80 - 40 =
  // 500, which leaves 20 between them.
  parts_.body =
      outlined_label_add(*box, stage.text_services(), {34, 6},
                         {40.0f, 40.0f, kBoxSize.x - 80.0f, kBoxSize.y - 180.0f}, "BodyText");
  parts_.body->set_text(RichText::process_all(engine::translation_server().tr("DEV_POPUP_BODY")));

  parts_.dismiss_button = box->add_child(std::make_unique<ButtonExt>(
      services.input_ext, services.audio, stage.textures(), "DismissButton"));
  parts_.dismiss_button->set_size(kButtonSize);
  parts_.dismiss_button->set_pivot_offset(kButtonSize * 0.5f);
  parts_.dismiss_button->set_position(
      {(kBoxSize.x - kButtonSize.x) * 0.5f, kBoxSize.y - kButtonSize.y - 40.0f});
  parts_.dismiss_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                   menu_box_style(kMenuButtonColour));
  auto* label = outlined_label_add(*parts_.dismiss_button, stage.text_services(), {34});
  caption_set(*label, RichText::process_all(engine::translation_server().tr("DEV_POPUP_DISMISS")),
              kButtonSize);
  parts_.dismiss_button->pressed.connect(this, [this] { dismiss(); });
  stage.canvas_resized.connect(this, [this] { cover_fit(); });
}

DevPopup::~DevPopup() = default;

void DevPopup::on_ready() {
  cover_fit();
}

// The cover grows with the viewport, while the box keeps its size and is only centred: in 1920 by
// 1080 it sits at (410, 230).
void DevPopup::cover_fit() {
  const engine::Vec2 visible = stage_.viewport().get_size();
  overlay_cover_fit(*parts_.blur, visible);
  overlay_cover_fit(*parts_.backdrop, visible);
  box_->set_position((visible - kBoxSize) * 0.5f);
}

void DevPopup::display() {
  // A second call stops the running fade first, so that two tweens never drive the same cover.
  if (engine::Tween* running = fade_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  fade_tween_ = tween;
  if (!tween) return;
  // Both fades start together; the dimming ends after 0.5 seconds and the blur after 1.0. The box
  // itself is not faded.
  tween->set_parallel(true);
  tween_blur_lod(*tween, *parts_.blur, kBlurLod, kBlurSeconds);
  tween_opacity(*tween, parts_.backdrop, kBackdropOpacity, kBackdropSeconds);
}

void DevPopup::dismiss() {
  // queue_free() does not remove the popup at once, so another press could still arrive; the flag
  // keeps closed from being emitted twice.
  if (dismissed_) return;
  dismissed_ = true;
  // The flag is cleared and its save queued before closed goes out, so listeners already see the
  // new setting.
  settings_.dev_popup = false;
  settings_.queue_save();
  closed.emit();
  queue_free();
}
