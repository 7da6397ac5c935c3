// HatData: one hat, and the base class of every hat definition.
//
// The registry keeps one prototype per definition; every hat in play is a fresh instance of
// its definition's class: the hats stacked on the cat's head, the goal of a round, the hat
// room's offers. Besides what it shares with cards (Collectible), a hat carries the card pools
// of its offer, its state for the run (price, stored coins and card keys, the keys drawn for
// its offer), the two anchors of the stack, the signals for its view, and the hooks only hats
// have. Unlike a card's, most of a hat's hook results are used: true makes the room emit
// `triggered`. The results of on_add, on_card_add, on_post_deal_cards (a definition that acts
// there emits `triggered` itself) and on_match_game_cleanup are ignored. Every hook but
// on_add runs for each hat of the run, bottom of the stack first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math2d.h"
#include "engine/core/signal.h"
#include "engine/io/json_fwd.h"
#include "rules/content/card_bundle.h"
#include "rules/content/collectible.h"
#include "rules/core/money.h"

class HatData : public Collectible {
 public:
  HatData() = default;
  ~HatData() override;

  // --- Making hats ---
  // A new hat of a definition; logs "[hat_data] %s not found" and gives none for an
  // unknown key.
  static std::shared_ptr<HatData> from_key(const std::string& new_key);
  // The hat a saved dictionary describes; none (silently) when its key is missing or no
  // longer a definition. The bundles come from the definition, the drawn keys from the file.
  static std::shared_ptr<HatData> from_dict(const engine::Json& dict);
  // The hat record of the run file and of the hat room's offer.
  static engine::Json to_dict(const HatData& hat_data);

  // --- Hooks only hats have ---
  // When a card joins the deck, after the card's own on_add.
  virtual bool on_card_add(CardData& /*card_data*/) { return false; }
  virtual bool on_card_reveal(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_card_hide(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_card_mismatch(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_card_dealt_to_board(CardData& /*card_data*/, MatchGame& /*game*/) {
    return false;
  }
  virtual bool on_card_add_to_board(CardData& /*card_data*/, MatchGame& /*game*/) { return false; }
  // `old_streak` is the step before, `add` the step after (not their difference).
  virtual bool on_streak_add(int /*old_streak*/, int /*add*/, MatchGame& /*game*/) { return false; }
  virtual bool on_turn_end_no_matches(MatchGame& /*game*/) { return false; }
  virtual bool on_before_scoring(MatchGame& /*game*/) { return false; }
  virtual bool on_match_game_end_batch_2(MatchGame& /*game*/) { return false; }
  // Declared for leaving the shop; no room calls it.
  virtual bool on_shop_exit(Shop& /*shop*/) { return false; }

  // --- Signals ---
  engine::Signal<> triggered;
  engine::Signal<Money> money_collected;

  // --- Fields ---
  Money price = 0;  // the coins this hat costs as a goal; the starting hat keeps 0
  std::vector<CardBundle> card_bundles;
  std::vector<std::string> card_bundle_keys;  // one key drawn from each bundle for the offer
  Money money_stored = 0;
  std::vector<std::string> card_keys_stored;
  engine::Vec2 lower_pos;  // where this hat rests on what lies below it
  engine::Vec2 upper_pos;  // where the next hat rests on this one
};
