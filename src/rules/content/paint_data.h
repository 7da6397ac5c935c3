// PaintData: the paint one card wears, and the base class of every paint definition.
//
// A paint changes one card for good: it is put on a card in the shop or comes on a card of a
// booster pack, and its hooks run for that card right after the card's own hooks. Each card
// holds an instance of its own, so a paint that remembers something remembers it per card.
// The run file records a paint by its key; reading, duplicating and transforming a card make
// a new instance from that key without running on_add again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "rules/content/content_enums.h"

class CardData;
class MatchData;
class MatchGame;

class PaintData : public engine::Object {
 public:
  PaintData() = default;
  ~PaintData() override;

  // A new paint of a definition; logs "[paint_data] %s not found" and gives none for an
  // unknown key.
  static std::shared_ptr<PaintData> from_key(const std::string& new_key);

  // --- Hooks, each for the card that wears the paint (the rooms ignore the results) ---
  // Once, when the paint is put on the card.
  virtual bool on_add(CardData& /*card_data*/) { return false; }
  virtual bool on_card_match(MatchData& /*match_data*/, CardData& /*card_data*/,
                             MatchGame& /*game*/) {
    return false;
  }
  virtual bool on_card_post_match(MatchData& /*match_data*/, CardData& /*card_data*/,
                                  MatchGame& /*game*/) {
    return false;
  }
  virtual bool on_card_mismatch(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_card_reveal(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_start(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_end(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_cleanup(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }

  // --- Fields ---
  std::string key;           // given by the registry from the definition's registration
  bool out_of_play = false;  // stays in the code, but the registry drops it at start
  Rarity rarity = Rarity::COMMON;
  int spawn = Spawn::ENABLED;
  std::vector<std::string> keywords;
};
