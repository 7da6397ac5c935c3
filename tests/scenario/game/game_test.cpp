// The run screen on a headless stage with stand-in match rooms and shops: resuming in every
// room, the cycle hat room, match, shop, hat room read back from run.json at each step, the
// swap level, a lost round, rooms whose maker is missing, a room's end taken once, the deck
// viewer, the info bar and the shake.
#include "screens/game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu_wiring.h"
#include "engine/input/input_event.h"
#include "engine/io/json.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/hat_select/hat_offer.h"
#include "rules/platform/steam_client.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "scenario/game/fake_rooms.h"
#include "scenario/main_menu/menu_app.h"
#include "screens/deck/deck_viewer.h"
#include "screens/hat_select/hat_select.h"
#include "screens/main_menu/main_menu.h"
#include "screens/transition/transition.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

using Keys = std::vector<std::string>;

// Sorted, so that a comparison with a literal list does not depend on the order in which the
// object stores its keys.
Keys keys_of(const engine::Json& object) {
  Keys keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Fixture for the run screen inside a whole headless app. A test prepares run(), directly or
// through run_from_file(), then calls open(), which builds the screen with the fake rooms; what
// those rooms did collects in rooms_. Preparation has to come before open(), because the screen
// picks its first room from the run at that point. The room getters double as checks of which room
// is showing.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    app_.step(0.0);
    // The tutorials are their own tests: here they are done.
    for (const char* key : {"hat_select", "hat_select_2", "hat_select_3", "deck_hint"}) {
      app().player_settings().tutorials[key] = true;
    }
    app().player_settings().dev_popup = false;
  }

  AppContext& app() { return app_.context(); }
  PlayerRun& run() { return app().player_run(); }
  // A new orange run on a deck of two cards.
  void run_new() {
    run().game_new("orange");
    // Cuts the deck to a known size, which later checks of the match's copy and the viewer rely
    // on.
    run().deck.resize(2);
  }
  // A run as a file shows it: a new run saved, changed by `damage`, and loaded again.
  void run_from_file(const std::function<void(engine::Json&)>& damage) {
    // Goes through the real save and load, so `damage` can put in values that an ordinary run
    // would not hold. The ASSERTs here leave only this helper, not the test that called it.
    run_new();
    run().save();
    engine::Json saved = file();
    damage(saved);
    ASSERT_TRUE(engine::json_write_file(app_.user_data_path("profiles/0/run.json"), saved));
    // Cleared so that the run in memory does not pass for the loaded one.
    run().loaded = false;
    ASSERT_TRUE(run().game_load());
  }
  Game& open(bool with_rooms = true) {
    // Without rooms the makers are left empty, which is how a missing match room or shop is played
    // through.
    RunRoomMakers rooms = with_rooms ? fake_room_makers(run(), rooms_) : RunRoomMakers{};
    game_ = app().stage().screens().add_child(
        std::make_unique<Game>(app().stage(), game_services(app(), rooms)));
    // The screen was added directly and not reached through a transition, so the transition has to
    // be told which node it will replace later.
    app().transition().current_node = game_;
    app_.step(0.0);  // started; the hat room's tiles come at the end of the frame
    app_.step();
    return *game_;
  }
  engine::Json file() {
    // A missing or unreadable file gives an empty value, so the checks on its keys fail instead of
    // the read.
    return engine::json_read_file(app_.user_data_path("profiles/0/run.json"))
        .value_or(engine::Json());
  }
  bool file_exists() { return run().run_file_exists(); }
  HatSelect& hat_room() {
    EXPECT_NE(game_->hat_select(), nullptr);
    EXPECT_EQ(game_->room(), game_->hat_select());
    return *game_->hat_select();
  }
  FakeMatchRoom& match_room() {
    // The cast gives null for any other kind of room, so a bare call of match_room() or shop() is
    // already a check.
    auto* room = dynamic_cast<FakeMatchRoom*>(game_->room());
    EXPECT_NE(room, nullptr);
    return *room;
  }
  FakeShop& shop() {
    auto* room = dynamic_cast<FakeShop*>(game_->room());
    EXPECT_NE(room, nullptr);
    return *room;
  }
  // Chooses the first tile and lets the room end and the match room fade in.
  void choose_first_hat() {
    HatSelect& room = hat_room();
    ASSERT_FALSE(room.hats.empty());
    room.hat_selected(*room.hats.front());
    // The hat room waits kCompleteDelay after the choice; then one fade takes it out and a second
    // brings the match room in. The extra 0.1 s is a margin.
    app_.run(HatSelect::kCompleteDelay + 2 * Game::kFadeSeconds + 0.1);
  }
  // For changes that start at once, such as a won match or a shop's exit: one fade out, one fade
  // in and the margin.
  void fades() { app_.run(2 * Game::kFadeSeconds + 0.1); }

  MenuApp app_;
  FakeRoomLog rooms_;
  // Owned by the screens layer, so it is stale once a test has let the screen be freed.
  Game* game_ = nullptr;
};

TEST_F(GameTest, OpensWithoutARunOnANewOrangeRunAtDifficultyZero) {
  run().loaded = false;
  Game& game = open();
  ASSERT_TRUE(run().loaded);
  EXPECT_EQ(run().cat->key, "orange");
  EXPECT_EQ(run().difficulty, 0);
  EXPECT_NE(game.hat_select(), nullptr);
  EXPECT_EQ(game.parts().hat_stack->cat_data, run().cat);
  EXPECT_FALSE(game.parts().info_difficulty->is_visible()) << "difficulty 0 is not shown";
}

TEST_F(GameTest, ResumesInTheRoomTheRunFileNames) {
  // One row is one saved state. `room_data` says whether the room had saved anything, `swap_due`
  // puts the run on its last level with h090 among its hats, and `started` is the one line the
  // fake room is expected to log.
  struct Case {
    const char* name;
    GameRoom room;
    bool room_data;
    bool swap_due;
    const char* shown;  // "hat", "hat swap", or the fake's first line
    const char* started;
  };
  const Case cases[] = {
      {"hat room anew", GameRoom::HAT_SELECT, false, false, "hat", ""},
      {"hat room continued", GameRoom::HAT_SELECT, true, false, "hat", ""},
      {"match started over", GameRoom::MATCH, true, false, "match", "match game_start"},
      {"shop anew", GameRoom::SHOP, false, false, "shop", "shop shop_new"},
      {"shop continued", GameRoom::SHOP, true, false, "shop", "shop shop_continue"},
      {"won round: the shop", GameRoom::MATCH_GAME_WON, false, false, "shop", "shop shop_new"},
      {"won last level with h090: the swap", GameRoom::MATCH_GAME_WON, false, true, "hat swap", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, since the checks below expect exactly one line.
    rooms_ = {};
    run_new();
    run().level = 3;
    if (c.swap_due) {
      run().level = run().cat->levels;
      run().hats.push_back(HatData::from_key("h090"));
    }
    run().room = c.room;
    engine::Json saved = engine::Json::object();
    if (c.room_data && c.room == GameRoom::HAT_SELECT) {
      // The seed 77 and the price 1234 are marks: finding them again in the room shows that the
      // saved offer was continued and not drawn anew.
      engine::RandomNumberGenerator rng;
      rng.set_seed(77);
      HatDataPtr offered = HatData::from_key("h005");
      offered->price = 1234;
      saved = hat_offer_room_data(rng, {offered}, false);
    } else if (c.room_data) {
      // Any key will do. That the data is not empty decides between shop_continue and shop_new,
      // while the match starts over in either case.
      saved["x"] = 1;
    }
    run().room_data = saved;
    Game& game = open();
    const std::string shown = c.shown;
    // True for "hat" and "hat swap" alike: rfind from position 0 tests the beginning of the text.
    if (shown.rfind("hat", 0) == 0) {
      ASSERT_NE(game.hat_select(), nullptr);
      EXPECT_EQ(game.hat_select()->hat_swap, shown == "hat swap");
      if (c.room_data) {
        ASSERT_EQ(game.hat_select()->hat_data_list.size(), 1u);
        EXPECT_EQ(game.hat_select()->hat_data_list[0]->price, 1234) << "the saved offer";
        EXPECT_EQ(game.hat_select()->rng.get_seed(), 77u);
      }
      EXPECT_TRUE(rooms_.lines.empty());
    } else {
      ASSERT_EQ(rooms_.lines.size(), 1u);
      EXPECT_EQ(rooms_.lines[0], c.started);
    }
    if (c.room == GameRoom::MATCH) {
      EXPECT_EQ(game.deck_deep_copy().size(), run().deck.size());
    }
    EXPECT_FLOAT_EQ(opacity_of(*game.room()), 1.0f) << "a resumed room shows at once";
    EXPECT_EQ(run().level, c.swap_due ? run().cat->levels : 3) << "resuming raises no level";
    // queue_free only marks the screen; the step removes it, so the next case opens on an empty
    // layer.
    game.queue_free();
    app_.step();
  }
}

TEST_F(GameTest, ACycleHatRoomMatchShopHatRoomWritesEachRoomToTheRunFile) {
  run_new();
  run().level = 1;
  Game& game = open();
  app_.step();  // the deferred save
  // The file stores the room as a number: 0 for the hat room, 1 for the match and 2 for the shop,
  // as the checks below follow it.
  EXPECT_EQ(file()["room"], 0);
  EXPECT_EQ(keys_of(file()["room_data"]), (Keys{"hat_data", "hat_swap", "rng_seed", "rng_state"}));
  EXPECT_EQ(file()["level"], 1);
  EXPECT_EQ(file()["room_data"]["hat_data"].size(), hat_room().hats.size());

  // Kept before the choice, because the tile that holds it is freed together with the hat room.
  const HatDataPtr chosen = hat_room().hats.front()->hat_data;
  choose_first_hat();
  EXPECT_EQ(game.hat_select(), nullptr) << "the hat room was freed";
  match_room();
  EXPECT_EQ(rooms_.lines, (Keys{"match game_start"}));
  EXPECT_EQ(file()["room"], 1);
  // The match starts with empty room data, so the hat offer does not linger in the file.
  EXPECT_EQ(file()["room_data"], engine::Json::object());
  EXPECT_EQ(file()["level"], 1);
  EXPECT_EQ(file()["hat_goal"]["key"], chosen->key);
  EXPECT_EQ(file()["hat_cost"], chosen->price);
  EXPECT_EQ(game.deck_deep_copy().size(), 2u);
  EXPECT_NE(game.deck_deep_copy()[0], run().deck[0]) << "copies, not the deck's cards";

  // Put on the run's own card, not on the match's copy, to show that the end of the match clears
  // it there. That happens inside win(), before any fade.
  run().deck[0]->sources_bonus.add("h001", 3);
  match_room().win();
  EXPECT_TRUE(run().deck[0]->sources_bonus.empty()) << "bonus sources end with the match";
  fades();
  shop();
  EXPECT_EQ(file()["room"], 2);
  EXPECT_EQ(keys_of(file()["room_data"]), (Keys{"visit_level"}));
  EXPECT_EQ(file()["level"], 1);
  // Winning appended the goal hat, so the last one in the file is the hat chosen above.
  EXPECT_EQ(file()["hats"].back()["key"], chosen->key);

  shop().exit();
  fades();
  hat_room();
  app_.step();
  // The level rises on the way from the shop to the next hat room; at the shop it was still 1.
  EXPECT_EQ(run().level, 2);
  EXPECT_EQ(file()["room"], 0);
  EXPECT_EQ(file()["level"], 2);
  EXPECT_EQ(keys_of(file()["room_data"]), (Keys{"hat_data", "hat_swap", "rng_seed", "rng_state"}));
  EXPECT_FLOAT_EQ(opacity_of(*game.room()), 1.0f);
}

TEST_F(GameTest, ARoomsEndIsTakenOnceAndFadesRunOutThenIn) {
  // Room 2 is the shop, so the screen opens there on level 4.
  run_from_file([](engine::Json& saved) {
    saved["room"] = 2;
    saved["level"] = 4;
  });
  Game& game = open();
  FakeShop& first = shop();
  first.exit();
  first.exit();  // a double press while the shop fades out
  // Half a fade: the shop must be partly transparent, neither untouched nor gone.
  app_.step(Game::kFadeSeconds / 2);
  EXPECT_GT(opacity_of(first), 0.0f);
  EXPECT_LT(opacity_of(first), 1.0f);
  EXPECT_EQ(game.hat_select(), nullptr) << "the next room waits for the fade-out";
  // Just past the end of the fade-out. The hat room exists now but has had almost no time to fade
  // in. `first` must not be used from here on.
  app_.step(Game::kFadeSeconds / 2 + 0.01);
  ASSERT_NE(game.hat_select(), nullptr);
  EXPECT_LT(opacity_of(*game.hat_select()), 0.1f) << "the next room fades in from 0";
  app_.run(Game::kFadeSeconds + 0.1);
  EXPECT_FLOAT_EQ(opacity_of(*game.hat_select()), 1.0f);
  // From 4 to 5. Had the second exit counted, the level would have risen twice.
  EXPECT_EQ(run().level, 5) << "one Exit, one level";
}

TEST_F(GameTest, TheLastLevelWithTheSwapHatLeadsToTheSwapRoomThenTheShop) {
  run_new();
  run().level = run().cat->levels;
  run().room = GameRoom::MATCH;
  // The goal is set by hand because the run enters the match directly. Winning then adds h090 to
  // the hats on the last level, which is what calls for the swap.
  run().hat_goal = HatData::from_key("h090");
  run().hat_cost = 10;
  // No goal cards, so the win changes the hats only.
  run().hat_goal_cards.clear();
  Game& game = open();
  match_room().win();
  fades();
  HatSelect& swap_room = hat_room();
  EXPECT_TRUE(swap_room.hat_swap);
  EXPECT_EQ(run().level, run().cat->levels) << "the swap room raises no level";
  ASSERT_FALSE(swap_room.hats.empty());
  EXPECT_FALSE(swap_room.hats[0]->parts().price->is_visible()) << "a swap shows no prices";
  const HatDataPtr chosen = swap_room.hats[0]->hat_data;
  swap_room.hat_selected(*swap_room.hats[0]);
  // Checked before any time passes: the exchange is made by the choice itself and not by the end
  // of the room.
  EXPECT_EQ(run().hats.back(), chosen) << "h090 made way at once";
  EXPECT_EQ(std::count_if(run().hats.begin(), run().hats.end(),
                          [](const HatDataPtr& hat) { return hat->key == "h090"; }),
            0);
  app_.run(HatSelect::kCompleteDelay + 2 * Game::kFadeSeconds + 0.1);
  shop();
  // The swap room leads to the shop, so no match may have been made in between.
  EXPECT_EQ(game.match_game(), nullptr);
  shop().exit();
  fades();
  EXPECT_EQ(run().level, run().cat->levels + 1) << "endless play goes on";
  // The level is past the last one and h090 is gone, so the ordinary hat room follows.
  EXPECT_FALSE(hat_room().hat_swap);
}

TEST_F(GameTest, ALostRoundLeadsToTheMenuWithTheFileDeletedAndContinueDisabled) {
  run_new();
  run().room = GameRoom::MATCH;
  open();
  // The fake match room saves when it starts, so there is a file for the loss to delete.
  ASSERT_TRUE(file_exists());
  match_room().lose();
  EXPECT_FALSE(file_exists());
  app_.run(1.5);
  // The menu has to be the first child of the layer, which means that the run screen no longer
  // stands before it.
  auto* menu = dynamic_cast<MainMenu*>(app().stage().screens().get_child(0));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->parts().continue_button->is_disabled());
  EXPECT_FALSE(file_exists()) << "nothing writes the lost run again";
}

TEST_F(GameTest, WithoutRoomMakersTheRunScreenLogsAndStaysInTheHatRoom) {
  run_new();
  Game& game = open(false);
  HatSelect* room = &hat_room();
  room->hat_selected(*room->hats.front());
  // The same wait as in choose_first_hat(), long enough for a match room to have appeared if there
  // were a maker for it.
  app_.run(HatSelect::kCompleteDelay + 2 * Game::kFadeSeconds + 0.1);
  EXPECT_TRUE(app_.logged_line("[game] match room not available"));
  EXPECT_EQ(game.room(), room);
  // The room must not be left faded out when nothing can take its place.
  EXPECT_FLOAT_EQ(opacity_of(*room), 1.0f);
}

TEST_F(GameTest, AnEmptyPoolOffersAContinueThatEndsTheRoomWithoutAGoal) {
  // No unlocked hats leave the pool empty, and the goal h001 is left over from an earlier round,
  // to show that the room clears it.
  run_from_file([](engine::Json& saved) {
    saved["level"] = 3;
    saved["hat_unlocks"] = engine::Json::array();
    saved["hat_goal"] = engine::Json::object({{"key", "h001"}, {"price", 9}});  // the last one's
  });
  const std::size_t hats_before = run().hats.size();
  Game& game = open();
  EXPECT_TRUE(app_.logged_line("[hat_select] hat pool is empty"));
  HatSelect& room = hat_room();
  EXPECT_TRUE(room.hats.empty());
  ASSERT_TRUE(room.parts().continue_button->is_visible());
  room.parts().continue_button->pressed.emit();
  // The button ends the room without kCompleteDelay, so the two fades are wait enough.
  fades();
  match_room();
  // Neither the old goal nor its price of 9 may reach the match.
  EXPECT_EQ(run().hat_goal, nullptr);
  EXPECT_EQ(run().hat_cost, 0);
  EXPECT_NE(game.match_game(), nullptr);

  // A round won without a goal hat adds none and goes on to the shop.
  match_room().win();
  fades();
  shop();
  EXPECT_EQ(run().hats.size(), hats_before);
  // A hat still falling onto the stack is kept in a second list, so both are added up.
  EXPECT_EQ(game.parts().hat_stack->hats.size() + game.parts().hat_stack->hats_dropping.size(),
            hats_before);
}

TEST_F(GameTest, AContinuedOfferWithNoKnownHatGetsTheContinueButtonToo) {
  run_from_file([](engine::Json& saved) {
    saved["room"] = 0;
    // The offer names only a hat that does not exist, so the list ends up empty although data was
    // saved. The seed lies above the signed 64-bit range, which shows that it is read as an
    // unsigned number.
    saved["room_data"] = engine::Json::parse(
        R"({"rng_seed": 18446744073709551557, "rng_state": 5, "hat_data": [{"key": "h404"}]})");
  });
  open();
  HatSelect& room = hat_room();
  EXPECT_TRUE(room.hats.empty());
  EXPECT_TRUE(room.parts().continue_button->is_visible());
  EXPECT_EQ(room.rng.get_seed(), 18446744073709551557ull);
}

TEST_F(GameTest, TheDeckViewerShowsTheMatchsCopyAndAFreedViewerIsNeverTouched) {
  run_new();
  run().room = GameRoom::MATCH;
  // Taken back from the fixture's setup, so that opening the viewer has a hint to mark as done.
  app().player_settings().tutorials.erase("deck_hint");
  Game& game = open();
  game.deck_viewer_open();
  EXPECT_TRUE(app().player_settings().tutorials["deck_hint"]);
  DeckViewer* viewer = game.deck_viewer();
  ASSERT_NE(viewer, nullptr);
  ASSERT_EQ(viewer->cards.size(), 2u);
  // During a match the viewer shows the very cards of the copy, compared by pointer and not by
  // value.
  EXPECT_EQ(viewer->cards[0].get()->card_data(), game.deck_deep_copy()[0]);
  game.deck_viewer_open();
  EXPECT_EQ(game.deck_viewer(), viewer) << "no second viewer";

  engine::MouseButtonEvent right_click;  // the viewer's own way out: freed on the release
  right_click.button = engine::MOUSE_BUTTON_RIGHT;
  viewer->input(engine::InputEvent(right_click));
  // The viewer frees itself without telling the test; after a frame the screen must report null
  // and not the old pointer.
  app_.step();
  EXPECT_EQ(game.deck_viewer(), nullptr);
  game.deck_viewer_open();
  ASSERT_NE(game.deck_viewer(), nullptr) << "the deck button opens a new one";
  game.deck_viewer()->close();
  app_.step();
  // The match ends with no viewer open, after one had been opened and closed.
  match_room().win();  // the room change closes nothing that is gone
  fades();
  game.deck_viewer_open();
  ASSERT_NE(game.deck_viewer(), nullptr);
  EXPECT_EQ(game.deck_viewer()->cards[0].get()->card_data(), run().deck[0])
      << "outside the match: the deck itself";
  shop().exit();
  fades();
  EXPECT_EQ(game.deck_viewer(), nullptr) << "a new room closes the open viewer";
}

TEST_F(GameTest, TheDeckHintRisesAfterARefreshUntilTheViewerWasOpened) {
  app().player_settings().tutorials.erase("deck_hint");
  run_new();
  Game& game = open();
  // Hints are counted as children of the effects layer, read anew at each call.
  auto hints = [&] { return game.parts().fx_layer->get_child_count(); };
  // 0.8 s is short of the delay of 1.0 s and the further 0.4 s passes it, so the hint must appear
  // between the two checks.
  app_.run(0.8);
  EXPECT_EQ(hints(), 0);
  app_.run(0.4);
  EXPECT_EQ(hints(), 1) << "one hint, 1.0 s after the start's refreshes";
  game.deck_viewer_open();
  // A refresh is what starts the delay, so without the opened viewer this one could bring a second
  // hint. 4.5 s leave time for that and for the first hint to go.
  game.run_info_update();
  app_.run(4.5);
  EXPECT_EQ(hints(), 0) << "the hint freed itself, and no new one comes";
}

TEST_F(GameTest, TheInfoBarShowsHatsSnacksDifficultyAndTheDeckCount) {
  run_new();
  // Starts the run again at difficulty 2, which undoes the deck cut by run_new(), hence the resize
  // to 3 below.
  run().game_new("orange", 2);
  run().deck.resize(3);
  run().cat_snacks = 12345;
  Game& game = open();
  EXPECT_TRUE(game.parts().info_difficulty->is_visible());
  // The leading space keeps a figure that merely ends in 2, such as 12, from matching.
  EXPECT_NE(game.parts().info_difficulty->get_text().find(" 2"), std::string::npos);
  EXPECT_NE(game.parts().info_snacks->get_text().find(RichText::number_format(12345)),
            std::string::npos);
  EXPECT_NE(game.parts().info_hats->get_text().find(" " + std::to_string(run().hats.size())),
            std::string::npos);
  EXPECT_NE(game.parts().deck_count->get_text().find(" 3"), std::string::npos);
  EXPECT_EQ(game.parts().deck_button->get_custom_minimum_size(),
            game.parts().deck_count->get_size());
}

TEST_F(GameTest, TheRebuildMakesTheCurrentRoomAnewAndTheFocusPassesBetweenStackAndMatch) {
  run_new();
  Game& game = open();
  HatSelect* first = game.hat_select();
  // A copy, taken before the rebuild can touch the run's data.
  const engine::Json offer = run().room_data;
  game.room_rebuild();
  // Gives the old room a frame to go and the new one its tiles.
  app_.step();
  ASSERT_NE(game.hat_select(), nullptr);
  EXPECT_NE(game.hat_select(), first);
  EXPECT_EQ(run().room_data, offer) << "the saved offer, continued";
  EXPECT_EQ(game.hat_select()->hats.size(), offer["hat_data"].size());

  choose_first_hat();
  // The focus leaving the hat stack has to arrive in the match room, which the fake records.
  game.parts().hat_stack->focus_give.emit("ui_right");
  EXPECT_EQ(rooms_.lines.back(), "match focus_take");
  game.room_rebuild();
  // One room from the choice and one from the rebuild; the new one starts over instead of
  // continuing.
  EXPECT_EQ(rooms_.match_rooms_made, 2);
  EXPECT_EQ(rooms_.lines.back(), "match game_start");
}

TEST_F(GameTest, AShakeDuringAShakeStartsFromTheRestPositionAndEndsThere) {
  run_new();
  Game& game = open();
  engine::Control& inner = *game.parts().game_inner;
  const engine::Vec2 rest = inner.get_position();
  game.screen_shake(40.0, 0.25, 1.0 / 30.0);
  app_.step(0.05);
  // Begun 0.05 s into a shake of 0.25 s, while the screen may be displaced. If the second shake
  // took that place as its origin, the screen would stay shifted after it ended.
  game.screen_shake();
  EXPECT_EQ(inner.get_position(), rest);
  app_.run(0.5);
  EXPECT_EQ(inner.get_position(), rest);
}

// A Steam client that only keeps the rich presence it is given.
class PresenceSteam : public SteamClient {
 public:
  // Holds a reference, so the list must outlive the client.
  explicit PresenceSteam(std::vector<std::string>& shown) : shown_(shown) {}
  bool init() override { return true; }
  std::uint64_t user_id() const override { return 42; }
  bool is_steam_deck() const override { return false; }
  void run_callbacks() override {}
  void set_rich_presence(const std::string& key, const std::string& text) override {
    shown_.push_back(key + "=" + text);
  }
  void set_achievement(const std::string&) override {}

 private:
  std::vector<std::string>& shown_;
};

TEST(GameRichPresence, EveryMatchRoomStartSaysHowManyHatsOfTheLevelsAreStacked) {
  // Declared before the app, and therefore destroyed after the client that writes to it.
  std::vector<std::string> shown;
  MenuApp app({}, [&shown] { return std::make_unique<PresenceSteam>(shown); });
  app.step(0.0);
  PlayerRun& run = app.context().player_run();
  run.game_new("orange");
  // One hat more than a new run has, so the count differs from the starting one.
  run.hats.push_back(HatData::from_key("h005"));
  run.room = GameRoom::MATCH;
  FakeRoomLog rooms;
  app.context().stage().screens().add_child(std::make_unique<Game>(
      app.context().stage(), game_services(app.context(), fake_room_makers(run, rooms))));
  app.step(0.0);
  const std::string expected = "steam_display=Stacking " + std::to_string(run.hats.size()) + "/" +
                               std::to_string(run.cat->levels) + " Hats";
  // The whole list is compared: a single start of a match room sets the presence exactly once.
  EXPECT_EQ(shown, (std::vector<std::string>{expected}));
}

}  // namespace
