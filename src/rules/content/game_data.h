// GameData: the content registry, one prototype of every card, paint, hat and cat.
//
// Content is code: each definition is a small class in its own file that registers itself
// (definition_registry.h), so adding a file adds a definition. When the service starts,
// load_defs() makes one prototype of each and drops the definitions that are out of play.
// The maps walk in key order (cats in their `order`), and every consumer walks them in that
// order. Prototypes never enter play: pools, the codex, the unlock checks and the views read
// their catalogue fields, and every card, hat and paint in play is a new instance of the
// prototype's class (from_key, from_dict).
#pragma once

#include "rules/content/cat_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/definition_map.h"
#include "rules/content/definition_registry.h"

class CardData;
class HatData;
class PaintData;

class GameData {
 public:
  // The process-wide registries that load_defs() reads; tests hand in tables of their own.
  struct Sources {
    const CardRegistry::Table& cards = CardRegistry::factories();
    const PaintRegistry::Table& paints = PaintRegistry::factories();
    const HatRegistry::Table& hats = HatRegistry::factories();
    const CatRegistry::Table& cats = CatRegistry::factories();
  };

  GameData();
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // Fills all four maps, in this order: cards, paints, hats, cats (the cats make their
  // starting decks and hats by key as they are built). Run once, at start.
  void load_defs();
  void load_defs(const Sources& sources);

  DefinitionMap<CardData> card_defs;
  DefinitionMap<PaintData> paint_defs;
  DefinitionMap<HatData> hat_defs;
  DefinitionMap<CatData> cat_defs;  // in ascending `order`, keyed by the cat's key
};

// The game's registry: the one the application context installs for as long as it lives
// (ContentServiceInstall<GameData>, before its definitions load, since the cats build their
// decks from it); an empty registry while none is installed. Fixed after start-up, so the
// definitions and the rules may read it from anywhere.
GameData& game_data();
