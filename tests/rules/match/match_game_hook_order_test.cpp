// The order in which the match room calls the hooks of cards, their paints and the hats at
// each point of play, with their arguments, and which hat results make the hat show that it
// was triggered.
#include <gtest/gtest.h>

#include <functional>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Joins the parts in the order given, so an expected journal can mix literal lines with the
// results of deck_hook and TURN_START.
Journal concat(std::initializer_list<Journal> parts) {
  Journal all;
  for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The four deck cards "A", "A", "B", "B" in deck order, each followed by its paint when given.
Journal deck_hook(const std::string& hook, const std::string& paint_hook = "") {
  // With a paint hook the result has eight lines instead of four: deck_hook("on_match_game_end",
  // "end") begins "A on_match_game_end", "A:paint end" and goes on the same way for the other
  // three cards.
  Journal lines;
  for (const char* key : {"A", "A", "B", "B"}) {
    lines.push_back(std::string(key) + " " + hook);
    if (!paint_hook.empty()) lines.push_back(std::string(key) + ":paint " + paint_hook);
  }
  return lines;
}

// At a turn start the hat comes before the deck. Rows whose action leads into another turn end
// with these lines.
const Journal TURN_START =
    concat({{"h1 on_turn_start", "h1 triggered"}, deck_hook("on_turn_start")});

// The helpers are public because the rows' lambdas reach the fixture through a HookOrderTest
// reference, through which protected members are not accessible.
class HookOrderTest : public MatchGameTest {
 public:
  void press_first(const std::string& key) { press_key(key); }
  void background() {
    room().background_pressed();
    settle();
  }
  // Scoring and cleanup play out over many frames, so their hooks reach the journal only after the
  // room has been run on.
  void finish() { frames(400); }
  void turns_set(int turns) { room().turns_remaining = turns; }
  // The deck gets paints, and the hat is added with true, which makes its hooks add the "h1
  // triggered" lines. Both have to be in the run before start().
  void begin() {
    deck_set("AABB", true);
    hat_add("h1", true);
    start();
  }
};

struct HookRow {
  const char* point;
  std::function<void(HookOrderTest&)> before;  // not journaled
  std::function<void(HookOrderTest&)> action;
  Journal expected;
};

TEST_F(HookOrderTest, EveryPointOfPlayCallsItsHooksInOrder) {
  // On a match both cards' on_match run before either paint, while on_post_match goes card, paint,
  // card, paint. At the cleanup the hat's hook is called without a triggered line after it.
  const std::vector<HookRow> rows = {
      {"reveal",
       [](HookOrderTest&) {},
       [](HookOrderTest& t) { t.press_first("A"); },
       {"A on_reveal", "A:paint reveal", "h1 on_card_reveal A", "h1 triggered"}},
      {"match", [](HookOrderTest& t) { t.press_first("A"); },
       [](HookOrderTest& t) { t.press_first("A"); },
       concat({{"A on_reveal", "A:paint reveal", "h1 on_card_reveal A", "h1 triggered",
                "A on_match", "A on_match", "A:paint match", "A:paint match"},
               deck_hook("on_other_match"),
               {"h1 on_match 0", "h1 triggered", "h1 on_streak_add 1 3", "h1 triggered",
                "A on_post_match", "A:paint post_match", "A on_post_match", "A:paint post_match",
                "h1 on_post_match 0", "h1 triggered"},
               TURN_START})},
      {"mismatch and a turn without a match", [](HookOrderTest& t) { t.press_first("A"); },
       [](HookOrderTest& t) { t.press_first("B"); },
       concat({{"B on_reveal", "B:paint reveal", "h1 on_card_reveal B", "h1 triggered",
                "A on_mismatch", "A:paint mismatch", "h1 on_card_mismatch A", "h1 triggered",
                "B on_mismatch", "B:paint mismatch", "h1 on_card_mismatch B", "h1 triggered",
                "h1 on_turn_end_no_matches", "h1 triggered"},
               TURN_START})},
      {"hide",
       [](HookOrderTest& t) {
         // A mismatched pair stays face up after its turn, so the background press is what turns
         // the two cards back and calls their hide hooks.
         t.press_first("A");
         t.press_first("B");
       },
       [](HookOrderTest& t) { t.background(); },
       {"A on_hide", "h1 on_card_hide A", "h1 triggered", "B on_hide", "h1 on_card_hide B",
        "h1 triggered"}},
      {"round end, scoring and cleanup",
       [](HookOrderTest& t) {
         // With one turn left the mismatch uses up the last one. The round then ends, which is why
         // no TURN_START follows on_turn_end_no_matches in this row.
         t.turns_set(1);
         t.press_first("A");
       },
       [](HookOrderTest& t) {
         t.press_first("B");
         t.finish();
       },
       concat({{"B on_reveal", "B:paint reveal", "h1 on_card_reveal B", "h1 triggered",
                "A on_mismatch", "A:paint mismatch", "h1 on_card_mismatch A", "h1 triggered",
                "B on_mismatch", "B:paint mismatch", "h1 on_card_mismatch B", "h1 triggered",
                "h1 on_turn_end_no_matches", "h1 triggered"},
               deck_hook("on_match_game_end", "end"),
               {"h1 on_match_game_end", "h1 triggered", "h1 on_match_game_end_batch_2",
                "h1 triggered", "h1 on_before_scoring", "h1 triggered"},
               deck_hook("on_match_game_cleanup", "cleanup"),
               {"h1 on_match_game_cleanup"}})},
  };
  for (const HookRow& row : rows) {
    SCOPED_TRACE(row.point);
    // Each row plays in a new room. Deck and hats are emptied first because begin() adds to them;
    // leftovers would repeat lines in the journal.
    game_.reset();
    run().deck.clear();
    run().hats.clear();
    run().turns = 8;
    begin();
    row.before(*this);
    // Cleared after `before`, so the lines of the deal, the first turn start and the preparing
    // presses do not count as part of the action.
    journal_.clear();
    row.action(*this);
    EXPECT_EQ(journal_, row.expected);
  }
}

}  // namespace
