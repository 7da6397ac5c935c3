/*
 * Adds hover animation, sounds, label colours and a controller shortcut picture to a button.
 * on_ready() collects the labels and their colours, then connects the signals that drive the rest.
 * Mouse and focus share one hover state, which sets scale, label colour and the picture's opacity
 * together. Being too expensive is a separate flag on top of the disabled state, and it swaps the
 * usual dimming for coloured words.
 */
#include "views/widgets/button_ext.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input_map.h"
#include "engine/scene/tween.h"
#include "engine/text/rich_text_label.h"
#include "media/input/input_ext.h"
#include "views/widgets/button_sounds.h"

namespace {

using engine::Ease;
using engine::Trans;

// Which picture a shortcut event shows, and whether it stays shown: a shortcut is there to
// be seen, the plain accept picture only while the button is the one in focus.
struct IconChoice {
  // Empty: no picture.
  std::string path;
  bool always_show = false;
};

}  // namespace

ButtonExt::ButtonExt(InputExt& input_ext, engine::AudioServer& audio,
                     engine::TextureCache& textures, std::string name)
    : engine::Button(std::move(name)), input_ext_(input_ext), audio_(audio), textures_(textures) {}

ButtonExt::~ButtonExt() = default;

void ButtonExt::on_ready() {
  labels_collect(*this);
  // Filled in step with `text_children_`, so index k means the same label in both. This must
  // happen before the first hover, which turns the labels white.
  for (const auto& label : text_children_) original_colours_.push_back(label->get_default_color());
  sounds_ = std::make_unique<ButtonSounds>(audio_);
  // With another device no picture is made yet; shortcut_icon_update() makes it when a controller
  // takes over.
  if (input_ext_.type() == InputType::CONTROLLER) shortcut_icon_set();

  mouse_entered.connect(this, [this] { hover_on(); });
  focus_entered.connect(this, [this] { hover_on(); });
  mouse_exited.connect(this, [this] { hover_off(); });
  focus_exited.connect(this, [this] { hover_off(); });
  pressed.connect(this, [this] { sounds_->click->play(); });
  input_ext_.input_device_changed.connect(this, [this] { shortcut_icon_update(); });
  resized.connect(this, [this] { shortcut_icon_place(); });
}

// Depth first, in child order; labels inside labels count too.
void ButtonExt::labels_collect(engine::Node& node) {
  for (int k = 0; k < node.get_child_count(); ++k) {
    engine::Node* child = node.get_child(k);
    if (auto* label = dynamic_cast<engine::RichTextLabel*>(child)) {
      text_children_.emplace_back(label);
    }
    labels_collect(*child);
  }
}

// Passes over references whose label is gone, so the result can be shorter than the collected
// list.
std::vector<engine::RichTextLabel*> ButtonExt::text_children() const {
  std::vector<engine::RichTextLabel*> labels;
  for (const auto& label : text_children_) {
    if (label) labels.push_back(label.get());
  }
  return labels;
}

// Null until on_ready() has created the sounds.
const engine::AudioPlayer* ButtonExt::sound_hover() const {
  return sounds_ ? sounds_->hover.get() : nullptr;
}

const engine::AudioPlayer* ButtonExt::sound_click() const {
  return sounds_ ? sounds_->click.get() : nullptr;
}

void ButtonExt::labels_colour(const engine::Color& color) {
  for (auto& label : text_children_) {
    if (label) label->set_default_color(color);
  }
}

// Walks by index because the colours are matched to labels by position; a label that is gone keeps
// its slot, so the later ones still get their own colour.
void ButtonExt::labels_colour_own() {
  for (std::size_t k = 0; k < text_children_.size(); ++k) {
    if (text_children_[k]) text_children_[k]->set_default_color(original_colours_[k]);
  }
}

void ButtonExt::hover_on() {
  // The mouse entering a button that already has the focus changes nothing: the sound plays once
  // and the animation does not restart.
  if (is_disabled() || hovering_) return;
  hovering_ = true;
  if (sounds_) sounds_->hover->play();
  scale_to(hover_scale, 1.0f);
  labels_colour(engine::WHITE);
}

void ButtonExt::hover_off() {
  if (is_disabled() || !hovering_) return;
  hovering_ = false;
  scale_to({1.0f, 1.0f}, 0.0f);
  labels_colour_own();
}

void ButtonExt::scale_to(engine::Vec2 scale, float icon_alpha) {
  // One scale animation at a time: two would write the same property each frame. The new one
  // starts from whatever scale the old one had reached.
  if (engine::Tween* running = scale_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) {  // outside the tree: no animation to run, only its end
    set_scale(scale);
    return;
  }
  tween->set_parallel(true);
  tween
      ->tween_property(this, &engine::Control::get_scale, &engine::Control::set_scale, scale,
                       tween_duration)
      .set_trans(Trans::SINE)
      .set_ease(Ease::OUT);
  // A picture that is always shown keeps its opacity; only the plain accept picture fades with the
  // hover.
  if (engine::TextureRect* icon = shortcut_icon_; icon && !shortcut_icon_always_show) {
    auto alpha_set = [icon](float alpha) {
      engine::Color modulate = icon->get_modulate();
      modulate.a = alpha;
      icon->set_modulate(modulate);
    };
    tween->tween_method<float>(alpha_set, icon->get_modulate().a, icon_alpha, tween_duration)
        .set_trans(Trans::SINE)
        .set_ease(Ease::OUT);
  }
  scale_tween_ = engine::ObjectRef<engine::Tween>(tween);
}

// The flag is set before the disabling because disabled_changed() reads it to tell this state from
// an ordinary disabling, which dims the button.
void ButtonExt::cash_disable() {
  too_expensive_ = true;
  set_disabled(true);
  labels_colour(disabled_color);
  dim(false);  // the red words are the look, and must read clearly
}

void ButtonExt::disabled_changed() {
  dim(is_disabled() && !too_expensive_);
  // Goes on only when a button that was too expensive is enabled again: the flag is dropped and
  // the labels get their own colours back. An ordinary disabling or enabling ends here with just
  // the brightness changed.
  if (is_disabled() || !too_expensive_) return;
  too_expensive_ = false;
  labels_colour_own();
}

// Through the colour part of its modulate only: fades work on the opacity meanwhile.
void ButtonExt::dim(bool dimmed) {
  const float level = dimmed ? kDisabledBrightness : 1.0f;
  set_modulate(engine::Color(level, level, level, get_modulate().a));
}

void ButtonExt::shortcut_icon_set() {
  IconChoice choice;
  if (has_shortcut()) {
    const engine::InputMap& map = input_map();
    // Each event that matches replaces the choice before it, so the last one decides the picture.
    // The two actions are tested before the raw button, so a gamepad button bound to "ui_accept"
    // shows the accept picture. A shortcut with no match leaves the path empty.
    for (const engine::InputEvent& event : get_shortcut()) {
      if (map.event_is_action(event, "ui_accept")) {
        choice = {input_ext_.controller_get_accept_icon(), true};
      } else if (map.event_is_action(event, "ui_cancel")) {
        choice = {input_ext_.controller_get_cancel_icon(), true};
      } else if (auto* button = event.get_if<engine::GamepadButtonEvent>()) {
        choice = {input_ext_.controller_get_button_icon(button->button), true};
      }
    }
  } else {
    choice = {input_ext_.controller_get_accept_icon(), false};
  }
  // Only raised here, never lowered, so a flag that is already true outlasts a choice that would
  // not set it.
  if (choice.always_show) shortcut_icon_always_show = true;

  // Made once and then reused: later calls, one for each switch to a controller, only change its
  // texture and opacity.
  if (!shortcut_icon_) {
    auto icon = std::make_unique<engine::TextureRect>("ShortcutIcon");
    icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    shortcut_icon_ = add_child(std::move(icon));
  }
  shortcut_icon_->set_texture(choice.path.empty() ? engine::Texture() : textures_.get(choice.path));
  engine::Color modulate = shortcut_icon_->get_modulate();
  // The plain accept picture starts transparent and waits for hover_on() to fade it in.
  modulate.a = shortcut_icon_always_show ? 1.0f : 0.0f;
  shortcut_icon_->set_modulate(modulate);
  shortcut_icon_place();
}

// On the right edge, vertically centred, shrunk about its own centre.
void ButtonExt::shortcut_icon_place() {
  // The button can be resized before any picture exists, for instance when no controller has been
  // used.
  if (!shortcut_icon_) return;
  const engine::Vec2 size = shortcut_icon_->get_texture().size();
  shortcut_icon_->set_size(size);
  // Worked out from the unscaled size. In a 300 by 100 button, a 60 by 60 picture sits at (240,
  // 20) with its pivot at (30, 30); scaling about that pivot keeps its centre at (270, 50).
  shortcut_icon_->set_position({get_size().x - size.x, (get_size().y - size.y) * 0.5f});
  shortcut_icon_->set_pivot_offset(size * 0.5f);
  shortcut_icon_->set_scale({kShortcutIconScale, kShortcutIconScale});
}

void ButtonExt::shortcut_icon_update() {
  if (input_ext_.type() == InputType::CONTROLLER) {
    // The picture is chosen anew on each device change, since another controller may need other
    // icons. The call also makes sure the picture exists, so show() needs no check, unlike the
    // hiding branch.
    shortcut_icon_set();
    shortcut_icon_->show();
  } else if (shortcut_icon_) {
    shortcut_icon_->hide();
  }
}
