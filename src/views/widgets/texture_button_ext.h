// TextureButtonExt: the game's picture button (page and difficulty arrows). It overshoots to
// a larger size while the pointer is over it, ticks on hover and clicks on press; disabled,
// it shows at half opacity and does not react. Focus does not change its look.
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/texture_button.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Tween;
}  // namespace engine
struct ButtonSounds;

class TextureButtonExt : public engine::TextureButton {
 public:
  // `audio` must outlive the button.
  explicit TextureButtonExt(engine::AudioServer& audio, std::string name = "TextureButtonExt");
  ~TextureButtonExt() override;

  // Scene settings
  engine::Vec2 hover_scale{1.3f, 1.3f};
  double tween_duration = 0.1;
  float disabled_alpha = 0.5f;

  // Disabled, and shown at `disabled_alpha`; enabled, fully opaque.
  void button_set_disabled(bool disabled);

  void hover_on();
  void hover_off();
  bool hovering() const { return hovering_; }

  // Null before it entered the tree.
  const engine::AudioPlayer* sound_hover() const;
  const engine::AudioPlayer* sound_click() const;

  void on_ready() override;

 private:
  void scale_to(engine::Vec2 scale);

  engine::AudioServer& audio_;
  bool hovering_ = false;
  std::unique_ptr<ButtonSounds> sounds_;
  engine::ObjectRef<engine::Tween> scale_tween_;
};
