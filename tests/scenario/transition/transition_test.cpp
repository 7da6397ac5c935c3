// The fade to white between two screens, on a headless stage with frames of 0.1 s.
#include "screens/transition/transition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/canvas/color_rect.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "support/app_fixture.h"

namespace {

// Checks the fade to white by stepping the scene tree in fixed frames, so a frame count is a time:
// 5 frames are 0.5 s. The fixture puts a "MainMenu" node in the screens layer and the transition
// in the overlays layer. A test starts the transition with a new named node, steps, and reads the
// white's alpha, the names in the screens layer, the state and the number of faded signals.
constexpr double kFrame = 0.1;

class TransitionTest : public AppTest {
 protected:
  TransitionTest() {
    main_menu_ = stage_.screens().add_child(std::make_unique<engine::Node>("MainMenu"));
    transition_ = stage_.overlays().add_child(
        std::make_unique<Transition>(stage_, app_.context().audio_server()));
    transition_->faded.connect([this] { ++faded_; });
  }

  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) tree().step(kFrame);
  }
  float white() const { return transition_->white().get_modulate().a; }
  // Joins the names of all screens with spaces, so an old screen left beside the new one would
  // read "MainMenu CatSelect" and fail the comparison.
  std::string shown() {
    engine::Node& screens = stage_.screens();
    std::string names;
    for (int i = 0; i < screens.get_child_count(); ++i) {
      names += (names.empty() ? "" : " ") + screens.get_child(i)->get_name();
    }
    return names;
  }
  void start(const char* name, bool wait_for_loading = false) {
    transition_->start(std::make_unique<engine::Node>(name), wait_for_loading);
  }

  // The stage owns both nodes below, which are borrowed pointers. Their null initializers run
  // before the constructor body, so the values set there stand.
  Stage stage_{tree(), StageOptions{}};
  engine::Node* main_menu_ = nullptr;
  Transition* transition_ = nullptr;
  int faded_ = 0;
};

TEST_F(TransitionTest, SwitchesAtHalfASecondAndIsClearAgainAfterOne) {
  EXPECT_FALSE(transition_->is_visible());
  EXPECT_EQ(transition_->white().get_mouse_filter(), engine::MouseFilter::IGNORE);
  start("CatSelect");
  EXPECT_TRUE(transition_->is_visible());

  frames(4);
  // 0.4 s of a 0.5 s fade: 0.4 / 0.5 = 0.8.
  EXPECT_NEAR(white(), 0.8f, 1e-4);
  EXPECT_EQ(faded_, 0);
  EXPECT_EQ(shown(), "MainMenu");

  frames(1);  // 0.5 s: white, and switched in the same frame
  EXPECT_EQ(white(), 1.0f);
  EXPECT_EQ(faded_, 1);
  EXPECT_EQ(shown(), "CatSelect");
  EXPECT_EQ(transition_->current_node.get(), stage_.screens().get_child(0));
  EXPECT_EQ(transition_->state(), Transition::State::CLEARING);

  frames(4);
  // Clearing mirrors the covering: after 0.4 s, 1 - 0.8 = 0.2 is left.
  EXPECT_NEAR(white(), 0.2f, 1e-4);
  frames(1);  // 1.0 s
  EXPECT_EQ(white(), 0.0f);
  EXPECT_EQ(transition_->state(), Transition::State::IDLE);
  EXPECT_FALSE(transition_->is_visible());
  EXPECT_EQ(faded_, 1);
}

TEST_F(TransitionTest, RunsWhilePausedAndTheSwitchEndsThePause) {
  tree().set_paused(true);
  start("MainMenuAgain");
  frames(4);
  EXPECT_TRUE(tree().is_paused());
  // The pause still holds at 0.4 s; the fifth frame makes the switch and lifts it.
  frames(1);
  EXPECT_FALSE(tree().is_paused());
  EXPECT_EQ(shown(), "MainMenuAgain");
}

TEST_F(TransitionTest, TheWhiteStaysForTheWaitTime) {
  transition_->fade_wait_time = 0.3;
  start("Codex");
  frames(5);
  EXPECT_EQ(shown(), "Codex");
  // White from 0.5 s plus the 0.3 s wait ends at 0.8 s, the eighth frame. The ninth clears by 0.1
  // / 0.5, leaving 0.8, and four more finish.
  frames(3);
  EXPECT_EQ(white(), 1.0f);
  frames(1);
  EXPECT_NEAR(white(), 0.8f, 1e-4);
  frames(4);
  EXPECT_EQ(transition_->state(), Transition::State::IDLE);
}

TEST_F(TransitionTest, AStartDuringTheFadeCoversFromWhereItIsAndDropsThePendingScreen) {
  start("CatSelect");
  frames(2);
  start("Settings");
  // The new start keeps the 0.2 / 0.5 = 0.4 already reached.
  EXPECT_NEAR(white(), 0.4f, 1e-4);
  frames(1);
  EXPECT_NEAR(white(), 0.52f, 1e-4);  // 0.4 toward 1 over 0.5 s: 0.6 x 0.2 a frame
  frames(4);
  EXPECT_EQ(faded_, 1);
  EXPECT_EQ(shown(), "Settings");
}

TEST_F(TransitionTest, AStartWhileClearingFreesTheScreenJustSwitchedIn) {
  start("CatSelect");
  // Five frames to the switch, then two of clearing.
  frames(7);
  start("Game");
  frames(2);
  EXPECT_EQ(shown(), "CatSelect");
  frames(5);
  EXPECT_EQ(shown(), "Game");
  EXPECT_EQ(faded_, 2);
}

TEST_F(TransitionTest, ASwitchThatWaitsForLoadingStaysWhiteUntilLoadComplete) {
  start("Game", true);
  // Two seconds, well past the switch at 0.5 s: the new screen is in place, but the white must not
  // clear.
  frames(20);
  EXPECT_EQ(shown(), "Game");
  EXPECT_EQ(white(), 1.0f);
  EXPECT_EQ(transition_->state(), Transition::State::WHITE);

  transition_->load_complete();
  frames(5);
  EXPECT_EQ(white(), 0.0f);
  EXPECT_EQ(transition_->state(), Transition::State::IDLE);
}

TEST_F(TransitionTest, LoadCompleteBeforeTheSwitchLetsItClearOnTime) {
  start("Game", true);
  frames(2);
  transition_->load_complete();
  // The early call drops the flag, so the fade runs like a plain start: 2 + 8 frames make the
  // usual 1.0 s.
  EXPECT_FALSE(transition_->fade_wait_for_loading);
  frames(8);
  EXPECT_EQ(transition_->state(), Transition::State::IDLE);
  transition_->load_complete();  // no switch waits: nothing happens
  EXPECT_EQ(transition_->state(), Transition::State::IDLE);
}

TEST_F(TransitionTest, HoldsTheNewGameSound) {
  EXPECT_EQ(transition_->sound_new_game().get_stream(), Transition::kNewGameSound);
  EXPECT_TRUE(transition_->sound_new_game().has_stream());
}

}  // namespace
