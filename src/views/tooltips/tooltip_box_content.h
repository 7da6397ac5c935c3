// What a tooltip box says, from one dictionary of its owner's list: the box's text and the
// type tag on its corner. Keys (all optional): "title", "body", "type_icons" (card type keys),
// "flavour", "border" (bool), "types" (card type keys). Pure apart from the translation
// server and the markup's picture and content lookups.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

// The run's deck as the type captions count it.
struct TooltipDeck {
  bool loaded = false;  // a run is in memory (not in the codex or the menus)
  int cards_per_match = 2;
  std::vector<std::vector<std::string>> card_types;  // one entry per deck card
};

class PlayerRun;

// The run's deck; none: no run loaded.
TooltipDeck tooltip_deck_of(const PlayerRun* run);

// Sets of cards of the type in the deck: matching cards / cards per match, rounded down.
int tooltip_sets_owned(const TooltipDeck& deck, const std::string& type_key);

// The caption over a type's card fronts: with the sets owned while a run is loaded (never for
// "t_trash"), else the type's name alone.
std::string tooltip_type_caption(const TooltipDeck& deck, const std::string& type_key);

// The box's text in the game's markup (before `RichText::process_all`): title, body, type
// lines and flavour joined by line breaks; empty when the dictionary has nothing to show.
std::string tooltip_box_text(const engine::Json& box, const TooltipDeck& deck);

// The label markup of the type tag: each type's icon and name; empty without "types".
std::string tooltip_types_tag_text(const engine::Json& box);

// Whether the box wears the card-frame border.
bool tooltip_box_border(const engine::Json& box);
