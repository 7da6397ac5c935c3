// Collectible: what cards and hats both are, and the base class of CardData and HatData.
//
// A collectible is something the player comes across in a run and finds again in the codex:
// it has a rarity, may spawn in random pools, may be locked until a condition or a type is
// met, belongs to types, and lists the keywords, cards and type icons its tooltips show. It
// takes part in the match room and the shop through the hooks below, whose defaults do
// nothing and return false; CardData and HatData add the hooks only they have and say what
// the rooms do with the results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"

class BoosterData;
class MatchData;
class MatchGame;
class Shop;

class Collectible : public engine::Object {
 public:
  ~Collectible() override;

  // --- Hooks shared by cards and hats ---
  // When it joins the run's deck or hats.
  virtual bool on_add() { return false; }
  virtual bool on_turn_start(MatchGame& /*game*/) { return false; }
  virtual bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_post_match(MatchData& /*match_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_start(MatchGame& /*game*/) { return false; }
  virtual bool on_post_deal_cards(MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_end(MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_cleanup(MatchGame& /*game*/) { return false; }
  virtual bool on_shop_enter(Shop& /*shop*/) { return false; }
  virtual bool on_shop_reroll(Shop& /*shop*/) { return false; }
  virtual bool on_shop_booster_purchase(BoosterData& /*booster_data*/, Shop& /*shop*/) {
    return false;
  }
  // Declared for a skipped pack; no room calls it.
  virtual bool on_shop_booster_skip(BoosterData& /*booster_data*/, Shop& /*shop*/) { return false; }
  virtual bool on_shop_cards_purchase(const CardList& /*new_card_data_list*/, Shop& /*shop*/) {
    return false;
  }
  virtual bool on_post_shop_cards_purchase(const CardList& /*new_card_data_list*/, Shop& /*shop*/) {
    return false;
  }
  virtual bool on_shop_cards_remove(const CardList& /*card_data_list*/, Shop& /*shop*/) {
    return false;
  }
  // Asked on the prototype at each unlock event while the condition is not yet met; `game`
  // comes with match events, `shop` with shop events.
  virtual bool condition_unlock_event(UnlockEvent /*event*/, MatchGame* /*game*/, Shop* /*shop*/) {
    return false;
  }
  // The progress text put into the locked one's "_unlock" text; "" shows none.
  virtual std::string unlock_progress_str() const { return ""; }

  // Its view redraws on this.
  engine::Signal<> updated;

  // --- Catalogue fields ---
  std::string key;           // given by the registry from the definition's registration
  bool out_of_play = false;  // stays in the code, but the registry drops it at start
  Rarity rarity = Rarity::COMMON;
  int unlock = Unlock::UNLOCKED;
  int spawn = Spawn::ENABLED;
  std::vector<std::string> types;
  std::vector<std::string> keywords;
  std::vector<std::string> tooltip_card_keys;
  std::vector<std::string> tooltip_type_icons;
  std::vector<std::string> unlock_type_icons;

  std::int64_t counter = 0;  // a definition's own lasting state, kept in the run file

 protected:
  Collectible() = default;
};
