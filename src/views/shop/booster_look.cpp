/*
 * Derives a booster pack's whole look from its data: colour, panel styles, scale, label and
 * tooltip. The rarity gives one base colour from which booster_panel_styles shades all four
 * panels, while the list of types decides the icons and the tooltip's name. An empty list means
 * the pack is not tied to a type.
 */
#include "views/shop/booster_look.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/json.h"
#include "rules/content/utils.h"
#include "rules/shop/booster_data.h"
#include "rules/text/rich_text.h"

namespace {

constexpr float kPanelRadius = 18.0f;
constexpr float kPanelBorder = 4.0f;

engine::StyleBox panel(const engine::Color& fill, const engine::Color& border) {
  engine::StyleBox style;
  style.bg_color = fill;
  style.border_color = border;
  style.set_border_width_all(kPanelBorder);
  style.set_corner_radius_all(kPanelRadius);
  return style;
}

}  // namespace

// Every rarity other than UNCOMMON gets the grey.
engine::Color booster_base_colour(const BoosterData& booster_data) {
  return booster_data.rarity == Rarity::UNCOMMON ? engine::Color::from_rgba8(0x5f, 0xab, 0x3c)
                                                 : engine::Color::from_rgba8(0x6d, 0x74, 0x7d);
}

// The lip is lighter than the box and the depth darker, so a new base colour keeps the raised
// look.
BoosterPanelStyles booster_panel_styles(const engine::Color& base) {
  engine::StyleBox tile = panel(base.lightened(0.55f), base.darkened(0.3f));
  // The small tile gets corners of 18 * 0.6 = 10.8.
  tile.set_corner_radius_all(kPanelRadius * 0.6f);
  // The values fill the struct by position: depth, box, lip, tile.
  return {panel(base.darkened(0.5f), base.darkened(0.8f)), panel(base, base.darkened(0.2f)),
          panel(base.lightened(0.2f), base.darkened(0.2f)), tile};
}

// Grows evenly with the sets and has no upper bound: 1 gives 0.85, 4 gives 1.0, 6 gives 1.1.
float booster_base_scale(int count) {
  return 0.8f + 0.05f * static_cast<float>(count);
}

std::string booster_label_text(const BoosterData& booster_data) {
  if (booster_data.type_keys.empty()) return RichText::img_tag("icons/icon_all.png");
  std::string icons;
  for (const std::string& type : booster_data.type_keys) icons += RichText::get_type_icon(type);
  return icons;
}

// Builds the title, the body and, for a typed pack, the list of types.
engine::Json booster_tooltip_box(const BoosterData& booster_data) {
  const engine::TranslationServer& texts = engine::translation_server();
  std::string name;
  if (booster_data.type_keys.empty()) {
    name = texts.tr(RichText::get_rarity_key(booster_data.rarity));
  } else {
    // Several types are joined as "A + B"; the empty name marks the first, which gets no plus.
    for (const std::string& type : booster_data.type_keys)
      name += (name.empty() ? "" : " + ") + texts.tr(type);
  }
  const bool uncommon = booster_data.rarity == Rarity::UNCOMMON;
  // The three fills differ only in their value, so a translation must keep its placeholders in
  // this order: number of sets, the pack's rarity, the next rarity up.
  std::string body =
      Utils::placeholder_fill(texts.tr("BOOSTER_PACK_DESC"), std::to_string(booster_data.count));
  body = Utils::placeholder_fill(
      body, RichText::get_rarity_icons(uncommon ? Rarity::UNCOMMON : Rarity::COMMON));
  body = Utils::placeholder_fill(
      body, RichText::get_rarity_icons(uncommon ? Rarity::RARE : Rarity::UNCOMMON));
  // Added after the fills, so they cannot touch this line's text.
  if (booster_data.painted >= 1) body += "\n" + texts.tr("BOOSTER_PACK_PAINTED");
  engine::Json box{{"title", name + ": " + texts.tr("BOOSTER_PACK")},
                   {"body", RichText::process_all(body)}};
  // The key is left out for an untyped pack rather than set to an empty list.
  if (!booster_data.type_keys.empty()) box["types"] = booster_data.type_keys;
  return box;
}
