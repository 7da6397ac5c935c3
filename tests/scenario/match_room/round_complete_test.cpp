// The end-of-round panel on a headless stage, on a virtual clock of 1/60 s frames: the three
// outcomes, the timed count after the scoring, presses before the buttons have faded in, and
// amounts too large for 32 bits.
#include "views/match/round_complete.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"
#include "support/stage_app.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test fills panel_ through scored() or by hand, then moves the virtual clock and reads the
// labels, shares and counters. The three signals are only recorded here, so a test can tell
// whether and when they fired.
class RoundCompleteTest : public ::testing::Test {
 protected:
  // The run is started before the panel is built, since the panel is handed the address of
  // player_run(). The closing frame() lets the panel live one frame on the stage before a test
  // touches it.
  RoundCompleteTest() {
    AppContext& app = app_.context();
    app.player_run().game_new("orange");
    panel_ = app.stage().screens().add_child(std::make_unique<RoundComplete>(RoundCompleteServices{
        app.stage(), app.audio_server(), app.input_ext(), &app.background(), &app.player_run()}));
    panel_->animate_hat.connect([this](HatData& hat) {
      hat_flown_ = &hat;
      // now_ moves on after the step has returned, so this records the start of the frame in which
      // the signal came. A hat sent in the step from 2.700 s to 2.717 s is noted at 2.700 s.
      hat_at_ = now_;
    });
    panel_->continue_pressed.connect([this] { ++continues_; });
    panel_->main_menu_pressed.connect([this] { ++main_menus_; });
    frame();
  }
  void frame() {
    app_.context().scene_tree().step(FRAME);
    now_ += FRAME;
  }
  // Runs whole frames up to an absolute time, not for a duration; a time already passed runs none.
  // The 1e-9 keeps rounding in the repeated addition of 1/60 from adding a frame: 0.2 s is 12
  // frames, not 13.
  void run_until(double t) {
    while (now_ < t - 1e-9) frame();
  }
  // The panel filled for an outcome and its count started at `now_` 0.
  void scored(bool victory, bool run_victory, Money after_matches, Money end) {
    // Clears what an earlier call left, as a test may score the same panel several times.
    panel_->reset();
    panel_->victory = victory;
    panel_->run_victory = run_victory;
    // The price fits the amounts the tests pass in: 1500 less 1200 leaves 300, and 700 less 1200
    // leaves -500.
    panel_->hat_cost = 1200;
    panel_->hat_data = HatData::from_key("h001");
    panel_->money_start = 10;
    panel_->money_after_matches = after_matches;
    panel_->money_end = end;
    panel_->snacks_start = 40;
    panel_->snacks_end = 70;
    panel_->text_setup();
    panel_->animate();
    // Zeroed right before the count starts, with no frame in between, so the times given to
    // run_until() are seconds since scoring_complete().
    now_ = 0.0;
    panel_->scoring_complete();
  }
  const std::string& money_text() const { return panel_->parts().money_text->get_text(); }
  const std::string& hat_text() const { return panel_->parts().hat_text->get_text(); }
  const std::string& snacks_text() const { return panel_->parts().snacks_text->get_text(); }

  StageApp app_;
  // The stage's screens own the panel; this pointer just reaches it.
  RoundComplete* panel_ = nullptr;
  double now_ = 0.0;
  HatData* hat_flown_ = nullptr;
  // Negative until a hat has flown, a time the clock never shows.
  double hat_at_ = -1.0;
  int continues_ = 0;
  int main_menus_ = 0;
};

TEST_F(RoundCompleteTest, EachOutcomeOffersItsButtonsHeadingAndFigures) {
  struct Case {
    bool victory;
    bool run_victory;
    bool continue_shown;
    bool main_menu_shown;
    const char* heading;
    bool round_figures;
  };
  // A won round, a won run and a lost run, all on the one panel, so whatever a case leaves visible
  // or written must be undone by the next scored().
  for (const Case& c : {Case{true, false, true, false, "Round complete!", true},
                        Case{true, true, true, true, "Run won!", false},
                        Case{false, false, false, true, "Game over", false}}) {
    scored(c.victory, c.run_victory, 500, c.victory ? 100 : -700);
    const RoundCompleteParts& parts = panel_->parts();
    EXPECT_EQ(parts.continue_button->is_visible(), c.continue_shown) << c.heading;
    EXPECT_EQ(parts.main_menu_button->is_visible(), c.main_menu_shown) << c.heading;
    // The opening tag is part of the searched text, so both the wording and the wave effect are
    // checked. No frame has run yet: the heading stands as soon as the count starts.
    EXPECT_TRUE(has(parts.heading->get_text(), std::string("[wave]") + c.heading)) << c.heading;
    EXPECT_EQ(parts.round_details->is_visible(), c.round_figures) << c.heading;
    EXPECT_EQ(parts.run_details->is_visible(), !c.round_figures) << c.heading;
    if (c.run_victory) {
      EXPECT_TRUE(has(parts.continue_label->get_text(), "Keep going"));
    }
    if (!c.victory) {
      EXPECT_TRUE(has(parts.main_menu_label->get_text(), "Game over"));
    }
    // Lets this case's count run out before the next case resets the panel, so no late step of it
    // falls into the next one.
    run_until(6.0);
  }
}

// The timeline in seconds: the price column grows until 0.2, the money drops from 1500 to 300
// between 1.2 and 2.0, the hat flies at 2.7, the snacks column grows until 3.2, and by 5.0 the
// remaining 300 has gone to 0 while the snacks rose from 40 to 70.
TEST_F(RoundCompleteTest, AWonRoundCountsDownPaysTheHatThenTurnsTheRestIntoSnacks) {
  scored(true, false, 1500, 300);
  // The price shows abbreviated as its column grows in with the woosh.
  frame();
  EXPECT_TRUE(has(hat_text(), RichText::get_money_str(1200, 1000)));
  EXPECT_TRUE(panel_->sound_woosh().is_playing());
  run_until(0.2 + FRAME);
  EXPECT_FLOAT_EQ(panel_->hat_cost_share(), 1.0f);
  // Frames are whole, so this stops after the 72nd, at 1.2 s, and still no countdown sound has
  // played.
  run_until(1.19);
  EXPECT_EQ(panel_->countdowns_played(), 0);
  EXPECT_TRUE(has(money_text(), "1,500"));  // the count has not begun
  run_until(1.4);
  EXPECT_FALSE(has(hat_text(), "K"));  // counting in full numbers below 10,000
  run_until(2.0 + FRAME);
  EXPECT_EQ(panel_->countdowns_played(), 13);
  EXPECT_EQ(money_text(), RichText::get_money_str(300, 10000));
  EXPECT_TRUE(has(hat_text(), RichText::get_money_str(0, 10000)));
  run_until(2.65);
  EXPECT_EQ(hat_flown_, nullptr);
  run_until(2.7 + 2 * FRAME);
  ASSERT_EQ(hat_flown_, panel_->hat_data.get());
  EXPECT_NEAR(hat_at_, 2.7, 2 * FRAME);
  EXPECT_FLOAT_EQ(panel_->snacks_share(), 0.0f);
  run_until(3.2 + FRAME);
  EXPECT_FLOAT_EQ(panel_->snacks_share(), 1.0f);
  run_until(5.0 + FRAME);
  // Thirteen for the money falling to 300 and thirteen more for the rest falling to 0.
  EXPECT_EQ(panel_->countdowns_played(), 26);
  EXPECT_EQ(snacks_text(), RichText::get_snacks_str(70, 10000));
  EXPECT_EQ(money_text(), RichText::get_money_str(0, 10000));
}

TEST_F(RoundCompleteTest, ALossEndsBelowZeroInRedWithoutHatOrSnacks) {
  scored(false, false, 700, -500);
  run_until(2.8);
  EXPECT_TRUE(panel_->sound_defeat().is_playing());
  run_until(7.0);
  EXPECT_EQ(money_text(), "[color=#e24b4a]" + RichText::get_money_str(-500, 10000) + "[/color]");
  EXPECT_EQ(hat_flown_, nullptr);
  EXPECT_FLOAT_EQ(panel_->snacks_share(), 0.0f);
  // A loss has the first count alone, hence half the sounds of a won round.
  EXPECT_EQ(panel_->countdowns_played(), 13);
  EXPECT_TRUE(has(panel_->parts().heading->get_text(), "[defeat]Game over[/defeat]"));
}

TEST_F(RoundCompleteTest, AWinWithoutAGoalHatSendsNoHat) {
  scored(true, false, 500, 500);
  // Taken away after the count has begun, so the panel meets the missing hat at the moment it
  // would send it.
  panel_->hat_data = nullptr;
  run_until(6.0);
  EXPECT_EQ(hat_flown_, nullptr);
  EXPECT_TRUE(has(panel_->parts().heading->get_text(), "[pop_in]"));  // the labels came
}

TEST_F(RoundCompleteTest, PressesCountOnlyOnceTheButtonsHaveFadedIn) {
  scored(true, true, 500, 100);
  for (const double t : {0.5, 2.8, 3.0}) {
    run_until(t);
    // The handlers are called directly, past the button widgets, so it is the panel itself that
    // has to turn the early presses down.
    panel_->on_continue_pressed();
    panel_->on_main_menu_pressed();
    EXPECT_EQ(continues_ + main_menus_, 0) << "at " << t << " s";
  }
  run_until(4.5);
  EXPECT_GT(opacity_of(*panel_->parts().continue_button), 0.95f);
  panel_->on_continue_pressed();
  panel_->on_main_menu_pressed();
  EXPECT_EQ(continues_, 1);
  EXPECT_EQ(main_menus_, 1);
}

TEST_F(RoundCompleteTest, AmountsPastThirtyTwoBitsCountAndShowWithoutWrapping) {
  // Cut to 32 bits this would be 1,705,032,704, a positive number, so looking for a minus sign is
  // not enough and the exact value is compared as well.
  const Money big = 6'000'000'000;
  panel_->reset();
  panel_->money_start = 0;
  panel_->text_setup();
  panel_->money_display_add(big);
  EXPECT_EQ(panel_->money_display, big);
  EXPECT_EQ(money_text(), "[bubble_once]" + RichText::get_money_str(big, 10000) + "[/bubble_once]");
  panel_->victory = true;
  panel_->money_after_matches = big;
  // A difference of one also shows a loss of precision: a float near six billion moves in steps of
  // 512 and could not hold this end value.
  panel_->money_end = big - 1;
  now_ = 0.0;
  panel_->scoring_complete();
  while (now_ < 2.0) {
    frame();
    EXPECT_FALSE(has(money_text(), "-")) << money_text();
  }
  EXPECT_EQ(money_text(), RichText::get_money_str(big - 1, 10000));
}

TEST_F(RoundCompleteTest, HundredsOfScoreTicksInOneFrameAllLand) {
  panel_->reset();
  panel_->money_start = 7;
  panel_->text_setup();
  // No frame runs between the calls, so the total, 7 + 1200 = 1207, must not depend on a tick's
  // animation finishing before the next one.
  for (int i = 0; i < 400; ++i) panel_->money_display_add(3);
  EXPECT_EQ(panel_->money_display, 7 + 400 * 3);
}

TEST_F(RoundCompleteTest, AMissingTranslationShowsItsKey) {
  // Erased before scored(), because the heading is written there. The lookup then gives back the
  // key, which still gets its wave tags.
  for (const auto& catalogue : engine::translation_server().get_translations())
    catalogue->erase_message("RUN_VICTORY");
  scored(true, true, 100, 0);
  EXPECT_TRUE(has(panel_->parts().heading->get_text(), "[wave]RUN_VICTORY[/wave]"));
}

}  // namespace
