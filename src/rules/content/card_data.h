// CardData: one card, and the base class of every card definition.
//
// The registry keeps one prototype per definition; every card in play is a fresh instance of
// its definition's class, made by key or from the run file, and shared by reference between
// the deck, the board, the match records, the views and the hooks. Besides what it shares
// with hats (Collectible), a card carries its coins (a lasting payout and a bonus for the
// round, each with a book of its sources), its state within a match round, the signals its
// views follow, and the hooks only cards have. A definition sets in its constructor only the
// fields that differ from these defaults and overrides the hooks it needs; the rooms ignore
// every hook's result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/io/json_fwd.h"
#include "rules/content/card_list.h"
#include "rules/content/collectible.h"
#include "rules/content/money_book.h"
#include "rules/core/money.h"

class PaintData;

class CardData : public Collectible {
 public:
  // Where on the board a card may be dealt (bit flags; opposite flags of a pair cancel).
  struct Placement {
    enum : int {
      NONE = 0,    // anywhere
      CORNER = 1,  // slots 0, 3, 12, 15
      CENTER = 2,  // slots 5, 6, 9, 10
      TOP = 4,     // rows 0 and 1
      LEFT = 8,    // columns 0 and 1
      BOTTOM = 16,
      RIGHT = 32,
    };
  };

  CardData() = default;
  ~CardData() override;

  // --- Making cards ---
  // A new card of a definition; logs "[card_data] %s not found" and gives none for an
  // unknown key.
  static CardDataPtr from_key(const std::string& new_key);
  // The card a saved dictionary describes; none (silently) when its key is missing or no
  // longer a definition.
  static CardDataPtr from_dict(const engine::Json& dict);
  // The card record of the run file: key fields always, the others only when not default.
  static engine::Json to_dict(const CardData& card_data);

  // A copy of this card's lasting state, not in any deck yet.
  CardDataPtr duplicate() const;
  // Marks this card deleted and puts a card of `new_key` that carries its state and books
  // into the run's deck; gives the new card, or none when `new_key` is not a definition.
  CardDataPtr transform(const std::string& new_key);
  // From on_other_match: whether the match right after this card's own holds a card of
  // `type`. `game_match_number` is the number of the match the room is handling now.
  bool next_match_check_type(const MatchData& match_data, int game_match_number,
                             const std::string& type) const;
  // The same with the match room itself (any room with a `match_number`).
  template <class Game>
  bool next_match_check_type(const MatchData& match_data, const Game& game,
                             const std::string& type) const {
    return next_match_check_type(match_data, static_cast<int>(game.match_number), type);
  }

  // --- Coins ---
  // An empty `source_key` books under the card's own key. With `fx_when_face_down` false, the
  // floating coin text shows only while the card is face up.
  void money_payout_add(Money money_add, const std::string& source_key = "",
                        bool fx_when_face_down = true);
  void money_bonus_add(Money money_add, const std::string& source_key = "",
                       bool fx_when_face_down = true);

  // --- Face, identification and ignition ---
  void reveal();
  void hide();
  void identify();
  void ignite(int turns_add);

  bool ignited() const { return ignited_turns > 0 || ignited_this_turn; }
  bool matched() const { return match_number >= 0; }

  // The coins the card holds now: its payout and its bonus together.
  Money money() const { return money_add(money_payout, money_bonus); }

  // --- Hooks only cards have ---
  virtual bool on_reveal(MatchGame& /*game*/) { return false; }
  virtual bool on_hide(MatchGame& /*game*/) { return false; }
  virtual bool on_other_match(MatchData& /*match_data*/, MatchGame& /*game*/) { return false; }
  virtual bool on_mismatch(MatchGame& /*game*/) { return false; }
  virtual bool on_money_collect(MatchGame& /*game*/) { return false; }

  // --- Signals ---
  engine::Signal<CardData&> card_revealed;
  engine::Signal<CardData&> card_hidden;
  engine::Signal<> card_identified;
  engine::Signal<> card_ignited;
  engine::Signal<> shop_removed;
  engine::Signal<Money> money_payout_added;
  engine::Signal<Money> money_bonus_added;

  // --- Fields ---
  Money price = 0;         // cat snacks paid for the card (a record only)
  Money money_payout = 0;  // lasting coins, never below 0
  Money money_bonus = 0;   // coins for this round only, may be negative
  int placement = Placement::NONE;
  bool identified = false;
  int back = 0;  // 1 shows the second card back
  int ignited_turns = 0;
  bool ignited_this_turn = false;
  bool revealed = true;
  std::shared_ptr<PaintData> paint;  // an instance of its own, at most one
  Money paint_price = 0;
  MoneyBook sources;        // the payout book
  MoneyBook sources_bonus;  // the bonus book
  int board_i = -1;
  int match_number = -1;
  bool match_master = false;
  bool deleted = false;

 private:
  // Carries the lasting state that duplicate and transform share into `other`.
  void carry_state_to(CardData& other) const;
};
