/*
 * Shows a short-lived text that animates itself and then frees its own node. Entering the tree
 * builds the label with a hidden diamond under it; setup then fills, measures and places the label
 * and starts one parallel tween for all the motion. A chained callback ends the node's life.
 */
#include "views/decor/floating_text.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/color_rect.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "rules/text/rich_text.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr float kDiamondSize = 48.0f;

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

FloatingText::FloatingText(engine::TextServices& services)
    : engine::Node2D("FloatingText"), services_(services) {}

FloatingText::~FloatingText() = default;

void FloatingText::on_enter_tree() {
  // A node can enter the tree more than once; the check keeps it from building a second label.
  if (!label_) label_make();
}

// The floating text's look: a white label with a dark outline, a coloured diamond behind it.
void FloatingText::label_make() {
  label_ = add_child(std::make_unique<RichTextLabelCustomFX>(services_, "Label"));
  label_->set_autowrap(false);
  label_->set_fit_content(true);
  label_->set_mouse_filter(engine::MouseFilter::IGNORE);

  diamond_ = label_->add_child(std::make_unique<engine::ColorRect>("Diamond"));
  diamond_->set_size({kDiamondSize, kDiamondSize});
  diamond_->set_pivot_offset({kDiamondSize / 2, kDiamondSize / 2});
  diamond_->set_rotation(radians(45.0f));
  diamond_->set_z_index(-1);  // behind the text
  diamond_->set_mouse_filter(engine::MouseFilter::IGNORE);
  diamond_->hide();
}

void FloatingText::setup(const std::string& s, engine::Vec2 start_pos, double lifetime,
                         int font_size, int outline_size, bool move, bool diamond) {
  // The label exists only after entering the tree. A refused call starts no tween, so it does not
  // lead to the node being freed either.
  if (!label_ || !is_inside_tree()) {
    engine::log_error("[floating_text] setup before it was added to the screen");
    return;
  }
  label_->set_font_size(font_size);
  label_->set_outline(outline_size, label_->get_outline_color());
  label_->set_text(RichText::process_all(s));
  // Measured after font size, outline and text are set, because the pivot and the diamond's place
  // are worked out from it.
  const engine::Vec2 size = label_->get_content_size();
  label_->set_size(size);
  // The label is a child of this node, so the screen position is first brought into the node's own
  // space.
  label_->set_position(to_local(start_pos));
  label_->set_pivot_offset(size * 0.5f);

  engine::Tween* tween = create_tween();
  tween->set_parallel(true);
  if (move) {
    tween
        ->tween_property(label_, &engine::Control::get_position, &engine::Control::set_position,
                         label_->get_position() - engine::Vec2(0.0f, kRise), 0.7)
        .set_trans(engine::Trans::QUAD)
        .set_ease(engine::Ease::OUT);
  }
  tween
      ->tween_property(label_, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.2f, 1.2f), 0.2)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // In a parallel tween everything starts at once, so the delay holds the fade back: a lifetime of
  // 1.2 fades from 1.2 to 1.4 seconds.
  tween_opacity(*tween, label_, 0.0f, 0.2)
      .set_delay(lifetime)
      .set_trans(engine::Trans::QUAD)
      .set_ease(engine::Ease::OUT);

  if (diamond) {
    // The upper bound is itself a possible result, hence the minus one: 0 to 4 for five colours.
    const auto pick = engine::global_rng().randi_range(0, kDiamondColors.size() - 1);
    diamond_->set_color(kDiamondColors[static_cast<std::size_t>(pick)]);
    // Centres the diamond on the text: a text of 200 by 60 puts it at (76, 6).
    diamond_->set_position(size * 0.5f - engine::Vec2(kDiamondSize, kDiamondSize) * 0.5f);
    diamond_->show();
    tween
        ->tween_property(diamond_, &engine::Control::get_scale, &engine::Control::set_scale,
                         engine::Vec2(1.75f, 1.75f), 1.0)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    // Turns on from the 45 degrees set in label_make, 185 degrees in all.
    tween->tween_property(diamond_, &engine::Control::get_rotation, &engine::Control::set_rotation,
                          radians(230.0f), 0.5);
    tween_opacity(*tween, diamond_, 0.0f, 0.5).set_delay(0.4);
  }
  // chain() makes the callback wait for the longest of the parallel steps; the default lifetime of
  // 2.0 frees the node after 2.2 seconds.
  tween->chain()->tween_callback([this] { queue_free(); });
}
