// The tooltip boxes of a hat as plain data: what the hat view hands its Tooltips helper.
//
// The main box first (the name in the rarity colour with the rarity pips, or the texts of an
// undiscovered or a locked hat; the stored coins; type icons; flavour), then, for a hat that
// is neither locked nor undiscovered, one box per keyword and one per explained card.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/io/json.h"

class GameData;
class HatData;

struct HatTooltipLooks {
  bool mystery = false;     // not yet discovered: its name and text stay hidden
  bool locked = false;      // not yet unlocked: its unlock text shows (wins over mystery)
  bool type_icons = false;  // the settings' type icons in tooltips
  const GameData* registry = nullptr;  // the rarity of the cards it explains; none: not shown
};

std::vector<engine::Json> hat_tooltips_data(const HatData& hat_data, const HatTooltipLooks& looks);

// "[color=#rrggbb]name[/color]" (with alpha: "#rrggbbaa") in the hat's rarity colour.
std::string hat_name_markup(const HatData& hat_data, bool with_alpha);

// A colour as hexadecimal digits, with or without its alpha ("6b7eb3" / "6b7eb3ff").
std::string color_hex(const engine::Color& color, bool with_alpha);
