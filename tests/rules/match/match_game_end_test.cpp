// The end of a round: scoring against the goal hat, cat snacks, the timed count, the cleanup
// of the deck, the profile's statistics, the award of the hat or the end of the run.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/files.h"
#include "match_fixture.h"
#include "rules/content/cat_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"

namespace {

class MatchEndTest : public MatchGameTest {
 protected:
  // A round of one pair worth `each` coins a card, against a goal hat of `price`; the pair is
  // matched with the multiplier `multi` (reached by experience beforehand).
  void round_play(Money each, Money price, Money xp_before = 0) {
    deck_set("AA");
    for (const CardDataPtr& card : run().deck) card->money_payout = each;
    goal_ = std::make_shared<JournalHat>("h_goal", &journal_, false);
    run().hat_goal = goal_;
    run().hat_cost = price;
    start();
    room().xp_add(xp_before);
    press_key("A");
    press_key("A");
  }
  // Frames until the count and the records are done, on the looks' clock.
  void count_finish() { frames(400, 0.025); }
  std::shared_ptr<JournalHat> goal_;
};

TEST_F(MatchEndTest, CoinsBecomeCatSnacksBandByBand) {
  deck_set("A");
  room().game_start();
  const std::vector<std::pair<Money, Money>> cases = {
      {0, 0},       {31, 31},     {100, 64},     {500, 125},       {1000, 160}, {5000, 224},
      {90000, 300}, {90001, 301}, {540000, 330}, {MONEY_MAX, 600}, {-5, 0},
  };
  for (const auto& [money, snacks] : cases)
    EXPECT_EQ(room().money_to_cat_snacks(money), snacks) << money;
}

TEST_F(MatchEndTest, CoinsEqualToThePriceWinTheRoundWithNothingLeft) {
  const Money snacks = run().cat_snacks;
  round_play(5, 10);
  count_finish();
  EXPECT_TRUE(room().victory);
  EXPECT_EQ(room().total_money, 0);
  EXPECT_EQ(run().cat_snacks, snacks);
  EXPECT_EQ(looks_.fields.money_after_matches, 10);
  EXPECT_EQ(looks_.fields.money_end, 0);
  EXPECT_EQ(looks_.fields.best_tile_value, 10);
  EXPECT_EQ(looks_.fields.best_tile_key, "A");
  // The hat joins the run and the run waits for the shop.
  ASSERT_FALSE(run().hats.empty());
  EXPECT_EQ(run().hats.back(), goal_);
  EXPECT_EQ(run().hat_cost, 0);
  EXPECT_FALSE(run().hat_goal);
  EXPECT_EQ(run().room, GameRoom::MATCH_GAME_WON);
  PlayerProfile& profile = rules_.profile();
  EXPECT_EQ(profile.stat_get_int("rounds_won", "orange"), 1);
  EXPECT_EQ(profile.stat_get_int("most_expensive_hat_money"), 10);
  EXPECT_EQ(profile.stat_get("most_expensive_hat_key", "orange"), "h_goal");
  EXPECT_EQ(profile.stat_get("hats_stacked")["h_goal"], 1);
}

TEST_F(MatchEndTest, ARoundWonWithoutAGoalHatStacksNoneAndCountsNoHat) {
  round_play(5, 0);
  run().hat_goal = nullptr;
  count_finish();
  EXPECT_TRUE(room().victory);
  EXPECT_TRUE(run().hats.empty());
  PlayerProfile& profile = rules_.profile();
  EXPECT_EQ(profile.stat_get_int("rounds_won", "orange"), 1);
  EXPECT_TRUE(profile.stat_get("hats_stacked").is_null() ||
              profile.stat_get("hats_stacked").empty());
  EXPECT_EQ(profile.stat_get_int("most_expensive_hat_money"), 0);
}

TEST_F(MatchEndTest, ALostRoundKeepsItsCoinsAndEndsTheRun) {
  const Money snacks = run().cat_snacks;
  round_play(5, 100);
  ASSERT_TRUE(engine::file_exists(run().run_path));
  count_finish();
  EXPECT_FALSE(room().victory);
  EXPECT_EQ(room().total_money, 10);
  EXPECT_EQ(looks_.fields.money_end, -90);
  EXPECT_EQ(run().cat_snacks, snacks);
  EXPECT_FALSE(engine::file_exists(run().run_path));
  PlayerProfile& profile = rules_.profile();
  EXPECT_EQ(profile.stat_get_int("best_round", "orange"), 10);
  EXPECT_EQ(profile.stat_get_int("money_earned"), 10);
  EXPECT_EQ(profile.stat_get_int("match_count"), 1);
  EXPECT_EQ(profile.stat_get_int("reveal_count"), 2);
  EXPECT_EQ(profile.stat_get("card_matches")["A"], 2);
  EXPECT_EQ(profile.stat_get_int("rounds_won", "orange"), 0);
}

TEST_F(MatchEndTest, TheCountTicksOncePerUnitOfMultiplierAtItsPace) {
  struct Case {
    Money xp_before;
    int ticks;
    double interval;
  };
  for (const Case& c : {Case{2200, 8, 0.375}, Case{250, 3, 0.4}}) {
    game_.reset();
    run().deck.clear();
    looks_ = RecordingLooks{};
    round_play(1, 1000, c.xp_before);
    count_finish();
    ASSERT_EQ(static_cast<int>(looks_.tick_times.size()), c.ticks) << c.ticks;
    // 3.0 s after the scoring the count starts, and its first tick 0.5 s later.
    const double first = looks_.tick_times.front();
    EXPECT_NEAR(first - looks_.scored_at, 3.5, 0.06);
    for (int k = 1; k < c.ticks; ++k)
      EXPECT_NEAR(looks_.tick_times[static_cast<std::size_t>(k)] - first, k * c.interval, 0.03);
  }
}

TEST_F(MatchEndTest, ARecordMadeAheadWithoutCardsGivesNoTickButCountsItsMultiplier) {
  deck_set("AB");
  run().hat_cost = 0;
  start();
  room().matches_ensure_up_to(1);
  room().matches[1]->multiplier_add(14, "test");
  room().turns_remaining = 1;
  press_key("A");
  press_key("B");
  count_finish();
  EXPECT_TRUE(looks_.tick_times.empty());
  EXPECT_EQ(room().highest_multi, 14);
  EXPECT_TRUE(room().victory);
  // The usage event lists it too, with no card to name.
  const engine::Json event = room().round_completed_event();
  ASSERT_EQ(event["matches"].size(), 2u);
  EXPECT_EQ(event["matches"][1]["card_name"], "");
  EXPECT_EQ(event["matches"][1]["multi"], 14);
  EXPECT_EQ(event["victory"], true);
  EXPECT_EQ(event["cat"], "orange");
  EXPECT_EQ(event["total_turns"], 8);
}

TEST_F(MatchEndTest, FromTheRoundsEndWaitingCardsStayFaceUpWithoutHideHooks) {
  deck_set("ABCD");
  start();
  room().turns_remaining = 1;
  press_key("A");
  press_key("B");
  EXPECT_TRUE(room().round_ended);
  EXPECT_TRUE(room().cards_to_flip_back.empty());
  journal_.clear();
  room().background_pressed();
  room().card_pressed(*on_board("C"));
  EXPECT_TRUE(journal_.empty());
}

TEST_F(MatchEndTest, TheCleanupResetsTheDecksRoundState) {
  round_play(5, 0);
  const CardDataPtr card = run().deck[0];
  card->money_bonus_add(3);
  card->ignite(2);
  count_finish();
  EXPECT_EQ(card->board_i, -1);
  EXPECT_EQ(card->match_number, -1);
  EXPECT_FALSE(card->match_master);
  EXPECT_EQ(card->ignited_turns, 0);
  EXPECT_EQ(card->money_bonus, 0);
  EXPECT_EQ(card->money(), 5);
  EXPECT_TRUE(card->revealed);
}

TEST_F(MatchEndTest, WinningTheCatsLastLevelWinsTheRunAndALaterLevelDoesNot) {
  for (int extra : {0, 1}) {
    game_.reset();
    run().deck.clear();
    run().level = run().cat->levels + extra;
    round_play(5, 0);
    count_finish();
    EXPECT_TRUE(looks_.fields.victory);
    EXPECT_EQ(looks_.fields.run_victory, extra == 0) << extra;
  }
}

TEST_F(MatchEndTest, TheGoalHatLeavesForTheStackAndTheButtonsEndTheRoom) {
  Journal signals;
  room().animation_hat_add.connect([&](HatData& hat) { signals.push_back("hat " + hat.key); });
  room().run_info_update.connect([&] { signals.push_back("run_info_update"); });
  room().match_game_ended.connect([&] { signals.push_back("ended"); });
  room().back_to_main_menu.connect([&] { signals.push_back("main_menu"); });
  JournalHat hat("h_goal", &journal_);
  room().animate_hat_goal(hat);
  room().round_complete_continue_pressed();
  room().round_complete_main_menu_pressed();
  EXPECT_EQ(signals, (Journal{"hat h_goal", "run_info_update", "ended", "main_menu"}));
}

}  // namespace
