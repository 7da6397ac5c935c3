/*
 * Shows one gain as a rich text label that plays its animation and frees itself. Entering the tree
 * adds the bonus effect and the look, which setup relies on when it measures and places the box.
 * The tween steps run one after another, and draw shifts the text to the middle of the box.
 */
#include "views/decor/multi_text.h"

#include <memory>
#include <string>

#include "engine/canvas/canvas_draw.h"
#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "engine/text/tag_attributes.h"
#include "views/motion/opacity_tween.h"
#include "views/text/effects/custom_fx.h"

namespace {

constexpr const char* kBonusTag = "bonus";

// The game's effects come as one set; the popup takes the bonus effect from it.
void bonus_effect_add(engine::EffectRegistry& registry) {
  // The factory below holds a share of this set, so the set lives as long as the factory that
  // makes effects from it.
  auto game_effects = std::make_shared<engine::EffectRegistry>();
  custom_fx::install(*game_effects);
  registry.add_factory(kBonusTag, [game_effects](const engine::TagAttributes& attributes) {
    return game_effects->make(kBonusTag, attributes);
  });
}

}  // namespace

MultiText::MultiText(engine::TextServices& services)
    : engine::RichTextLabel(services, "MultiText") {}

void MultiText::on_enter_tree() {
  engine::RichTextLabel::on_enter_tree();
  // The base class still does its work on each entry; the effect and the look are set up on the
  // first one only.
  if (set_up_) return;
  set_up_ = true;
  bonus_effect_add(effects());
  set_custom_minimum_size(kMinimumSize);
  set_pivot_offset(kMinimumSize * 0.5f);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_fit_content(true);
  set_autowrap(false);
  set_font_size(kFontSize);
  set_outline(kOutlineSize, engine::BLACK);
  set_default_color(kTextColor);
}

void MultiText::setup(int multi, engine::Vec2 start_pos) {
  if (!is_inside_tree()) {
    engine::log_error("[multi_text] setup before it was added to the screen");
    return;
  }
  set_text("[bonus]+" + std::to_string(multi) + "[/bonus]");
  // Takes in kMinimumSize as well as the text, so a short "+2" still gets a box of at least 100 by
  // 80.
  const engine::Vec2 size = get_combined_minimum_size();
  set_size(size);
  set_pivot_offset(size * 0.5f);
  const engine::CanvasItem* parent = get_parent_item();
  // A position counts in the parent's space; without a parent item the screen position is used as
  // it is.
  const engine::Vec2 centre = parent ? parent->to_local(start_pos) : start_pos;
  set_position(centre - size * 0.5f);

  engine::Tween* tween = create_tween();
  // Defaults for the steps below, of which the fade replaces the transition. In sequence they wait
  // 0.2, grow 0.5, shrink 0.3 and fade 0.2 seconds, so the popup is freed after 1.2.
  tween->set_trans(engine::Trans::BACK)->set_ease(engine::Ease::OUT);
  tween
      ->tween_property(this, &Control::get_scale, &Control::set_scale, engine::Vec2(1.5f, 1.5f),
                       0.5)
      .set_delay(0.2);
  tween->tween_property(this, &Control::get_scale, &Control::set_scale, engine::Vec2(), 0.3);
  tween_opacity(*tween, this, 0.0f, 0.2).set_trans(engine::Trans::QUAD);
  tween->tween_callback([this] { queue_free(); });
}

// The label lays its text out from its top-left corner; a short gain is smaller than the box.
void MultiText::draw(engine::CanvasDraw& canvas) {
  // Content of 60 by 50 in a box of 100 by 80 moves by (20, 15).
  const engine::Vec2 margin = (get_size() - get_content_size()) * 0.5f;
  // The shift is multiplied on the right, so it applies in the label's own space and scales along
  // with the popup.
  engine::CanvasDraw centred(canvas.renderer(),
                             canvas.transform() * engine::Transform2D::translation(margin),
                             canvas.modulate(), canvas.material());
  engine::RichTextLabel::draw(centred);
}
