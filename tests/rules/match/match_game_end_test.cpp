// The end of a round: scoring against the goal hat, cat snacks, the timed count, the cleanup
// of the deck, the profile's statistics, the award of the hat or the end of the run.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/files.h"
#include "engine/net/fake_http_client.h"
#include "match_fixture.h"
#include "rules/analytics/analytics.h"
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

// --- Unlocks at the round's end ---

TEST_F(MatchEndTest, EachTypeUnlocksOnceItsConditionIsMetAndNotBefore) {
  // The round adds 10 coins earned, 2 reveals, a best multiplier of 1, no ignition and (won)
  // its goal hat: each case stands just at or just short of its threshold.
  struct Case {
    std::string type;
    std::string stat;  // preset in "TOTAL" before the round; empty: the run's hats
    std::int64_t met;
    std::int64_t short_of;
  };
  const std::vector<Case> cases = {
      {"t_structure", "money_earned", 500000 - 10, 500000 - 11},
      {"t_transport", "reveal_count", 3000 - 2, 3000 - 3},
      {"t_sky", "", 20, 19},  // hats before the round; the goal hat makes 21 or 20
      {"t_tool", "highest_multi", 13, 12},
      {"t_explosive", "ignite_count", 51, 50},
  };
  PlayerProfile& profile = rules_.profile();
  for (const Case& c : cases) {
    for (const bool meets : {true, false}) {
      SCOPED_TRACE(c.type + (meets ? " met" : " short of it"));
      game_.reset();
      run().deck.clear();
      run().hats.clear();
      profile.type_unlocks.erase(c.type);
      profile.notifications.clear();
      const std::int64_t preset = meets ? c.met : c.short_of;
      if (c.stat.empty()) {
        for (std::int64_t h = 0; h < preset; ++h)
          run().hats.push_back(std::make_shared<JournalHat>("h_" + std::to_string(h), &journal_));
      } else {
        profile.stat_set(c.stat, "TOTAL", engine::Json(preset));
      }
      round_play(5, 0);
      count_finish();
      EXPECT_EQ(profile.type_unlocked(c.type), meets);
      EXPECT_EQ(std::count(profile.notifications.begin(), profile.notifications.end(), c.type),
                meets ? 1 : 0);
      if (!c.stat.empty()) profile.stat_set(c.stat, "TOTAL", engine::Json(0));
    }
  }
}

TEST_F(MatchEndTest, TypesUnlockInTheirOrderAndAnUnlockedTypeIsNotUnlockedAgain) {
  PlayerProfile& profile = rules_.profile();
  for (const char* type : {"t_structure", "t_transport", "t_sky", "t_tool", "t_explosive"})
    profile.type_unlocks.erase(type);
  profile.type_unlocks["t_tool"] = true;  // already unlocked: no second notification
  profile.stat_set("money_earned", "TOTAL", engine::Json(600000));
  profile.stat_set("reveal_count", "TOTAL", engine::Json(4000));
  profile.stat_set("highest_multi", "TOTAL", engine::Json(20));
  profile.stat_set("ignite_count", "TOTAL", engine::Json(60));
  for (int h = 0; h < 20; ++h)
    run().hats.push_back(std::make_shared<JournalHat>("h_" + std::to_string(h), &journal_));
  profile.notifications.clear();
  round_play(5, 0);
  count_finish();
  std::vector<std::string> types;
  for (const std::string& key : profile.notifications)
    if (key.rfind("t_", 0) == 0) types.push_back(key);
  EXPECT_EQ(types,
            (std::vector<std::string>{"t_structure", "t_transport", "t_sky", "t_explosive"}));
}

TEST_F(MatchEndTest, GrumpyUnlocksWithTheThirtiethRoundWonOnce) {
  struct Case {
    std::int64_t rounds_won_before;
    Money price;  // 0 wins the round, 100 loses it
    bool unlocked_before;
    bool unlocks;
  };
  const std::vector<Case> cases = {
      {29, 0, false, true},     // this round is the thirtieth won
      {28, 0, false, false},    // one short
      {29, 100, false, false},  // a lost round counts no round won
      {40, 0, true, false},     // unlocked already: no second notification
  };
  PlayerProfile& profile = rules_.profile();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rounds_won_before) + " rounds won, price " +
                 std::to_string(c.price));
    game_.reset();
    run().game_new("orange");
    run().deck.clear();
    run().hats.clear();
    profile.cat_unlocks.erase("grumpy");
    if (c.unlocked_before) profile.cat_unlocks["grumpy"] = 2;
    profile.notifications.clear();
    profile.stat_set("rounds_won", "TOTAL", engine::Json(c.rounds_won_before));
    round_play(5, c.price);
    count_finish();
    EXPECT_EQ(profile.cat_unlocks.contains("grumpy"), c.unlocks || c.unlocked_before);
    if (const int* difficulty = profile.cat_unlocks.find("grumpy")) {
      EXPECT_EQ(*difficulty, c.unlocked_before ? 2 : 0);
    }
    EXPECT_EQ(std::count(profile.notifications.begin(), profile.notifications.end(), "cat_grumpy"),
              c.unlocks ? 1 : 0);
  }
}

// --- The usage event ---

class MatchEndEventTest : public MatchEndTest {
 protected:
  MatchEndEventTest() {
    AnalyticsEnvironment environment;
    environment.host = "http://127.0.0.1:8080";
    environment.platform = "unknown";
    environment.client_id_path = folder_ / "analytics_uuid.txt";
    engine::file_write_atomic(environment.client_id_path, "client_7\n");
    analytics_ = std::make_unique<Analytics>(http_, environment, AnalyticsSettings{true});
    MatchGameServices services{&run(), &rules_.profile(), &tutorials_, analytics_.get()};
    game_ = std::make_unique<MatchGame>(services, &looks_);
    game_->rng_board.set_seed(seed_);
  }
  // The bodies of the "round_completed" events sent.
  std::vector<engine::Json> events_sent() const {
    std::vector<engine::Json> events;
    for (const auto& request : http_.requests()) {
      if (request.url.ends_with("/v1/analytics/round_completed"))
        events.push_back(engine::Json::parse(request.body));
    }
    return events;
  }

  engine::FakeHttpClient http_;
  std::unique_ptr<Analytics> analytics_;
};

// The event goes out after the cleanup: each match as its cards stand once the round's bonuses
// are gone, a card the cleanup let go (deleted) as it was.
TEST_F(MatchEndEventTest, TheEventReportsEachMatchAsTheCleanupLeftIt) {
  struct Case {
    bool deleted;      // the card with the bonus leaves the deck at the cleanup
    Money sent_money;  // the match's money in the event
  };
  for (const Case& c : {Case{false, 10}, Case{true, 13}}) {
    SCOPED_TRACE(c.deleted ? "deleted card" : "kept card");
    looks_ = RecordingLooks{};
    run().deck.clear();
    const std::size_t before = events_sent().size();
    deck_set("AA");
    for (const CardDataPtr& card : run().deck) card->money_payout = 5;
    run().hat_cost = 0;
    start();
    run().deck[0]->money_bonus_add(3, "test");
    run().deck[0]->deleted = c.deleted;
    press_key("A");
    press_key("A");
    ASSERT_TRUE(room().round_ended);
    EXPECT_EQ(room().matches[0]->money, 13);  // as scored
    count_finish();
    const std::vector<engine::Json> events = events_sent();
    ASSERT_EQ(events.size(), before + 1);
    const engine::Json& event = events.back();
    ASSERT_EQ(event["matches"].size(), 1u);
    EXPECT_EQ(event["matches"][0]["money"], c.sent_money);
    EXPECT_EQ(event["matches"][0]["multi"], 1);
    EXPECT_EQ(event["round_money"], 13);  // the round itself scored the bonus
    EXPECT_EQ(event["victory"], true);
    EXPECT_EQ(event["round"], run().level);
    EXPECT_EQ(event["difficulty"], 0);
    game_ = std::make_unique<MatchGame>(
        MatchGameServices{&run(), &rules_.profile(), &tutorials_, analytics_.get()}, &looks_);
  }
}

// --- The profile's statistics ---

TEST_F(MatchEndTest, TheRoundsStatisticsGoIntoTheTotalAndTheCatsBucket) {
  // Three pairs of typed cards, matched in three turns; a fourth card stays face down, is
  // identified and ignited. Payout 1 a card: the matches score 2 x 1, 2 x 3 and 2 x 4.
  auto typed = [&](const std::string& key, std::vector<std::string> types) {
    for (int k = 0; k < 2; ++k) {
      auto card = std::make_shared<JournalCard>(key, nullptr);
      card->types = types;
      card->money_payout = 1;
      run().deck.push_back(card);
    }
  };
  typed("P", {"t_produce", "t_fruit"});
  typed("c046", {"t_animal"});
  typed("T", {"t_transport", "t_structure"});
  deck_set("X");
  goal_ = std::make_shared<JournalHat>("h_goal", &journal_, false);
  run().hat_goal = goal_;
  run().hat_cost = 6;
  start();
  on_board("X")->identify();
  on_board("X")->ignite(1);
  press_key("P");
  press_key("P");
  press_key("c046");
  press_key("c046");
  room().turns_remaining = 1;
  press_key("T");
  press_key("T");
  ASSERT_TRUE(room().round_ended);
  count_finish();
  ASSERT_TRUE(room().victory);
  const std::vector<std::pair<std::string, std::int64_t>> expected = {
      {"best_round", 10},  // 16 scored, 6 paid for the hat
      {"money_earned", 10},
      {"best_turn", 8},
      {"match_count", 3},
      {"reveal_count", 6},
      {"reveal_structure_count", 2},
      {"match_transport_count", 2},
      {"match_produce_count", 2},
      {"match_fruit_count", 2},
      {"match_animal_count", 2},
      {"match_dog_count", 2},
      {"highest_multi", 4},
      {"identify_count", 1},
      {"ignite_count", 1},
      {"rounds_won", 1},
      {"most_expensive_hat_money", 6},
  };
  PlayerProfile& profile = rules_.profile();
  for (const char* bucket : {"TOTAL", "orange"}) {
    for (const auto& [stat, value] : expected)
      EXPECT_EQ(profile.stat_get_int(stat, bucket), value) << stat << " in " << bucket;
    EXPECT_EQ(profile.stat_get("card_reveals", bucket)["T"], 2) << bucket;
    EXPECT_EQ(profile.stat_get("card_matches", bucket)["c046"], 2) << bucket;
    EXPECT_EQ(profile.stat_get("hats_stacked", bucket)["h_goal"], 1) << bucket;
    EXPECT_EQ(profile.stat_get("most_expensive_hat_key", bucket), "h_goal") << bucket;
  }
  EXPECT_EQ(looks_.fields.best_tile_key, "T");
  EXPECT_TRUE(profile.stat_get("card_reveals")["X"].is_null());
}

// --- The cleanup ---

TEST_F(MatchEndTest, TheCleanupEmptiesTheBoardOfTheCardsItLetsGo) {
  deck_set("AABC");
  run().hat_cost = 0;
  start();
  room().turns_remaining = 1;
  press_key("A");
  press_key("A");
  ASSERT_TRUE(room().round_ended);
  // Scored, not yet cleaned up: the unmatched cards still lie where they were.
  EXPECT_TRUE(on_board("B"));
  count_finish();
  for (int i = 0; i < MatchGame::BOARD_SIZE; ++i)
    EXPECT_FALSE(room().board[static_cast<std::size_t>(i)]) << "position " << i;
  for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->board_i, -1) << card->key;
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
