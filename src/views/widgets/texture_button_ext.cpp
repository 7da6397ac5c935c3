/*
 * Turns pointer signals into sounds and a scale animation. on_ready makes the sounds and connects
 * the signals; hover_on and hover_off then both go through scale_to, which replaces the tween in
 * progress.
 */
#include "views/widgets/texture_button_ext.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/scene/tween.h"
#include "views/widgets/button_sounds.h"

TextureButtonExt::TextureButtonExt(engine::AudioServer& audio, std::string name)
    : engine::TextureButton(std::move(name)), audio_(audio) {}

TextureButtonExt::~TextureButtonExt() = default;

void TextureButtonExt::on_ready() {
  sounds_ = std::make_unique<ButtonSounds>(audio_);
  mouse_entered.connect(this, [this] { hover_on(); });
  mouse_exited.connect(this, [this] { hover_off(); });
  // Needs no null check: the connection is made after sounds_ is filled.
  pressed.connect(this, [this] { sounds_->click->play(); });
}

const engine::AudioPlayer* TextureButtonExt::sound_hover() const {
  return sounds_ ? sounds_->hover.get() : nullptr;
}

const engine::AudioPlayer* TextureButtonExt::sound_click() const {
  return sounds_ ? sounds_->click.get() : nullptr;
}

void TextureButtonExt::button_set_disabled(bool disabled) {
  set_disabled(disabled);
  // Only the alpha is replaced, so a tint on the button survives.
  engine::Color modulate = get_modulate();
  modulate.a = disabled ? disabled_alpha : 1.0f;
  set_modulate(modulate);
}

void TextureButtonExt::hover_on() {
  if (is_disabled()) return;
  hovering_ = true;
  // hover_on is public and may be called before on_ready has made the sounds.
  if (sounds_) sounds_->hover->play();
  scale_to(hover_scale);
}

void TextureButtonExt::hover_off() {
  if (is_disabled()) return;
  hovering_ = false;
  scale_to({1.0f, 1.0f});
}

void TextureButtonExt::scale_to(engine::Vec2 scale) {
  // Two tweens running on the same property would fight over the scale, so the old one ends first.
  if (engine::Tween* running = scale_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  // Without a tween the button jumps straight to the target scale, so the end state is the same.
  if (!tween) {
    set_scale(scale);
    return;
  }
  tween
      ->tween_property(this, &engine::Control::get_scale, &engine::Control::set_scale, scale,
                       tween_duration)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  scale_tween_ = engine::ObjectRef<engine::Tween>(tween);
}
