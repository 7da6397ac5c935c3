/*
 * Announces one unlocked card or hat in a small panel. Either setter fills the texts, shows the
 * matching picture and starts a single tween that plays the toast's whole life: pop in, stay, fade
 * out, done(). The key stored on the way is what done() later removes from the profile. The toast
 * has to be in the tree before a setter is called, or it finishes at once without being seen.
 */
#include "screens/unlocks/unlock_toast.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/style_box.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/profile/player_profile.h"
#include "screens/unlocks/unlock_queue.h"
#include "screens/unlocks/unlock_texts.h"
#include "views/cards/card_picture.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// The picture on the left, the texts beside it.
constexpr engine::Rect2 kCardImageRect{20.0f, 20.0f, 107.0f, 160.0f};
constexpr engine::Rect2 kHatImageRect{10.0f, 20.0f, 160.0f, 160.0f};
constexpr float kTextLeft = 180.0f;
// 640 - 180 - 20 = 440, which leaves a margin of 20 on the right.
constexpr float kTextWidth = UnlockToast::kSize.x - kTextLeft - 20.0f;

RichTextLabelCustomFX* label_make(engine::Node& parent, Stage& stage, const char* name, float top,
                                  float height, int font_size) {
  return outlined_label_add(parent, stage.text_services(), {font_size},
                            {kTextLeft, top, kTextWidth, height}, name);
}

engine::TextureRect* image_make(engine::Node& parent, const char* name, const engine::Rect2& rect) {
  auto* image = parent.add_child(std::make_unique<engine::TextureRect>(name));
  image->set_position(rect.position);
  image->set_size(rect.size);
  image->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Stays hidden until hat_unlock_set() has given it a texture.
  image->hide();
  return image;
}

}  // namespace

UnlockToast::UnlockToast(Stage& stage, const UnlockToastServices& services)
    : engine::Control("unlock"), stage_(stage), profile_(services.profile) {
  set_size(kSize);
  // Makes the pop-in grow from the middle.
  set_pivot_offset(kSize * 0.5f);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* panel = add_child(std::make_unique<engine::Panel>("Panel"));
  panel->set_size(kSize);
  panel->set_mouse_filter(engine::MouseFilter::IGNORE);
  engine::StyleBox style;
  style.bg_color = engine::Color(0.12f, 0.1f, 0.2f, 0.92f);
  style.set_corner_radius_all(18.0f);
  panel->set_style(style);
  parts_.title = label_make(*this, stage, "Title", 18.0f, 60.0f, 40);
  parts_.type = label_make(*this, stage, "Type", 76.0f, 40.0f, 28);
  parts_.unlock_desc = label_make(*this, stage, "UnlockDesc", 118.0f, 70.0f, 24);
  parts_.unlock_image = card_picture_add(*this, "UnlockImage", kCardImageRect);
  parts_.unlock_image->hide();
  parts_.unlock_hat_image = image_make(*this, "UnlockHatImage", kHatImageRect);
  audio_ = std::make_unique<engine::AudioPlayer>(services.audio);
  audio_->set_stream(kSoundUnlock);
  audio_->set_bus("Sound");
}

// Defined here, where AudioPlayer is a complete type that unique_ptr can delete.
UnlockToast::~UnlockToast() = default;

void UnlockToast::card_unlock_set(const std::string& card_key) {
  texts_set(card_key, "NEW_TILE");
  card_picture_set(*parts_.unlock_image, card_picture_paths(card_key), stage_.textures());
  parts_.unlock_image->show();
  show_start();
}

void UnlockToast::hat_unlock_set(const std::string& hat_key) {
  texts_set(hat_key, "NEW_HAT");
  parts_.unlock_hat_image->set_texture(stage_.textures().get("hats/images/" + hat_key + ".png"));
  parts_.unlock_hat_image->show();
  show_start();
}

void UnlockToast::texts_set(const std::string& shown_key, const char* type_key) {
  key = shown_key;
  parts_.title->set_text(toast_title_text(shown_key));
  parts_.type->set_text(engine::translation_server().tr(type_key));
  parts_.unlock_desc->set_text(toast_desc_text(shown_key));
}

void UnlockToast::show_start() {
  opacity_set(*this, 0.0f);
  set_scale({kStartScale, kStartScale});
  audio_->play();
  // An older run is stopped so that its closing done() cannot cut the new one short.
  if (engine::Tween* running = show_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  show_tween_ = tween;
  if (!tween) {  // not on a screen: nothing to show it on
    // The key is taken off the profile's list on this path too, and the save happens as usual.
    done();
    return;
  }
  // The steps run one after another, except the scaling, which runs beside the fade in. The whole
  // takes 0.25 + 5.0 + 0.25 = 5.5 seconds, as the 0.2 second fade lies inside the 0.25 second
  // scaling.
  tween_opacity(*tween, this, 1.0f, kFadeInSeconds);
  tween->parallel()
      ->tween_property(this, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2{1.0f, 1.0f}, kScaleSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_interval(kStaySeconds);
  tween_opacity(*tween, this, 0.0f, kFadeOutSeconds);
  tween->tween_callback([this] { done(); });
}

void UnlockToast::done() {
  // The list is read now and not when the toast started, so entries added in the meantime are
  // kept.
  profile_.notifications = notifications_without(profile_.notifications, key);
  profile_.save();
  queue_free();
}
