// ButtonExt: the game's text button. It grows a little while hovered or focused (drawn larger
// about its pivot; its container's layout never moves), ticks on hover and clicks on press,
// turns its labels white while hovered, and can show itself too expensive: disabled, its
// labels in `disabled_color` until the caller enables it again. Disabled otherwise, it is drawn
// dimmed, words and all, over its greyed box. With a controller in use it shows the picture of
// the controller button that presses it.
//
//   auto* buy = panel->add_child(std::make_unique<ButtonExt>(input_ext, audio, textures));
//   buy->add_child(std::make_unique<RichTextLabelCustomFX>(text))->set_text(price);
//   if (price > snacks) buy->cash_disable();
//
// Its labels and their own colours are collected once, when it first enters the tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class RichTextLabel;
class TextureCache;
class TextureRect;
class Tween;
}  // namespace engine
class InputExt;
struct ButtonSounds;

class ButtonExt : public engine::Button {
 public:
  static constexpr float kShortcutIconScale = 0.75f;
  static constexpr float kDisabledBrightness = 0.65f;

  // `input_ext`, `audio` and `textures` must outlive the button.
  ButtonExt(InputExt& input_ext, engine::AudioServer& audio, engine::TextureCache& textures,
            std::string name = "ButtonExt");
  ~ButtonExt() override;

  // Scene settings
  engine::Vec2 hover_scale{1.1f, 1.1f};
  double tween_duration = 0.1;
  engine::Color disabled_color = engine::Color::from_rgba8(0xb2, 0x22, 0x22);  // firebrick
  bool shortcut_icon_always_show = false;  // the icon stays visible when not hovered

  // Too expensive: disabled, with its labels in `disabled_color`, until enabled again.
  void cash_disable();
  bool too_expensive() const { return too_expensive_; }

  // Hover look, from the pointer or the focus
  void hover_on();
  void hover_off();
  bool hovering() const { return hovering_; }

  // The controller button's picture: made once, set again whenever the device changes.
  void shortcut_icon_set();
  void shortcut_icon_update();
  // Null until made.
  engine::TextureRect* shortcut_icon() const { return shortcut_icon_; }

  // What it found and made when it entered the tree, for tests
  std::vector<engine::RichTextLabel*> text_children() const;
  const std::vector<engine::Color>& original_colours() const { return original_colours_; }
  // Null before it entered the tree.
  const engine::AudioPlayer* sound_hover() const;
  const engine::AudioPlayer* sound_click() const;

  void on_ready() override;

 protected:
  void disabled_changed() override;

 private:
  void labels_collect(engine::Node& node);
  void labels_colour(const engine::Color& color);
  void labels_colour_own();
  void scale_to(engine::Vec2 scale, float icon_alpha);
  void dim(bool dimmed);
  void shortcut_icon_place();

  InputExt& input_ext_;
  engine::AudioServer& audio_;
  engine::TextureCache& textures_;
  bool hovering_ = false;
  bool too_expensive_ = false;
  std::vector<engine::ObjectRef<engine::RichTextLabel>> text_children_;
  std::vector<engine::Color> original_colours_;
  std::unique_ptr<ButtonSounds> sounds_;
  engine::TextureRect* shortcut_icon_ = nullptr;  // a child of this button
  engine::ObjectRef<engine::Tween> scale_tween_;
};
