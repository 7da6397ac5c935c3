// The tooltip boxes that explain a card, as plain data for its view's Tooltips helper: the
// main box, then (for a card the player knows) its paint, its keywords, the cards it names
// and the sources of its coins.
#pragma once

#include <vector>

#include "engine/io/json.h"

class CardData;
class GameData;

// How the card is shown: the codex hides what the player has not unlocked or discovered.
struct CardTooltipLook {
  bool locked = false;
  bool mystery = false;
  bool type_icons = true;              // the settings' tooltips_type_icons
  const GameData* registry = nullptr;  // the rarity of the cards it names; none: not shown
};

std::vector<engine::Json> card_tooltips_data(const CardData& card_data,
                                             const CardTooltipLook& look);
