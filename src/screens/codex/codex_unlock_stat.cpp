/*
 * Builds a completion row and fills it in two stages. The constructor makes the parts with bars of
 * zero width; set_display then sets the icon and texts from the public fields and requests the
 * bars. A deferred call arms that request, and the next process call sizes the bars from the
 * backing bar's real width. Fields changed later show only after another set_display.
 */
#include "screens/codex/codex_unlock_stat.h"

#include <memory>

#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/text/rich_text.h"
#include "screens/codex/codex_texts.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr engine::Vec2 kIconSize{64.0f, 64.0f};
// Twice this inset is the 33 that codex_bar_widths takes off the backing width, so the two values
// must change together for a full bar to end 16.5 short of the right edge.
constexpr float kBarInset = 16.5f;  // half of the bar's rounded ends
constexpr float kBarThickness = 20.0f;
constexpr int kFontSize = 26;
constexpr float kNameShare = 0.55f;

// The parent owns the panel and the caller gets a plain pointer. A radius of half the thickness
// makes the ends of a 20 high bar fully round.
engine::Panel* bar_add(engine::Control& parent, const std::string& name,
                       const engine::Color& colour) {
  auto* bar = parent.add_child(std::make_unique<engine::Panel>(name));
  bar->style().bg_color = colour;
  bar->style().set_corner_radius_all(kBarThickness * 0.5f);
  bar->set_mouse_filter(engine::MouseFilter::IGNORE);
  return bar;
}

RichTextLabelCustomFX* label_add(engine::Control& parent, Stage& stage, const std::string& name,
                                 float x, float width) {
  return outlined_label_add(parent, stage.text_services(), {kFontSize, 5}, {x, 2.0f, width, 32.0f},
                            name);
}

}  // namespace

CodexUnlockStat::CodexUnlockStat(Stage& stage) : HBoxContainer("CodexUnlockStat"), stage_(stage) {
  set_separation(12.0f);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.icon = add_child(std::make_unique<engine::TextureRect>("Icon"));
  parts_.icon->set_expand(true);
  parts_.icon->set_custom_minimum_size(kIconSize);
  parts_.icon->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
  parts_.icon->set_mouse_filter(engine::MouseFilter::IGNORE);

  parts_.bar_backing = bar_add(*this, "Bar_Backing", engine::Color::from_rgba8(0x1e, 0x14, 0x2a));
  // Replaces the radius of 10 from bar_add, which is meant for the thin bars, on this 64 high
  // panel.
  parts_.bar_backing->style().set_corner_radius_all(16.0f);
  parts_.bar_backing->set_custom_minimum_size(kBarSize);
  parts_.bar_backing->set_h_size_flags(engine::SIZE_EXPAND_FILL);
  // The locked bar is the longer one: drawn first, the discovered bar shows over it.
  parts_.bar_locked =
      bar_add(*parts_.bar_backing, "Bar_Locked", engine::Color::from_rgba8(0x5a, 0x52, 0x66));
  parts_.bar_discovered =
      bar_add(*parts_.bar_backing, "Bar_Discovered", engine::Color::from_rgba8(0x6c, 0xd4, 0x5c));
  for (engine::Panel* bar : {parts_.bar_locked, parts_.bar_discovered}) {
    // The top lands at 64 - 20 - 6 = 38, below the labels, which span 2 to 34.
    bar->set_position({kBarInset, kBarSize.y - kBarThickness - 6.0f});
    bar->set_size({0.0f, kBarThickness});
  }
  // The name on the left, the figures centred in the right part of the bar.
  const float inner = kBarSize.x - 2.0f * kBarInset;
  // Of the 347 between the insets, the name gets 55 percent, about 191, and the figures the
  // remaining 156 or so.
  parts_.name_label = label_add(*parts_.bar_backing, stage_, "Name", kBarInset, inner * kNameShare);
  parts_.stats_label = label_add(*parts_.bar_backing, stage_, "Stats",
                                 kBarInset + inner * kNameShare, inner * (1.0f - kNameShare));
}

void CodexUnlockStat::set_display() {
  // Without data the row keeps whatever it showed before, and no bar sizing is requested.
  if (!data) return;
  const engine::TranslationServer& translations = engine::translation_server();
  parts_.stats_label->set_text(
      "[center]" +
      codex_row_stats_text(RichText::process_all(translations.tr("CODEX_TYPE_LOCKED")), *data) +
      "[/center]");
  std::string name_key;
  // A type key takes precedence over node_rarity: "t_fruit" loads icons/types/t_fruit.png and
  // serves as the translation key for the name.
  if (!node_type.empty()) {
    icon_path_ = "icons/types/" + node_type + ".png";
    name_key = node_type;
  } else {
    icon_path_ = "icons/r_" + std::to_string(static_cast<int>(node_rarity)) + ".png";
    name_key = RichText::get_rarity_key(node_rarity);
  }
  parts_.icon->set_texture(stage_.textures().get(icon_path_));
  parts_.name_label->set_text(RichText::process_all(translations.tr(name_key)));

  // The backing bar expands to fill the row, so its final width is known only after layout.
  // Clearing the armed flag makes a repeated call wait for a new deferred call instead of using an
  // earlier one.
  bars_pending_ = true;
  bars_armed_ = false;
  stage_.tree().call_deferred(this, [this] {
    if (bars_pending_) bars_armed_ = true;
  });
}

void CodexUnlockStat::process(double delta) {
  HBoxContainer::process(delta);
  // Both flags are cleared before sizing, so each request is served once and bars_pending() turns
  // false.
  if (!bars_armed_) return;
  bars_armed_ = false;
  bars_pending_ = false;
  bars_size();
}

void CodexUnlockStat::bars_size() {
  if (!data) return;
  // Measures the backing bar as laid out rather than using kBarSize, which is only its minimum.
  const CodexBarWidths widths = codex_bar_widths(parts_.bar_backing->get_size().x, *data);
  parts_.bar_discovered->set_size({widths.discovered, kBarThickness});
  parts_.bar_locked->set_size({widths.locked, kBarThickness});
}
