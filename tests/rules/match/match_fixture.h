// A match room over the rules services, with recording looks and cards, paints and hats that
// write every hook they receive into one journal, for the match room's tests.
//
//   deck_set("AABB");       // four cards of keys "A", "A", "B", "B"
//   start();                // the round starts and runs until the player is asked to flip
//   press_key("A");         // the first card "A" on the board face down is pressed
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"
#include "support/rules_context.h"

using Journal = std::vector<std::string>;

// Looks that write what the room shows.
class RecordingLooks : public MatchGameLooks {
 public:
  void card_deal(CardData& card, int position) override {
    calls.push_back("deal " + card.key + " " + std::to_string(position));
  }
  void card_move(CardData& card, int position) override {
    calls.push_back("move " + card.key + " " + std::to_string(position));
  }
  void deck_count_update(int left, int size) override {
    calls.push_back("deck " + std::to_string(left) + "/" + std::to_string(size));
  }
  void sound_play(const std::string& name) override { calls.push_back("sound " + name); }
  void tutorial_open(const std::string& key) override { calls.push_back("tutorial " + key); }
  void multi_increase_text(int rise) override { calls.push_back("multi +" + std::to_string(rise)); }
  void match_animate(MatchData& match) override {
    calls.push_back("match " + std::to_string(match.match_number));
  }
  void round_complete_show(const RoundCompleteFields& shown) override {
    fields = shown;
    scored_at = now;
    calls.push_back("round_complete");
  }
  void card_view_make(CardData& card) override { views_made.push_back(card.key); }
  void focus_move(const FocusTarget& target) override { focus_moves.push_back(target); }
  void score_tick(MatchData& match, int tick, double) override {
    calls.push_back("tick " + std::to_string(match.match_number) + " " + std::to_string(tick));
    tick_times.push_back(now);
  }

  Journal calls;
  Journal views_made;  // the keys of the cards given a view, in order
  std::vector<FocusTarget> focus_moves;
  RoundCompleteFields fields;
  double now = 0.0;  // the test's clock, for the times of the scoring and its ticks
  double scored_at = -1.0;
  std::vector<double> tick_times;
};

// A card whose hooks write "<key> <hook>" into the journal.
class JournalCard : public CardData {
 public:
  JournalCard(const std::string& new_key, Journal* journal) : journal_(journal) { key = new_key; }
  bool on_reveal(MatchGame&) override { return note("on_reveal"); }
  bool on_hide(MatchGame&) override { return note("on_hide"); }
  bool on_mismatch(MatchGame&) override { return note("on_mismatch"); }
  bool on_other_match(MatchData&, MatchGame&) override { return note("on_other_match"); }
  bool on_money_collect(MatchGame&) override { return note("on_money_collect"); }
  bool on_turn_start(MatchGame&) override { return note("on_turn_start"); }
  bool on_match(MatchData&, MatchGame&) override { return note("on_match"); }
  bool on_post_match(MatchData&, MatchGame&) override { return note("on_post_match"); }
  bool on_match_game_start(MatchGame&) override { return note("on_match_game_start"); }
  bool on_post_deal_cards(MatchGame&) override { return note("on_post_deal_cards"); }
  bool on_match_game_end(MatchGame&) override { return note("on_match_game_end"); }
  bool on_match_game_cleanup(MatchGame&) override { return note("on_match_game_cleanup"); }

 private:
  bool note(const std::string& hook) {
    if (journal_) journal_->push_back(key + " " + hook);
    return true;  // a card's result counts for nothing
  }
  Journal* journal_;
};

// A paint whose hooks write "<card key>:paint <hook>".
class JournalPaint : public PaintData {
 public:
  explicit JournalPaint(Journal* journal) : journal_(journal) { key = "p_test"; }
  bool on_card_match(MatchData&, CardData& c, MatchGame&) override { return note(c, "match"); }
  bool on_card_post_match(MatchData&, CardData& c, MatchGame&) override {
    return note(c, "post_match");
  }
  bool on_card_mismatch(CardData& c, MatchGame&) override { return note(c, "mismatch"); }
  bool on_card_reveal(CardData& c, MatchGame&) override { return note(c, "reveal"); }
  bool on_match_game_start(CardData& c, MatchGame&) override { return note(c, "start"); }
  bool on_match_game_end(CardData& c, MatchGame&) override { return note(c, "end"); }
  bool on_match_game_cleanup(CardData& c, MatchGame&) override { return note(c, "cleanup"); }

 private:
  bool note(CardData& card, const std::string& hook) {
    journal_->push_back(card.key + ":paint " + hook);
    return true;
  }
  Journal* journal_;
};

// A hat whose hooks write "<key> <hook> <arguments>" and answer `answer`; its `triggered`
// writes "<key> triggered".
class JournalHat : public HatData {
 public:
  JournalHat(const std::string& new_key, Journal* journal, bool answer = true)
      : journal_(journal), answer_(answer) {
    key = new_key;
    triggered.connect([this] { journal_->push_back(key + " triggered"); });
  }
  bool on_turn_start(MatchGame&) override { return note("on_turn_start"); }
  bool on_match(MatchData& m, MatchGame&) override {
    return note("on_match " + std::to_string(m.match_number));
  }
  bool on_post_match(MatchData& m, MatchGame&) override {
    return note("on_post_match " + std::to_string(m.match_number));
  }
  bool on_match_game_start(MatchGame&) override { return note("on_match_game_start"); }
  bool on_post_deal_cards(MatchGame&) override { return note("on_post_deal_cards"); }
  bool on_match_game_end(MatchGame&) override { return note("on_match_game_end"); }
  bool on_match_game_end_batch_2(MatchGame&) override { return note("on_match_game_end_batch_2"); }
  bool on_match_game_cleanup(MatchGame&) override { return note("on_match_game_cleanup"); }
  bool on_card_reveal(CardData& c, MatchGame&) override { return note("on_card_reveal " + c.key); }
  bool on_card_hide(CardData& c, MatchGame&) override { return note("on_card_hide " + c.key); }
  bool on_card_mismatch(CardData& c, MatchGame&) override {
    return note("on_card_mismatch " + c.key);
  }
  bool on_card_dealt_to_board(CardData& c, MatchGame&) override {
    return note("on_card_dealt_to_board " + c.key);
  }
  bool on_card_add_to_board(CardData& c, MatchGame&) override {
    return note("on_card_add_to_board " + c.key);
  }
  bool on_streak_add(int old_streak, int add, MatchGame&) override {
    return note("on_streak_add " + std::to_string(old_streak) + " " + std::to_string(add));
  }
  bool on_turn_end_no_matches(MatchGame&) override { return note("on_turn_end_no_matches"); }
  bool on_before_scoring(MatchGame&) override { return note("on_before_scoring"); }

 private:
  bool note(const std::string& what) {
    journal_->push_back(key + " " + what);
    return answer_;
  }
  Journal* journal_;
  bool answer_;
};

class MatchGameTest : public RulesTest {
 protected:
  static constexpr double FRAME = 0.05;

  MatchGameTest() {
    rules_.run().game_new("orange");
    // The room's own generator draws from the run's: fixed, so that rounds replay alike.
    rules_.run().rng.set_seed(seed_);
    rules_.run().deck.clear();
    rules_.run().hats.clear();
    rules_.run().turns = 8;
    tutorials_ = {{"match_game", true}, {"first_match", true}, {"round_complete", true}};
  }

  PlayerRun& run() { return rules_.run(); }

  // Cards of one-letter keys, one per character, in deck order; a paint on every card when
  // `painted`.
  void deck_set(const std::string& keys, bool painted = false) {
    for (char k : keys) {
      auto card = std::make_shared<JournalCard>(std::string(1, k), &journal_);
      if (painted) card->paint = std::make_shared<JournalPaint>(&journal_);
      run().deck.push_back(card);
    }
  }
  std::shared_ptr<JournalHat> hat_add(const std::string& key, bool answer = true) {
    auto hat = std::make_shared<JournalHat>(key, &journal_, answer);
    run().hats.push_back(hat);
    return hat;
  }

  MatchGame& room() {
    if (!game_) {
      MatchGameServices services{&run(), &rules_.profile(), &tutorials_, nullptr};
      game_ = std::make_unique<MatchGame>(services, &looks_);
      game_->rng_board.set_seed(seed_);
    }
    return *game_;
  }

  // Frames until the room is idle (awaiting the player or done).
  void frame(double delta = FRAME) {
    looks_.now += delta;
    room().process(delta);
  }
  void settle() {
    frame();
    for (int i = 0; i < 20000 && room().busy(); ++i) frame();
  }
  void frames(int count, double delta = FRAME) {
    for (int i = 0; i < count; ++i) frame(delta);
  }
  void start() {
    room().game_start();
    settle();
  }

  // A card of a registered definition at the end of the deck.
  CardDataPtr deck_add_key(const std::string& key) {
    CardDataPtr card = CardData::from_key(key);
    if (!card) {
      ADD_FAILURE() << "no card definition " << key;
      return nullptr;
    }
    run().deck.push_back(card);
    return card;
  }
  // A card of a registered definition in the deck, lying face down on the slot as if dealt.
  CardDataPtr board_put(const std::string& key, int slot) {
    CardDataPtr card = deck_add_key(key);
    if (!card) return nullptr;
    card->revealed = false;
    card->board_i = slot;
    room().board[static_cast<std::size_t>(slot)] = card;
    return card;
  }
  // The cards as the record of the room's current match number, master first, taken off the
  // board but keeping their slots, as the room leaves them for the match's hooks.
  MatchData& match_record(const CardList& cards) {
    MatchGame& game = room();
    game.matches_ensure_up_to(game.match_number);
    MatchData& match = *game.matches[static_cast<std::size_t>(game.match_number)];
    for (std::size_t k = 0; k < cards.size(); ++k) {
      CardData& card = *cards[k];
      if (card.board_i >= 0 && card.board_i < MatchGame::BOARD_SIZE &&
          game.board[static_cast<std::size_t>(card.board_i)] == cards[k])
        game.board[static_cast<std::size_t>(card.board_i)] = nullptr;
      card.match_number = game.match_number;
      card.match_master = k == 0;
    }
    match.cards_add(cards);
    return match;
  }

  // The n-th card on the board (in position order) of the key.
  CardDataPtr on_board(const std::string& key, int nth = 0) {
    for (const CardDataPtr& card : room().board) {
      if (card && card->key == key && nth-- == 0) return card;
    }
    ADD_FAILURE() << "no card " << key << " on the board";
    return nullptr;
  }
  void press(const CardDataPtr& card) {
    room().card_pressed(*card);
    settle();
  }
  // The first face-down card of the key.
  void press_key(const std::string& key) {
    for (const CardDataPtr& card : room().board) {
      if (card && card->key == key && !card->revealed) return press(card);
    }
    ADD_FAILURE() << "no face-down card " << key;
  }

  std::uint64_t seed_ = 7;
  std::map<std::string, bool> tutorials_;
  Journal journal_;
  RecordingLooks looks_;
  std::unique_ptr<MatchGame> game_;
};

// --- The game's own hats on a board of chosen cards ---
// A room for the effects of hat definitions: cards of chosen keys and types without effects of
// their own, moved to chosen positions after the deal, and hats of the registry whose signals
// write "<key> triggered" and "<key> collected <amount>" into `hat_journal_`.
//
//   const CardDataPtr coin = card_typed("F", {"t_finance"});
//   hat_def_add("h021");
//   start();
//   board_place(coin, 5);
//   match("F");
class MatchHatTest : public MatchGameTest {
 protected:
  CardDataPtr card_typed(const std::string& key, std::vector<std::string> types, Money payout = 0) {
    auto card = std::make_shared<JournalCard>(key, nullptr);
    card->types = std::move(types);
    card->money_payout = payout;
    run().deck.push_back(card);
    return card;
  }
  std::shared_ptr<HatData> hat_def_add(const std::string& key) {
    std::shared_ptr<HatData> hat = HatData::from_key(key);
    if (!hat) {
      ADD_FAILURE() << "no hat " << key;
      return nullptr;
    }
    HatData* raw = hat.get();
    hat->triggered.connect([this, raw] { hat_journal_.push_back(raw->key + " triggered"); });
    hat->money_collected.connect([this, raw](Money amount) {
      hat_journal_.push_back(raw->key + " collected " + std::to_string(amount));
    });
    run().hats.push_back(hat);
    return hat;
  }
  // The card moves to `position`; whatever was there takes the card's old position.
  void board_place(const CardDataPtr& card, int position) {
    const int from = card->board_i;
    ASSERT_GE(from, 0) << card->key << " is not on the board";
    auto& board = room().board;
    std::swap(board[static_cast<std::size_t>(from)], board[static_cast<std::size_t>(position)]);
    for (int i : {from, position}) {
      if (board[static_cast<std::size_t>(i)]) board[static_cast<std::size_t>(i)]->board_i = i;
    }
  }
  // The player turns up a set of the key.
  void match(const std::string& key) {
    for (int k = 0; k < room().cards_per_match; ++k) press_key(key);
  }

  Journal hat_journal_;
};
