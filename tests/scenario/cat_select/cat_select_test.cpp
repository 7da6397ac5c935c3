// The cat selection on a headless stage: the first cat's page, paging with the slide and the
// pages kept beside it, a locked cat, the difficulty choice, New game starting a run and
// fading to the run screen, and the way back to the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/rich_text_label.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "screens/cat_select/cat_select.h"
#include "screens/cat_select/cat_select_content.h"
#include "screens/cat_select/cleanup_timer.h"
#include "screens/transition/transition.h"
#include "support/stage_app.h"
#include "support/test_context.h"
#include "unit/game/input/fake_controllers.h"
#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/texture_button_ext.h"

namespace {

// Matches a part of the text, because the labels' texts can carry markup around the words; an
// empty `part` would match any text.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test gets its own StageApp and puts one CatSelect on its screens node through open(). The
// two screens that can follow are plain named Controls made by counting factories, so a test can
// tell which one was asked for, how often, and whether it arrived. `screen_` is a plain pointer to
// a node the stage owns: it is null before open(), and the screen has left the stage once a switch
// has finished, so width() belongs between the two.
class CatSelectTest : public ::testing::Test {
 protected:
  AppContext& app() { return app_.context(); }
  void step(double seconds = 0.1) { app().scene_tree().step(seconds); }
  // Steps in frames of 0.05 s, so run(0.3) makes six. The 1e-9 keeps a rounded sum that lands just
  // under `seconds` from adding a frame; a time between two frames is rounded up, as with
  // run(0.12), which makes three.
  void run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) step(0.05);
  }

  // Profile entries a test depends on are written before this call. It advances time by 0.1 s in
  // all, so the first checks after it see the page's intro still under way.
  CatSelect& open(InputExt* input_ext = nullptr) {
    step(0.0);
    // The lambdas capture the fixture to count their calls, and the names given to the Controls
    // are the ones screen_shown() compares.
    CatSelectServices services = cat_select_services(
        test_context(),
        [this] {
          ++games_made_;
          return std::make_unique<engine::Control>("RunScreen");
        },
        [this] {
          ++menus_made_;
          return std::make_unique<engine::Control>("MainMenu");
        });
    // Has to come before the services are moved into the screen. With null, the input that
    // cat_select_services() supplied stays in place.
    if (input_ext) services.input_ext = input_ext;
    screen_ = app().stage().screens().add_child(
        std::make_unique<CatSelect>(app().stage(), std::move(services)));
    app().transition().current_node = screen_;  // as if the transition had switched it in
    step();                                     // laid out
    return *screen_;
  }
  // The distance of a slide: a page waits at +width() on the right, rests at 0 and leaves to
  // -width(). It is read from the laid-out contents, so it needs the frame that open() steps.
  float width() const { return screen_->parts().contents->get_size().x; }
  // Lets a switch of the transition run to its end.
  void transition_finish() { run(1.5); }
  // The count matters as much as the name: with the old screen still beside the new one there
  // would be two children, and the switch would not be over.
  bool screen_shown(const std::string& name) {
    engine::Node& screens = app().stage().screens();
    return screens.get_child_count() == 1 && screens.get_child(0)->get_name() == name;
  }

  StageApp app_;
  CatSelect* screen_ = nullptr;
  // Goes up when the factory runs, which is at the press that starts the switch and not when the
  // new screen is finally alone on the stage.
  int games_made_ = 0;
  int menus_made_ = 0;
};

// Looks at the page twice: just after open(), when the intro has only begun, and a second later,
// when all of it has to be at rest.
TEST_F(CatSelectTest, OpensOnTheFirstCatWithItsHatDeckAndAnAnimatedIntro) {
  CatSelect& screen = open();
  ASSERT_EQ(screen.cat_keys(), (std::vector<std::string>{"orange", "grumpy", "wizard"}));
  EXPECT_EQ(screen.cat_i(), 0);
  // The first cat has nothing before it, so the previous button is off while the next one works.
  EXPECT_TRUE(screen.parts().button_prev->is_disabled());
  EXPECT_FALSE(screen.parts().button_next->is_disabled());
  EXPECT_GT(width(), 0.0f);

  CatSelectContent& page = *screen.content();
  EXPECT_EQ(page.cat_data->key, "orange");
  EXPECT_FALSE(page.locked());
  EXPECT_EQ(page.get_size(), screen.parts().contents->get_size());
  EXPECT_TRUE(contains(page.parts().cat_name->get_text(), "Orange"));
  EXPECT_TRUE(contains(page.parts().difficulty_title->get_text(), "Difficulty"));
  EXPECT_TRUE(contains(page.parts().difficulty_text->get_text(), "Normal"));
  EXPECT_TRUE(contains(page.parts().new_game_label->get_text(), "New game"));
  EXPECT_FALSE(page.parts().new_game_button->is_disabled());
  EXPECT_FALSE(page.parts().unlock_conditions->is_visible());
  // Name and flavour fade in from above; New game rises from below.
  EXPECT_LT(opacity_of(*page.parts().cat_flavour), 1.0f);
  EXPECT_LT(page.parts().cat_flavour->get_position().y, 0.0f);
  EXPECT_GT(page.parts().new_game_button->get_position().y, 0.0f);

  const std::vector<Card*> cards = page.starting_cards();
  // An ASSERT, since the loop below indexes the deck with the number of card views.
  ASSERT_EQ(cards.size(), page.cat_data->deck.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->card_data(), page.cat_data->deck[i]);
    EXPECT_TRUE(cards[i]->face_up());
    EXPECT_FALSE(cards[i]->mystery);
  }
  EXPECT_EQ(page.parts().hat_stack->cat_data, page.cat_data);

  run(1.0);
  // The starting hat, when the cat's hat is defined in this build, is the stack's only hat.
  EXPECT_EQ(page.parts().hat_stack->hats.size() + page.parts().hat_stack->hats_dropping.size(),
            page.cat_data->hat ? 1u : 0u);
  EXPECT_FLOAT_EQ(opacity_of(*page.parts().cat_name), 1.0f);
  EXPECT_FLOAT_EQ(opacity_of(*page.parts().cat_flavour), 1.0f);
  EXPECT_EQ(page.parts().cat_flavour->get_position(), engine::Vec2(0.0f, 0.0f));
  EXPECT_EQ(page.parts().new_game_button->get_position(), engine::Vec2(0.0f, 0.0f));
}

// Follows three pages through four moves. Pointers are compared as well as keys, because the point
// is whether a page is the same object as before or a newly built one.
TEST_F(CatSelectTest, PagingSlidesAndKeepsTheNeighbourUntilTheCleanup) {
  CatSelect& screen = open();
  CatSelectContent* orange = screen.content();

  screen.content_next();
  CatSelectContent* grumpy = screen.content();
  ASSERT_NE(grumpy, orange);
  EXPECT_EQ(grumpy->cat_data->key, "grumpy");
  EXPECT_EQ(screen.content_left(), orange);
  EXPECT_FALSE(screen.parts().button_prev->is_disabled());
  EXPECT_FLOAT_EQ(grumpy->get_position().x, width()) << "the new page waits on the right";
  // One 0.3 s frame lands in the middle of the slide; the 0.3 s that follow bring it to its end.
  step(0.3);
  EXPECT_GT(grumpy->get_position().x, 0.0f);
  EXPECT_LT(grumpy->get_position().x, width());
  run(0.3);
  EXPECT_FLOAT_EQ(grumpy->get_position().x, 0.0f);
  EXPECT_FLOAT_EQ(orange->get_position().x, -width());

  screen.content_next();  // onto the last cat: the orange page goes
  EXPECT_EQ(screen.cat_i(), 2);
  EXPECT_TRUE(screen.parts().button_next->is_disabled());
  EXPECT_EQ(screen.content_left(), grumpy);
  step();
  // Two children are grumpy and wizard. Orange is two places from the shown cat and is not kept.
  EXPECT_EQ(screen.parts().contents->get_child_count(), 2);
  screen.content_next();  // nothing past the last
  EXPECT_EQ(screen.cat_i(), 2);

  screen.content_prev();  // back within the cleanup time: the same grumpy page
  // Only 0.1 s has passed since grumpy was left, so the kept page is shown again and not replaced
  // by a new one for the same cat.
  EXPECT_EQ(screen.content(), grumpy);
  ASSERT_NE(screen.content_right(), nullptr);
  EXPECT_EQ(screen.content_right()->cat_data->key, "wizard");
  // Orange was dropped on the way to the last cat, and paging back to index 1 does not build it
  // again as a neighbour.
  EXPECT_EQ(screen.content_left(), nullptr);
  run(0.6);
  EXPECT_FLOAT_EQ(grumpy->get_position().x, 0.0f);
  EXPECT_FLOAT_EQ(screen.content_right()->get_position().x, width());

  // The reference turns null when the page is freed, which a plain pointer could not show.
  engine::ObjectRef<CatSelectContent> wizard(screen.content_right());
  // With the 0.6 s already run since paging back, this takes the clock past the cleanup time.
  run(CatSelect::kContentCleanupTime);
  EXPECT_EQ(screen.content_right(), nullptr);
  EXPECT_EQ(wizard.get(), nullptr) << "the kept page is freed";
  EXPECT_EQ(screen.content(), grumpy) << "the shown page stays";

  screen.content_next();  // after the cleanup a new page is built
  ASSERT_NE(screen.content(), nullptr);
  EXPECT_EQ(screen.content()->cat_data->key, "wizard");
  // A page built anew starts a full width to the right, just as on its first showing.
  EXPECT_FLOAT_EQ(screen.content()->get_position().x, width());
}

// No unlock entry is written for grumpy here, and that leaves the cat locked. In the difficulty
// test below an entry of 0 is enough to unlock it, so having the entry counts and not its size.
TEST_F(CatSelectTest, ALockedCatShowsItsDeckUndiscoveredAndCannotStart) {
  CatSelect& screen = open();
  screen.content_next();
  CatSelectContent& page = *screen.content();
  ASSERT_EQ(page.cat_data->key, "grumpy");
  EXPECT_TRUE(page.locked());
  for (Card* card : page.starting_cards()) EXPECT_TRUE(card->mystery);
  EXPECT_TRUE(page.parts().unlock_conditions->is_visible());
  EXPECT_TRUE(contains(page.parts().unlock_conditions->get_text(), "30 rounds"));
  EXPECT_TRUE(page.parts().new_game_button->is_disabled());
  EXPECT_TRUE(contains(page.parts().new_game_label->get_text(), "Locked"));
  EXPECT_EQ(page.parts().difficulty_details_text->get_text(), "") << "no hint for a locked cat";

  int started = 0;
  page.new_game.connect([&](const std::string&, int) { ++started; });
  // Called directly, going round the disabled button, so that the refusal inside the method is
  // tested too: the signal must stay silent and the run must not get a cat.
  page.new_game_pressed();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(app().player_run().cat, nullptr);
}

// A cat's unlock entry is the highest difficulty reached. The page caps it at the cat's own
// maximum, selects the result at first and keeps both arrows within 0 and that value.
TEST_F(CatSelectTest, DifficultiesAreHeldToTheCatsMaximumAndStepWithTheArrows) {
  // Above the cat's maximum on purpose: 9 has to come out as 6.
  app().player_profile().cat_unlocks["orange"] = 9;
  app().player_profile().cat_unlocks["grumpy"] = 0;
  CatSelect& screen = open();
  CatSelectContent& page = *screen.content();
  EXPECT_EQ(page.difficulty_max_unlocked(), 6);
  EXPECT_EQ(page.difficulty_selected(), 6);
  EXPECT_TRUE(page.parts().difficulty_next->is_disabled());
  EXPECT_FALSE(page.parts().difficulty_prev->is_disabled());
  EXPECT_TRUE(contains(page.parts().difficulty_text->get_text(), "+6"));
  EXPECT_TRUE(
      contains(page.parts().difficulty_details_text->get_text(), "every easier difficulty"));
  // One dot for each difficulty from 0 to 6, so index 6 is the hardest and the last to grow in.
  ASSERT_EQ(page.dots().size(), 7u);
  EXPECT_EQ(page.dots()[6]->get_scale(), engine::Vec2(0.0f, 0.0f)) << "the dots grow in in turn";
  run(1.5);
  EXPECT_EQ(page.dots()[6]->get_scale(), engine::Vec2(0.5f, 0.5f));

  page.difficulty_up();
  EXPECT_EQ(page.difficulty_selected(), 6);
  // Six steps lead from 6 to 0; the other two show that the selection stops there.
  for (int i = 0; i < 8; ++i) page.difficulty_down();
  EXPECT_EQ(page.difficulty_selected(), 0);
  EXPECT_TRUE(page.parts().difficulty_prev->is_disabled());
  EXPECT_TRUE(contains(page.parts().difficulty_text->get_text(), "Normal"));
  EXPECT_EQ(page.parts().difficulty_details_text->get_text(), "") << "orange never shows the hint";
  ASSERT_EQ(page.dots().size(), 7u);
  EXPECT_EQ(page.dots()[0]->get_scale(), engine::Vec2(0.5f, 0.5f)) << "set at once";
  EXPECT_FLOAT_EQ(opacity_of(*page.dots()[0]), 1.0f);
  page.difficulty_up();
  EXPECT_TRUE(contains(page.parts().difficulty_text->get_text(), "+1"));
  // The hint about easier difficulties appeared at +6 but does not belong to the first step above
  // Normal.
  EXPECT_FALSE(contains(page.parts().difficulty_details_text->get_text(), "every easier"));

  screen.content_next();  // grumpy, unlocked with no harder difficulty yet
  CatSelectContent& grumpy = *screen.content();
  EXPECT_FALSE(grumpy.locked());
  // With an entry of 0 the only choice is Normal, so there is nothing to step up to although the
  // cat can be played.
  EXPECT_TRUE(grumpy.parts().difficulty_next->is_disabled());
  EXPECT_TRUE(contains(grumpy.parts().difficulty_details_text->get_text(), "Grumpy"));
  // The hint's text holds a colour as markup, so the code of that colour can be looked for in it.
  EXPECT_TRUE(contains(grumpy.parts().difficulty_details_text->get_text(), "#bbb7ff"));
  ASSERT_EQ(grumpy.dots().size(), 7u);
  run(1.5);
  // Difficulty 1 is above grumpy's maximum of 0: its dot rests at half opacity and scale 0.3,
  // where orange's unlocked dots rest at 0.5.
  EXPECT_FLOAT_EQ(opacity_of(*grumpy.dots()[1]), 0.5f) << "a locked difficulty";
  EXPECT_EQ(grumpy.dots()[1]->get_scale(), engine::Vec2(0.3f, 0.3f));
}

// The unlock of 3 is selected at first and one step down makes it 2, a value that differs from
// both the start and the maximum, so the run's difficulty can only come from the choice.
TEST_F(CatSelectTest, NewGameStartsTheRunPlaysItsSoundAndFadesToTheRunScreen) {
  app().player_profile().cat_unlocks["orange"] = 3;
  CatSelect& screen = open();
  CatSelectContent& page = *screen.content();
  page.difficulty_down();
  // Emitted on the button, so its connection to the page and on to the run is covered as well.
  page.parts().new_game_button->pressed.emit();

  const PlayerRun& run_state = app().player_run();
  ASSERT_NE(run_state.cat, nullptr);
  EXPECT_EQ(run_state.cat->key, "orange");
  EXPECT_EQ(run_state.difficulty, 2);
  EXPECT_TRUE(app().transition().sound_new_game().is_playing());
  // No frame has been stepped since the press: the run, the sound, the cover and the new screen
  // all have to begin within the signal itself.
  EXPECT_EQ(app().transition().state(), Transition::State::COVERING);
  EXPECT_EQ(games_made_, 1);
  transition_finish();
  EXPECT_TRUE(screen_shown("RunScreen"));
  EXPECT_EQ(menus_made_, 0);
}

// Focus is taken only while the input is in focus navigation, so the test first brings a real
// InputExt into that state with a faked gamepad.
TEST_F(CatSelectTest, WithFocusNavigationNewGameTakesTheFocusUnlessTheCatIsLocked) {
  FakeControllers controllers;
  // The id 3 has to be the one in the button event below, since that event is matched to this
  // controller.
  controllers.preset(3, "Xbox Wireless Controller");
  InputExt input_ext(InputExtServices{app().stage().input(), &controllers,
                                      [] { return std::string("en"); }, [](bool) {}},
                     /*disabled=*/false);
  ASSERT_TRUE(
      input_ext.input_device_detect_change(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true}));
  // An ASSERT, because the focus checks below would say nothing without focus navigation.
  ASSERT_TRUE(input_ext.gui_focus());
  // Makes the three pages unlocked, locked and unlocked in turn, so the focus is seen to be left
  // out and then taken again.
  app().player_profile().cat_unlocks["wizard"] = 0;
  CatSelect& screen = open(&input_ext);
  EXPECT_TRUE(screen.content()->parts().new_game_button->has_focus());

  screen.content_next();  // grumpy is locked: its disabled button takes nothing
  EXPECT_FALSE(screen.content()->parts().new_game_button->has_focus());
  screen.content_next();
  EXPECT_TRUE(screen.content()->parts().new_game_button->has_focus());
}

TEST_F(CatSelectTest, TheWayBackFadesToANewMainMenu) {
  CatSelect& screen = open();
  screen.parts().back_button->pressed.emit();
  EXPECT_EQ(menus_made_, 1);
  transition_finish();
  EXPECT_TRUE(screen_shown("MainMenu"));
  EXPECT_EQ(app().player_run().cat, nullptr) << "no run was started";
}

}  // namespace
