// The pure parts of a booster pack's look: its colours by rarity, its resting scale by size,
// and the texts of its tooltip box.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/gfx/style_box.h"
#include "engine/io/json_fwd.h"

class BoosterData;

// The base colour: green for an UNCOMMON pack, grey for a COMMON one.
engine::Color booster_base_colour(const BoosterData& booster_data);

// The three panels of the box, each from the base colour.
struct BoosterPanelStyles {
  engine::StyleBox depth;  // fill darkened by 0.5, border by 0.8
  engine::StyleBox box;    // fill the base, border darkened by 0.2
  engine::StyleBox lip;    // fill lightened by 0.2, border darkened by 0.2
  engine::StyleBox tile;   // the count's plate: fill lightened by 0.55, border darkened by 0.3
};
BoosterPanelStyles booster_panel_styles(const engine::Color& base);

// 0.8 + 0.05 per set: a 2-set pack rests at 0.9, a 5-set pack at 1.05.
float booster_base_scale(int count);

// The type icons of the pack, or the all-types icon for a pack without types.
std::string booster_label_text(const BoosterData& booster_data);

// The tooltip's one box: title, body and, for a typed pack, its type icons.
engine::Json booster_tooltip_box(const BoosterData& booster_data);
