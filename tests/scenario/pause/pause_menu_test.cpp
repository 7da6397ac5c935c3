// The pause menu on a headless stage with the game's context: pausing and resuming the tree
// while the menu keeps running, its keys and clicks, the feedback form and the way back to the
// main menu through the transition. Frames of 0.05 s.
#include "screens/pause/pause_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/text/rich_text.h"
#include "support/stage_app.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

constexpr double kFrame = 0.05;

// A node of the paused screen that counts its frames.
class Ticker : public engine::Node {
 public:
  Ticker() : engine::Node("Ticker") {}
  // Runs as long as the tree processes this node, so a count that stands still shows that the
  // pause holds.
  void process(double) override { ++frames; }
  int frames = 0;
};

// The menu and a Ticker are children of one screen. Pausing must stop the Ticker and leave the
// menu working, and the tests read both sides of that.
class PauseMenuTest : public ::testing::Test {
 protected:
  PauseMenuTest() {
    screen_ = app_.stage().screens().add_child(std::make_unique<engine::Control>("RunScreen"));
    screen_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    ticker_ = screen_->add_child(std::make_unique<Ticker>());
    auto menu = std::make_unique<PauseMenu>(
        app_.stage(), PauseMenuServices{app_.input_ext(), app_.audio_server(), app_.transition()});
    // Called when the menu leaves for the main menu. The node's name is what the exit test looks
    // for afterwards.
    menu->main_menu_path = [] { return std::make_unique<engine::Control>("MainMenu"); };
    menu->feedback_open = [this] {
      // Notes whether the menu was visible at the moment the form opened. The lambda reads menu_
      // when it is called, by which time the line below has set it.
      log_ += menu_->is_visible() ? "feedback over the menu;" : "feedback;";
    };
    menu_ = screen_->add_child(std::move(menu));
    // One frame for the new nodes to settle before a test sends them input.
    run_for(kFrame);
  }

  engine::SceneTree& tree() { return app_.scene_tree(); }
  void run_for(double seconds) {
    // The 0.5 rounds to the nearest frame. 0.3 / 0.05 comes out just below 6 in floating point,
    // and a plain cast would run 5 frames.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) {
      tree().step(kFrame);
    }
  }
  void send(engine::InputEvent event) { app_.stage().input().parse_input_event(std::move(event)); }
  // An echo is the repeat a held key sends, as opposed to a fresh press.
  void escape(bool echo = false) { send(engine::KeyEvent{engine::KEY_ESCAPE, true, echo}); }
  // Sends a press and its release at one place; the default position is on the backdrop, away from
  // the menu's buttons.
  void click(int button, float x = 1500.0f, float y = 1000.0f) {
    engine::MouseButtonEvent mouse;
    mouse.button = button;
    mouse.pressed = true;
    mouse.position = {x, y};
    send(mouse);
    mouse.pressed = false;
    send(mouse);
  }
  // Where the glossary waits while the menu is hidden: its resting place moved sideways by the
  // slide distance.
  engine::Vec2 glossary_away() const {
    return menu_->glossary_rest() + engine::Vec2(PauseMenu::kGlossarySlide, 0.0f);
  }
  // Pauses with Escape and lets the menu fade in.
  void pause_shown() {
    escape();
    run_for(0.3);
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // checks still run.
    ASSERT_TRUE(tree().is_paused());
  }

  StageApp stage_app_;
  // Refers into stage_app_, which therefore has to be declared first.
  AppContext& app_ = stage_app_.context();
  engine::Control* screen_ = nullptr;
  Ticker* ticker_ = nullptr;
  PauseMenu* menu_ = nullptr;
  std::string log_;
};

TEST_F(PauseMenuTest, StartsHiddenWithTheGlossaryAwayAndItsTextFromTheCatalogue) {
  EXPECT_FALSE(menu_->is_visible());
  EXPECT_FALSE(tree().is_paused());
  // Makes sure the catalogue has the entry; if it were missing, the comparison below would match
  // the bare key with itself and prove nothing.
  EXPECT_NE(engine::translation_server().tr("GLOSSARY"), "GLOSSARY");
  EXPECT_EQ(menu_->parts().glossary->get_text(),
            RichText::process_all(engine::translation_server().tr("GLOSSARY")));
  EXPECT_EQ(menu_->parts().glossary->get_position(), glossary_away());
  const engine::Vec2 canvas = app_.stage().viewport().get_size();
  for (engine::Control* layer : {static_cast<engine::Control*>(menu_->parts().backdrop),
                                 static_cast<engine::Control*>(menu_->parts().blur)}) {
    // The layers reach 100 past the canvas on all four sides, hence the start at -100 and the
    // extra 200 in both sizes.
    EXPECT_EQ(layer->get_position(), (engine::Vec2{-100.0f, -100.0f}));
    EXPECT_EQ(layer->get_size(), canvas + engine::Vec2(200.0f, 200.0f));
  }
}

TEST_F(PauseMenuTest, EscapePausesTheScreenWhileTheMenuFadesInThenEscapeResumes) {
  escape();
  run_for(kFrame);
  EXPECT_TRUE(tree().is_paused());
  EXPECT_TRUE(menu_->is_visible());
  // Taken once the pause has begun, so frames the screen ran before it do not count against it.
  const int frames_at_pause = ticker_->frames;
  run_for(0.1);  // halfway through the fade
  EXPECT_GT(opacity_of(*menu_->parts().content), 0.0f);
  EXPECT_LT(opacity_of(*menu_->parts().content), 1.0f);
  // Makes 0.3 s since the Escape, by which time content, blur, backdrop and glossary have all
  // arrived.
  run_for(0.15);
  EXPECT_EQ(opacity_of(*menu_->parts().content), 1.0f);
  EXPECT_FLOAT_EQ(blur_lod_of(*menu_->parts().blur), 3.0f);
  EXPECT_FLOAT_EQ(opacity_of(*menu_->parts().backdrop), 0.8f);
  EXPECT_EQ(menu_->parts().glossary->get_position(), menu_->glossary_rest());
  run_for(1.0);
  EXPECT_EQ(ticker_->frames, frames_at_pause);  // nothing of the screen advanced

  escape();
  run_for(kFrame);
  // The tree resumes when the fade out has ended, not when the key goes down: still paused after
  // 0.05 s, running again by 0.15 s.
  EXPECT_TRUE(tree().is_paused());  // still fading out
  run_for(0.1);
  EXPECT_FALSE(tree().is_paused());
  EXPECT_FALSE(menu_->is_visible());
  EXPECT_EQ(opacity_of(*menu_->parts().content), 0.0f);
  EXPECT_FLOAT_EQ(blur_lod_of(*menu_->parts().blur), 0.0f);
  EXPECT_EQ(opacity_of(*menu_->parts().backdrop), 0.0f);
  EXPECT_EQ(menu_->parts().glossary->get_position(), glossary_away());
  run_for(0.2);
  // The same count, now growing again, shows that the screen really resumed.
  EXPECT_GT(ticker_->frames, frames_at_pause);
}

TEST_F(PauseMenuTest, HeldEscapeAndItsReleaseDoNotToggleAgain) {
  pause_shown();
  escape(true);
  escape(true);
  // The release comes as an event of its own and must not count as a second press.
  send(engine::KeyEvent{engine::KEY_ESCAPE, false});
  run_for(0.5);
  EXPECT_TRUE(tree().is_paused());
  EXPECT_TRUE(menu_->is_visible());
}

TEST_F(PauseMenuTest, StartPausesAndPutsTheFocusOnTheExitButton) {
  send(engine::GamepadButtonEvent{0, engine::GAMEPAD_START, true});
  run_for(0.3);
  EXPECT_TRUE(tree().is_paused());
  EXPECT_TRUE(menu_->parts().exit_button->has_focus());
  // Letting go of Start leaves the pause alone; it takes the new press below to end it.
  send(engine::GamepadButtonEvent{0, engine::GAMEPAD_START, false});
  run_for(0.3);
  EXPECT_TRUE(tree().is_paused());
  send(engine::GamepadButtonEvent{0, engine::GAMEPAD_START, true});
  run_for(0.2);
  EXPECT_FALSE(tree().is_paused());
}

TEST_F(PauseMenuTest, BackdropClicksResumeOnlyWhenTheSettingIsOn) {
  pause_shown();
  click(engine::MOUSE_BUTTON_LEFT);
  run_for(0.3);
  EXPECT_TRUE(tree().is_paused());

  // Set on a menu that is already open, so the setting has to be read at the time of the click.
  // The right button still does nothing.
  menu_->backdrop_click_to_resume = true;
  click(engine::MOUSE_BUTTON_RIGHT);
  run_for(0.3);
  EXPECT_TRUE(tree().is_paused());
  click(engine::MOUSE_BUTTON_LEFT);
  run_for(0.2);
  EXPECT_FALSE(tree().is_paused());
  EXPECT_FALSE(menu_->is_visible());
}

TEST_F(PauseMenuTest, FeedbackOpensWithoutTheMenuShownThenTheMenuComesBack) {
  escape();
  run_for(kFrame);
  menu_->parts().feedback_button->pressed.emit();  // not faded in yet: ignored
  run_for(0.3);
  EXPECT_EQ(log_, "");
  EXPECT_TRUE(menu_->is_visible());

  menu_->parts().feedback_button->pressed.emit();
  // The menu hides at once, but the form opens two frames later, so a frame without the menu comes
  // in between.
  EXPECT_FALSE(menu_->is_visible());
  run_for(kFrame);
  EXPECT_EQ(log_, "");
  run_for(kFrame);
  // The entry without "over the menu" shows that the menu was hidden when the form opened,
  // although it is visible again by the end of that same frame. The tree stays paused throughout.
  EXPECT_EQ(log_, "feedback;");
  EXPECT_TRUE(menu_->is_visible());
  EXPECT_TRUE(tree().is_paused());
}

TEST_F(PauseMenuTest, ExitGoesToANewMainMenuThroughTheTransitionAndEndsThePause) {
  pause_shown();
  // Turns null once the screen is freed. The menu and the ticker go with the screen, so after the
  // loop nothing may be read through menu_, ticker_ or screen_.
  engine::ObjectRef<engine::Node> screen(screen_);
  menu_->parts().exit_button->pressed.emit();
  // Waits for the transition without relying on its length: it stops when the screen is gone and
  // gives up after 40 frames, or 2 s.
  for (int frame = 0; frame < 40 && screen.get(); ++frame) run_for(kFrame);
  EXPECT_FALSE(screen.get());
  EXPECT_FALSE(tree().is_paused());
  // A single child means the new menu replaced the old screen instead of being put beside it.
  ASSERT_EQ(app_.stage().screens().get_child_count(), 1);
  EXPECT_EQ(app_.stage().screens().get_child(0)->get_name(), "MainMenu");
}

TEST_F(PauseMenuTest, TheCoverFollowsTheCanvasWhenItsSizeChanges) {
  app_.stage().viewport().set_size({2400.0f, 1080.0f});
  // The test sends the signal itself after changing the size. The layers must follow within that
  // call, as no frame runs before the checks: 2400 + 200 = 2600 and 1080 + 200 = 1280.
  app_.stage().canvas_resized.emit();
  EXPECT_EQ(menu_->parts().backdrop->get_size(), (engine::Vec2{2600.0f, 1280.0f}));
  EXPECT_EQ(menu_->parts().blur->get_size(), (engine::Vec2{2600.0f, 1280.0f}));
}

}  // namespace
