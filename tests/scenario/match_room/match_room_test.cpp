// The match room on a headless stage with the game's services, driven like a player on a
// virtual clock: presses reaching the rules, matches flying into the row, a whole round to
// the panel and its buttons, the tutorials, focus, the developer's keys, and a census of the
// texts and sounds the room and its views use.
#include "screens/match_room/match_room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "media/input/input_ext.h"
#include "rules/content/hat_data.h"
#include "rules/settings/player_settings.h"
#include "screens/tutorial/tutorial.h"
#include "support/match_room_driver.h"
#include "support/stage_app.h"
#include "views/cards/card.h"
#include "views/cards/card_layout.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"
#include "views/match/multi_bar.h"
#include "views/match/round_complete.h"
#include "views/motion/opacity_tween.h"
#include "views/widgets/button_ext.h"

namespace {

// Plays rounds of the match game through a driver that sets the deck, presses cards and steps
// frames, then compares the rules' state with what the room's views show. The fixture gives a deck
// of two pairs and a goal of 1; tests that want others replace them before driver_.start(). After
// that a test presses cards or feeds input events to the room, lets time pass and reads views,
// signals and focus. driver_ is built on app_'s context, so app_ has to be declared before it.
class MatchRoomTest : public ::testing::Test {
 protected:
  // With tutorials marked as seen a round runs without stopping; the tutorial tests pass false to
  // get the first-turn tutorial.
  explicit MatchRoomTest(bool tutorials_seen = true) : driver_(app_.context(), tutorials_seen) {
    driver_.deck_set({"c001", "c001", "c002", "c002"});
    driver_.goal_set("h001", 1);
  }
  MatchRoom& room() { return driver_.room(); }
  MatchGame& game() { return driver_.game(); }

  StageApp app_;
  MatchRoomDriver driver_;
};

TEST_F(MatchRoomTest, APressOnACardViewTurnsTheCardOver) {
  driver_.start();
  const CardDataPtr card = driver_.face_down("c001");
  ASSERT_NE(card, nullptr);
  Card* view = room().card_view(*card);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->is_visible());
  // Emits the view's own signal, so the path from the view through the room to the rules is tested
  // without any pointer picking.
  view->pressed.emit(*view);
  driver_.settle();
  EXPECT_TRUE(card->revealed);
  EXPECT_EQ(game().flips, 1);
}

TEST_F(MatchRoomTest, AMatchFliesIntoItsViewInTheRow) {
  driver_.start();
  // Looked up before the match, while the card still lies face down and can be found by its key.
  const CardDataPtr first = driver_.face_down("c002");
  driver_.match("c002");
  ASSERT_EQ(room().match_views().size(), 1u);
  const MatchView& view = *room().match_views()[0];
  // The match view holds the very Card view that showed this card on the board, not a new one made
  // for the row.
  EXPECT_EQ(view.card_1, room().card_view(*first));
  ASSERT_NE(view.card_2, nullptr);
  EXPECT_EQ(view.money_shown(), 4);
  EXPECT_EQ(room().parts().match_row->views().size(), 1u);
}

TEST_F(MatchRoomTest, AClickOnTheBackgroundTurnsTheLastTurnsCardsBack) {
  driver_.start();
  driver_.press("c001");
  driver_.press("c002");  // a mismatch ends the turn, both stay face up
  ASSERT_EQ(game().cards_to_flip_back.size(), 2u);
  engine::MouseButtonEvent click;
  click.pressed = true;
  // The event goes straight to the room's handler, and the cards to turn back are gone from the
  // list by the time it returns.
  room().gui_input(click);
  EXPECT_TRUE(game().cards_to_flip_back.empty());
}

TEST_F(MatchRoomTest, AWonRoundEndsOnThePanelWhoseContinueEndsTheRoom) {
  // The signals write to one list, so the test checks their order as well as their number.
  std::vector<std::string> journal;
  room().animation_hat_add.connect([&](HatData& hat) { journal.push_back("hat " + hat.key); });
  room().run_info_update.connect([&] { journal.push_back("run info"); });
  room().match_game_ended.connect([&] { journal.push_back("ended"); });
  int shakes = 0;
  room().screen_shake.connect([&](double, double, double) { ++shakes; });
  driver_.start();
  driver_.match("c001");
  driver_.match("c002");
  driver_.step(4.0);  // the end check, the scoring, the panel comes up
  RoundComplete& panel = *room().parts().round_complete;
  EXPECT_TRUE(panel.is_visible());
  EXPECT_TRUE(panel.victory);
  driver_.step(10.0);
  EXPECT_GT(shakes, 0);
  // The list holds no "ended" yet: the room waits on the panel until Continue is pressed, however
  // long the clock runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"hat h001", "run info"}));
  EXPECT_GT(opacity_of(*panel.parts().continue_button), 0.95f);
  panel.on_continue_pressed();
  EXPECT_EQ(journal.back(), "ended");
}

TEST_F(MatchRoomTest, TheLastMatchStillFlyingWhenTheBoardFallsLandsInItsView) {
  driver_.start();
  driver_.match("c001");
  driver_.press("c002");
  driver_.press("c002");  // the board is empty: the round ends while the pair flies
  driver_.step(4.0);
  ASSERT_EQ(room().match_views().size(), 2u);
  const MatchView& last = *room().match_views()[1];
  ASSERT_NE(last.card_1, nullptr);
  for (const Card* card : {last.card_1, last.card_2}) {
    // Landing means the card has become a descendant of the match view, is fully opaque and has
    // come to rest at its place.
    EXPECT_TRUE(last.is_ancestor_of(card));
    EXPECT_GT(opacity_of(*card), 0.99f);
    // A position of minus half the card's height puts the card's middle on its parent's origin.
    EXPECT_NEAR(card->get_position().y, -CardLayout::kSize.y * 0.5f, 0.5f);
  }
}

TEST_F(MatchRoomTest, ALostRoundOffersOnlyTheWayBackToTheMainMenu) {
  // Replaces the fixture's goal of 1 with one that two matches cannot reach, so clearing the board
  // still loses the round.
  driver_.goal_set("h001", 100000);
  int back = 0;
  room().back_to_main_menu.connect([&] { ++back; });
  driver_.start();
  driver_.match("c001");
  driver_.match("c002");
  // The same 14 s that the won round takes in two parts, 4 s for the panel to come up and 10 s for
  // its contents.
  driver_.step(14.0);
  RoundComplete& panel = *room().parts().round_complete;
  EXPECT_FALSE(panel.victory);
  EXPECT_FALSE(panel.parts().continue_button->is_visible());
  panel.on_main_menu_pressed();
  EXPECT_EQ(back, 1);
}

TEST_F(MatchRoomTest, ScoreTicksInOneFrameAllReachThePanel) {
  driver_.start();
  driver_.match("c001");
  MatchData& match = *game().matches[0];
  RoundComplete& panel = *room().parts().round_complete;
  // Taken as a baseline, so only what the ticks add is measured.
  const Money before = panel.money_display;
  // No frame passes between the ticks, so a panel that kept just the latest tick of a frame would
  // fall short. With a match worth 4, all 300 together must add 1200.
  for (int tick = 0; tick < 300; ++tick) room().score_tick(match, tick, 0.001);
  EXPECT_EQ(panel.money_display, before + 300 * match.money);
}

// The control that holds the focus on the room's stage, or null.
const engine::Control* focus_owner(MatchRoom& room) {
  return room.get_viewport() ? room.get_viewport()->get_focus_owner() : nullptr;
}

TEST_F(MatchRoomTest, TheBoardPassesTheFocusLeftAndMovesItWithTheDirections) {
  driver_.start();
  std::vector<std::string> given;
  room().focus_give.connect([&](const std::string& action) { given.push_back(action); });
  room().focus_take();
  EXPECT_TRUE(game().focus.board_focusing);
  room().input(engine::ActionEvent{"ui_right", true});
  room().input(engine::ActionEvent{"ui_down", true});
  // From position 0, right leads to 1 and down adds a row of four, which gives 5.
  EXPECT_EQ(game().focus.board_focus_i, 5);
  // The card at the position holds the focus; an empty slot lights up and holds none.
  const CardDataPtr& card = game().board[5];
  EXPECT_EQ(focus_owner(room()), card ? room().card_view(*card) : nullptr);
  // From 5 to 4, the first column, so the focus is still on the board. The next left has nowhere
  // to go and is handed on by name through focus_give.
  room().input(engine::ActionEvent{"ui_left", true});
  EXPECT_TRUE(given.empty());
  room().input(engine::ActionEvent{"ui_left", true});
  EXPECT_EQ(given, std::vector<std::string>{"ui_left"});
  EXPECT_FALSE(game().focus.board_focusing);
  EXPECT_EQ(focus_owner(room()), nullptr);  // let go for the hat stack
  // Leaving focus mode forgets where the focus stood.
  room().focus_take();
  // Moves the focus again before leaving, so that the zero below comes from the reset.
  room().input(engine::ActionEvent{"ui_right", true});
  app_.context().input_ext().input_device_changed.emit();
  EXPECT_FALSE(game().focus.board_focusing);
  EXPECT_EQ(game().focus.board_focus_i, 0);
}

TEST_F(MatchRoomTest, UpFromTheTopRowGoesToTheMatchRowAndDownComesBack) {
  driver_.start();
  driver_.match("c001");
  room().focus_take();
  // Position 0 is in the top row, so up leaves the board at once and lands on the only match.
  room().input(engine::ActionEvent{"ui_up", true});
  EXPECT_TRUE(game().focus.match_row_focusing);
  EXPECT_TRUE(room().match_views()[0]->hovering);
  EXPECT_EQ(focus_owner(room()), nullptr);  // no board card keeps it: accept would turn it
  room().input(engine::ActionEvent{"ui_down", true});
  EXPECT_TRUE(game().focus.board_focusing);
  EXPECT_FALSE(room().match_views()[0]->hovering);
}

TEST_F(MatchRoomTest, TheFocusScrollsTheMatchRowToAViewOutOfSight) {
  // Twelve equal cards make six pairs. Five are matched below, so a pair stays on the board and
  // the round does not end.
  driver_.deck_set(std::vector<std::string>(12, "c001"));
  driver_.run().turns = 20;
  driver_.start();
  for (int k = 0; k < 5; ++k) driver_.match("c001");
  const MatchRow& row = *room().parts().match_row;
  ASSERT_EQ(room().match_views().size(), 5u);
  // With five matches and the last at the right edge, indexes 1 to 4 are in sight and only 0 is
  // hidden.
  ASSERT_EQ(row.scroll_leftmost_i, 1);  // the last match is the rightmost visible
  room().focus_take();
  room().input(engine::ActionEvent{"ui_up", true});  // from position 0: the leftmost visible
  EXPECT_EQ(game().focus.match_row_focus_i, 1);
  room().input(engine::ActionEvent{"ui_left", true});
  // Moving from 1 to 0 leaves the visible part, so the row scrolls by one to follow the focus.
  EXPECT_EQ(row.scroll_leftmost_i, 0);
  EXPECT_TRUE(room().match_views()[0]->hovering);
  EXPECT_FALSE(room().match_views()[1]->hovering);
  // Four steps go from 0 to 4. The row then shows 1 to 4 again, having scrolled just far enough
  // for the last view to be seen.
  for (int k = 0; k < 4; ++k) room().input(engine::ActionEvent{"ui_right", true});
  EXPECT_EQ(game().focus.match_row_focus_i, 4);
  EXPECT_EQ(row.scroll_leftmost_i, 1);
  EXPECT_TRUE(room().match_views()[4]->hovering);
  EXPECT_FALSE(room().match_views()[0]->hovering);
}

TEST_F(MatchRoomTest, TheDevelopersKeysWorkOnlyWhereTheyAreSwitchedOn) {
  for (const bool on : {false, true}) {
    // Each setting gets its own app and driver, so cards and hats added in one pass cannot be
    // counted in the other.
    StageApp app;
    MatchRoomDriver driver(app.context());
    driver.deck_set({"c001", "c001", "c002", "c002"});
    driver.editor_keys = on;
    driver.start();
    std::vector<std::string> hats;
    driver.room().animation_hat_add.connect([&](HatData& hat) { hats.push_back(hat.key); });
    // Sizes are taken after the start and before the keys, so the differences come from the key
    // presses.
    const std::size_t deck = driver.run().deck.size();
    const std::size_t run_hats = driver.run().hats.size();
    for (const engine::Keycode key : {engine::KEY_7, engine::KEY_8}) {
      engine::KeyEvent press;
      press.keycode = key;
      press.pressed = true;
      driver.room().unhandled_input(press);
    }
    driver.settle();
    int grapes = 0;
    // A slot on the board may be empty, so the pointer is tested before the key; each hit adds
    // one.
    for (const CardDataPtr& card : driver.game().board) grapes += card && card->key == "c004";
    // Switched on, the two keys together add two cards to the deck and the board and one hat to
    // the run. Switched off, nothing changes.
    EXPECT_EQ(driver.run().deck.size(), deck + (on ? 2 : 0)) << on;
    EXPECT_EQ(grapes, on ? 2 : 0) << on;
    EXPECT_EQ(driver.run().hats.size(), run_hats + (on ? 1 : 0)) << on;
    EXPECT_EQ(hats.size(), on ? 1u : 0u) << on;
  }
}

// The rain cloud's match brings its rain in from silence; a second rain goes on as it is.
TEST_F(MatchRoomTest, TheRainCloudsMatchFadesTheRainIn) {
  driver_.deck_set({"c072", "c072", "c001", "c001"});
  driver_.start();
  const engine::AudioPlayer& rain = *room().sound("SoundRain");
  driver_.press("c072");
  const CardDataPtr second = driver_.face_down("c072");
  // The second card is pressed directly on the rules, so the test can step single frames and catch
  // the one in which the rain starts.
  game().card_pressed(*second);
  // The limit of 600 frames keeps a sound that never starts from hanging the test; the assertion
  // after the loop reports it.
  for (int i = 0; i < 600 && !rain.is_playing(); ++i) driver_.frame();
  ASSERT_TRUE(rain.is_playing());
  EXPECT_LT(rain.get_volume_db(), -20.0f);
  // Halfway in, the volume must lie strictly between the quiet start and full level, which rules
  // out a sudden jump.
  driver_.step(0.5);
  EXPECT_GT(rain.get_volume_db(), -20.0f);
  EXPECT_LT(rain.get_volume_db(), -1.0f);
  // 0.5 + 0.6 = 1.1 s after the rain was first heard, and the fade is over.
  driver_.step(0.6);
  EXPECT_NEAR(rain.get_volume_db(), 0.0f, 1e-3);
  // A fade that began again would drop the volume at once, and the single frame below would show
  // it.
  room().sound_fade_in("SoundRain", 1.0);
  driver_.frame();
  EXPECT_NEAR(rain.get_volume_db(), 0.0f, 1e-3);
}

class MatchRoomTutorialTest : public MatchRoomTest {
 protected:
  MatchRoomTutorialTest() : MatchRoomTest(false) {}
};

TEST_F(MatchRoomTutorialTest, TheFirstTurnOpensTheTutorialAndClosingItLetsTheRoundGoOn) {
  room().game_start();
  driver_.step(5.0);  // the deal, then the first turn
  Tutorial* tutorial = room().tutorial();
  ASSERT_NE(tutorial, nullptr);
  // The open tutorial keeps the game busy, so the round waits until it is closed.
  EXPECT_TRUE(game().busy());
  EXPECT_EQ(room().parts().multi_bar->get_z_index(), 101);  // the first slide raises the bar
  // Two presses, each given time for its animation, take the tutorial through to its end.
  for (int slide = 0; slide < 2; ++slide) {
    tutorial->button_pressed();
    driver_.step(1.5);
  }
  driver_.step(1.0);
  EXPECT_EQ(room().tutorial(), nullptr);
  EXPECT_FALSE(game().busy());
  // Closing the tutorial records it under this name in the player's settings.
  EXPECT_TRUE(app_.context().player_settings().tutorials["match_game"]);
  EXPECT_EQ(room().parts().multi_bar->get_z_index(), 0);
}

// Every text the room and its views write has its English text, and every sound they play
// has its file.
TEST_F(MatchRoomTest, EveryTextAndSoundTheRoomUsesExists) {
  for (const char* key : {"MULTI_BAR",
                          "MULTI_BAR_TITLE",
                          "MULTI_BAR_INCREASE",
                          "MULTI_BAR_SOURCE",
                          "MATCH_MODIFIERS",
                          "TOOLTIP_SOURCE_MULTI",
                          "TOOLTIP_SOURCE_PAYOUT_MONEY",
                          "TOOLTIP_SOURCE_BONUS_MONEY",
                          "ROUND_COMPLETE",
                          "RUN_VICTORY",
                          "GAME_OVER",
                          "CONTINUE_IN_ENDLESS",
                          "CONTINUE",
                          "MAIN_MENU",
                          "ROUND_COMPLETE_MONEY",
                          "ROUND_COMPLETE_BEST_MATCH",
                          "ROUND_COMPLETE_TURNS",
                          "ROUND_COMPLETE_MATCHES",
                          "RUN_TOTAL_HATS",
                          "RUN_TOTAL_MONEY",
                          "RUN_TOTAL_MATCHES",
                          "RUN_BEST_MATCH",
                          "GAME_TURNS",
                          "GAME_TURNS_INCREASE",
                          "TUTORIAL_MATCH_GAME_1",
                          "TUTORIAL_MATCH_GAME_2",
                          "TUTORIAL_MATCH_GAME_3",
                          "TUTORIAL_ROUND_COMPLETE",
                          "TUTORIAL_BUTTON_2",
                          "TUTORIAL_BUTTON_3",
                          "TUTORIAL_BUTTON_8",
                          "TUTORIAL_BUTTON_9"}) {
    // A key without a text comes back unchanged from tr, so a result that differs from the key
    // shows there is an entry.
    EXPECT_NE(engine::translation_server().tr(key), key) << key;
  }
  driver_.start();
  // A match view exists only once a match has been made, and the view's three sounds are read from
  // it below.
  driver_.match("c001");
  // Collects name and player first, so one loop checks them all and a failure says which sound it
  // was.
  std::vector<std::pair<std::string, const engine::AudioPlayer*>> sounds;
  for (const char* name : {"SoundDealCard", "SoundIdentify", "SoundIgnite", "SoundMatch",
                           "SoundCoin", "SoundMilk", "SoundDog", "SoundGoat", "SoundRain",
                           "SoundChest", "SoundTombstone", "SoundEmerald", "SoundArmor"})
    sounds.emplace_back(name, room().sound(name));
  const MatchView& view = *room().match_views()[0];
  sounds.emplace_back("view expand", &view.sound_expand());
  sounds.emplace_back("view collapse", &view.sound_collapse());
  sounds.emplace_back("view coin", &view.sound_coin());
  sounds.emplace_back("bar tick", &room().parts().multi_bar->sound_xp());
  const RoundComplete& panel = *room().parts().round_complete;
  // These five share the label "panel"; the stream printed with a failure helps tell them apart.
  for (const engine::AudioPlayer* player :
       {&panel.sound_countdown(), &panel.sound_woosh(), &panel.sound_run_win(),
        &panel.sound_victory(), &panel.sound_defeat()})
    sounds.emplace_back("panel", player);
  for (const auto& [name, player] : sounds) {
    // Stops the test on null because the next line reads through the pointer. A missing stream
    // only fails that one entry, and the rest are still checked.
    ASSERT_NE(player, nullptr) << name;
    EXPECT_TRUE(player->has_stream()) << name << " " << player->get_stream();
  }
}

}  // namespace
