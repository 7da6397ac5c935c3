/*
 * Draws a deck icon with a count and animates its scale on hover and press. The button keeps a
 * fixed size while a child control carries the icon and the label, and that child is what gets
 * scaled. Pointer enter, pointer exit and left button events all go through scale_to, which keeps
 * one animation at a time.
 */
#include "screens/deck/deck_button.h"

#include <memory>
#include <string>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// The bottom 50 of the 120 high button, across its full width.
constexpr engine::Rect2 kCountRect{0.0f, 70.0f, 120.0f, 50.0f};

}  // namespace

DeckButton::DeckButton(Stage& stage) : engine::BaseButton("DeckButton") {
  set_size(kSize);
  visual_ = add_child(std::make_unique<engine::Control>("Visual"));
  visual_->set_size(kSize);
  // Scaling works around the pivot, so the centre keeps the drawing in place as it grows and
  // shrinks.
  visual_->set_pivot_offset(kSize * 0.5f);
  visual_->set_mouse_filter(engine::MouseFilter::IGNORE);

  auto* icon = visual_->add_child(std::make_unique<engine::TextureRect>("Icon"));
  icon->set_texture(stage.textures().get(kIconPath));
  icon->set_expand(true);
  icon->set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
  icon->set_size(kSize);
  icon->set_mouse_filter(engine::MouseFilter::IGNORE);

  deck_size_ = outlined_label_add(*visual_, stage.text_services(), {36, 8}, kCountRect, "DeckSize");

  // The handler reads hover_scale when the pointer enters, so a changed setting applies from the
  // next hover.
  mouse_entered.connect(this, [this] { scale_to(hover_scale, kHoverInSeconds); });
  mouse_exited.connect(this, [this] { scale_to({1.0f, 1.0f}, kHoverOutSeconds); });
}

DeckButton::~DeckButton() = default;

void DeckButton::set_deck_count(int count) {
  deck_size_->set_text("[center]" + std::to_string(count) + "[/center]");
}

void DeckButton::gui_input(const engine::InputEvent& event) {
  if (const auto* mouse = event.get_if<engine::MouseButtonEvent>();
      mouse && mouse->button == engine::MOUSE_BUTTON_LEFT) {
    // A release goes back to the hover scale, not to 1.0.
    scale_to(mouse->pressed ? press_scale : hover_scale, kPressSeconds);
  }
  // Every event is passed on, whatever the button, so the base class can still do its own
  // handling.
  engine::BaseButton::gui_input(event);
}

void DeckButton::scale_to(engine::Vec2 scale, double seconds) {
  // Two live tweens would both write the scale, so the old one is stopped first.
  if (engine::Tween* running = scale_tween_.get()) running->kill();
  engine::Tween* tween = visual_->create_tween();
  // With no tween to be had, the drawing stays at its current scale.
  if (!tween) return;
  // BACK with OUT runs a little past the target before settling, which gives the button its
  // bounce.
  tween
      ->tween_property(visual_, &engine::Control::get_scale, &engine::Control::set_scale, scale,
                       seconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  scale_tween_ = tween;
}
