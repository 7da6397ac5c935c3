// The tutorial overlay on a headless stage, in frames of 0.1 s (0.025 s where a fade's middle
// matters).
#include "screens/tutorial/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "support/app_fixture.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// Drives the tutorial overlay through its slides and checks order, timing, layout and what is
// saved. start() shows the first slide and runs its slide_on; button_pressed() lets the text drop
// for 0.5 s, after which slide_off runs and the next slide comes. After the last slide the
// tutorial is recorded in the settings, the dimming fades and tutorial_done is emitted. The
// slides' callbacks and that signal write into one log string, so a single comparison checks both
// the calls and their order.
class TutorialTest : public AppTest {
 protected:
  TutorialTest() {
    tree().step(0.1);  // the settings' start-up save is behind us
    tutorial_ = stage_.screens().add_child(std::make_unique<Tutorial>(
        stage_, TutorialServices{settings(), input_ext_, app_.context().audio_server()}));
    tutorial_->tutorial_done.connect([this] { log_ += "done;"; });
  }

  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  PlayerSettings& settings() { return app_.context().player_settings(); }
  void run_for(double seconds, double frame = 0.1) {
    // Rounds to the nearest frame, because a quotient of doubles can fall just short: 0.3 / 0.1
    // gives 2.9999999999999996, which would be cut to 2 frames, while adding 0.5 first gives 3.
    for (int frames = static_cast<int>(seconds / frame + 0.5); frames > 0; --frames) {
      tree().step(frame);
    }
  }
  // A slide that writes what it does into the log.
  Slide slide(const std::string& name, bool card_image = false) {
    Slide made;
    made.text = "text " + name;
    made.button_text = "button " + name;
    // The name is captured by value since the callbacks run long after this function has returned.
    made.slide_on = [this, name] { log_ += "on " + name + ";"; };
    made.slide_off = [this, name] { log_ += "off " + name + ";"; };
    made.card_image_show = card_image;
    return made;
  }
  // Presses continue and lets the text drop away.
  void next() {
    // The 0.5 s is the length of the drop, so on return the slide has been left. After the last
    // slide the dimming still needs another 0.1 s before the tutorial is done.
    tutorial_->button_pressed();
    run_for(0.5);
  }
  std::string settings_file() {
    // A file that cannot be read gives an empty string, so a search in it fails as a plain
    // expectation.
    return engine::file_read_all(app_.user_data_path("profiles/0/settings.json")).value_or("");
  }

  // Declared before the input layer, whose initializer uses stage_.input(): members are built in
  // the order of their declaration.
  Stage stage_{tree(), StageOptions{.assets_dir = assets_folder()}};
  // The game's input layer, switched off as the game has it.
  InputExt input_ext_{
      InputExtServices{stage_.input(), nullptr, [] { return std::string("en"); }, [](bool) {}}};
  Tutorial* tutorial_ = nullptr;
  std::string log_;
};

TEST_F(TutorialTest, AOneSlideTutorialRunsItsActionsRecordsItselfThenFadesOutAndIsDone) {
  tutorial_->start("round_complete", {slide("a")});
  // No frame has been stepped yet: slide_on runs inside start().
  EXPECT_EQ(log_, "on a;");
  EXPECT_EQ(tutorial_->slide_i, 0);
  // The label holds processed markup, so the expected text goes through the same processing; the
  // button's text is compared with its markup removed.
  EXPECT_EQ(tutorial_->parts().label->get_text(), RichText::process_all("text a"));
  EXPECT_EQ(tutorial_->parts().button_label->get_parsed_text(), "button a");
  run_for(0.1);
  EXPECT_EQ(opacity_of(*tutorial_->parts().backdrop), 1.0f);

  tutorial_->button_pressed();
  // One frame short of the drop's end, so the slide is not yet left and nothing is recorded.
  run_for(0.4);
  EXPECT_EQ(log_, "on a;");
  EXPECT_FALSE(settings().tutorials.contains("round_complete"));
  run_for(0.1);  // the text has dropped away: recorded, the save queued, the dimming fading
  EXPECT_EQ(log_, "on a;off a;");
  EXPECT_TRUE(settings().tutorials.at("round_complete"));
  // A plain text search, which depends on the writer putting one space after the colon.
  EXPECT_NE(settings_file().find("\"round_complete\": true"), std::string::npos);
  // The dimming is still full in the frame that leaves the slide; its fade takes the following 0.1
  // s, and the done signal comes at its end.
  EXPECT_EQ(opacity_of(*tutorial_->parts().backdrop), 1.0f);
  run_for(0.1);
  EXPECT_EQ(opacity_of(*tutorial_->parts().backdrop), 0.0f);
  EXPECT_EQ(log_, "on a;off a;done;");
}

TEST_F(TutorialTest, EachSlideIsLeftBeforeTheNextIsShown) {
  tutorial_->start("shop", {slide("1"), slide("2"), slide("3")});
  next();
  EXPECT_EQ(tutorial_->slide_i, 1);
  EXPECT_EQ(tutorial_->parts().label->get_text(), RichText::process_all("text 2"));
  next();
  next();
  // The third next() has left the last slide, but the done signal waits for the dimming to fade.
  run_for(0.1);
  EXPECT_EQ(log_, "on 1;off 1;on 2;off 2;on 3;off 3;done;");
}

TEST_F(TutorialTest, PressesWhileTheTextDropsAwayNeitherSkipNorFinishTwice) {
  tutorial_->start("hat_select", {slide("1"), slide("2")});
  tutorial_->button_pressed();
  run_for(0.2);
  // A second press 0.2 s into the drop. It must neither restart the 0.5 s, as slide 2 is due 0.3 s
  // later, nor count as a press for slide 2.
  tutorial_->button_pressed();
  run_for(0.3);
  EXPECT_EQ(tutorial_->slide_i, 1);
  next();
  // The last slide has already been left here and the dimming is fading; the log must hold a
  // single "done;".
  tutorial_->button_pressed();
  run_for(1.0);
  EXPECT_EQ(log_, "on 1;off 1;on 2;off 2;done;");
}

TEST_F(TutorialTest, TheTextDropsTurnsAndFadesAndTheNextSlideBringsItBack) {
  tutorial_->start("match_game", {slide("1"), slide("2")});
  RichTextLabelCustomFX& label = *tutorial_->parts().label;
  // Read before the first press, as the drop is measured from this place and the next slide must
  // return to it.
  const engine::Vec2 home = label.get_position();
  run_for(0.3);
  EXPECT_EQ(opacity_of(*tutorial_->parts().content), 1.0f);

  tutorial_->button_pressed();
  EXPECT_EQ(opacity_of(*tutorial_->parts().continue_button), 0.0f);
  // 15 frames of 0.025 s are three quarters of the 0.5 s, so the label has covered 0.75 of its
  // drop. Its opacity has already reached zero by then.
  run_for(0.375, 0.025);
  EXPECT_NEAR(opacity_of(label), 0.0f, 1e-5);
  EXPECT_NEAR(label.get_position().y, home.y + 0.75f * Tutorial::kLabelDrop, 1e-3);
  run_for(0.1, 0.025);
  // 0.475 s of 0.5 s is 0.95 of the turn to 15 degrees, converted to radians.
  EXPECT_NEAR(label.get_rotation(), 0.95f * 15.0f * 3.14159265f / 180.0f, 1e-4);
  run_for(0.025, 0.025);  // 0.5 s: the next slide
  // Compared exactly, since the label is put back and not moved back. The label itself is opaque
  // again while the box around it starts at zero and fades in.
  EXPECT_EQ(label.get_position(), home);
  EXPECT_EQ(label.get_rotation(), 0.0f);
  EXPECT_EQ(opacity_of(label), 1.0f);
  EXPECT_EQ(opacity_of(*tutorial_->parts().continue_button), 1.0f);
  EXPECT_EQ(opacity_of(*tutorial_->parts().content), 0.0f);
  run_for(0.3);
  EXPECT_EQ(opacity_of(*tutorial_->parts().content), 1.0f);
}

TEST_F(TutorialTest, TheCardPictureFadesInWhenASlideAsksAndStays) {
  tutorial_->start("match_game", {slide("1"), slide("2", true), slide("3")});
  engine::TextureRect& picture = *tutorial_->parts().card_image;
  EXPECT_FALSE(picture.get_texture().empty());
  EXPECT_FALSE(picture.is_visible());
  next();
  EXPECT_TRUE(picture.is_visible());
  run_for(0.2);
  // The picture is made visible as soon as the slide comes, but its opacity is still zero at 0.2 s
  // and full by 0.5 s, so both have to be checked.
  EXPECT_EQ(opacity_of(picture), 0.0f);
  run_for(0.3);
  EXPECT_EQ(opacity_of(picture), 1.0f);
  next();
  // Slide 3 does not ask for the picture; a slide that does not ask leaves it standing.
  EXPECT_TRUE(picture.is_visible());
  EXPECT_EQ(opacity_of(picture), 1.0f);
}

// A short text makes a short box with the text across it; once the picture shows, the text
// keeps to its left and the box is tall enough for the picture; a long text grows the box.
TEST_F(TutorialTest, TheBoxFitsItsTextAndPictureAndTheButtonStaysInside) {
  Slide long_text = slide("3");
  for (int i = 0; i < 40; ++i) long_text.text += " a long explanation";
  tutorial_->start("match_game", {slide("1"), slide("2", true), long_text});
  const TutorialParts& parts = tutorial_->parts();
  const auto button_inside = [&] {
    const engine::Rect2 box = parts.content->get_rect();
    const engine::Rect2 button = parts.continue_button->get_rect();
    EXPECT_GE(button.position.y, parts.label->get_rect().end().y);
    // Compared with the box's size and not its end, because the button's rectangle is measured
    // from the box's own corner.
    EXPECT_LE(button.end().y, box.size.y);
  };
  EXPECT_LT(parts.content->get_size().y, 300.0f);
  EXPECT_GT(parts.label->get_size().x, 800.0f);
  button_inside();

  next();
  EXPECT_GE(parts.content->get_size().y, 330.0f + 64.0f);
  EXPECT_LT(parts.label->get_rect().end().x, parts.card_image->get_rect().position.x);
  button_inside();

  next();
  EXPECT_GT(parts.content->get_size().y, 440.0f);
  button_inside();
}

TEST_F(TutorialTest, TheDimmingOverhangsTheCanvasByAHundredOnEverySide) {
  // The canvas is 1920 by 1080, so 100 more on each side gives 1920 + 200 = 2120 and 1080 + 200 =
  // 1280. Widened to 2560, it gives 2760.
  EXPECT_EQ(tutorial_->parts().backdrop->get_rect(), engine::Rect2(-100, -100, 2120, 1280));
  stage_.viewport().set_size({2560, 1080});
  run_for(0.1);
  EXPECT_EQ(tutorial_->parts().backdrop->get_rect(), engine::Rect2(-100, -100, 2760, 1280));
}

TEST_F(TutorialTest, InAMovedAndScaledRoomTheDimmingStillCoversTheWholeCanvas) {
  // A room beside the cat's column, scaled down as the shop is.
  auto* room = stage_.screens().add_child(std::make_unique<engine::Control>("Room"));
  room->set_position({538, 0});
  room->set_scale({0.8f, 0.8f});
  auto* inner = room->add_child(std::make_unique<Tutorial>(
      stage_, TutorialServices{settings(), input_ext_, app_.context().audio_server()}));
  // The dimming has to undo its parent's offset and scale: to reach x = -100 on the canvas it must
  // sit at (-100 - 538) / 0.8 = -797.5 in the room, with a width of 2120 / 0.8 = 2650.
  const engine::Rect2 covered = inner->parts().backdrop->get_global_rect();
  EXPECT_NEAR(covered.position.x, -100.0f, 0.01f);
  EXPECT_NEAR(covered.position.y, -100.0f, 0.01f);
  EXPECT_NEAR(covered.end().x, 2020.0f, 0.01f);
  EXPECT_NEAR(covered.end().y, 1180.0f, 0.01f);
}

TEST_F(TutorialTest, AClickOnTheContinueButtonLeavesTheSlide) {
  tutorial_->parts().content->set_position({500, 300});
  tutorial_->start("booster_dismiss", {slide("1")});
  run_for(0.3);
  // Read in canvas coordinates after the box was moved and laid out, so the click lands on the
  // button wherever the box stands.
  const engine::Rect2 button = tutorial_->parts().continue_button->get_global_rect();
  engine::MouseButtonEvent press;
  press.pressed = true;
  press.position = {button.center().x, button.center().y};
  stage_.input().parse_input_event(press);
  press.pressed = false;
  stage_.input().parse_input_event(press);
  // Covers the 0.5 s drop and the 0.1 s fade, with a frame to spare.
  run_for(0.7);
  EXPECT_EQ(log_, "on 1;off 1;done;");
}

TEST_F(TutorialTest, ATutorialLeftInTheMiddleIsNotRecorded) {
  tutorial_->start("first_match", {slide("1"), slide("2")});
  next();
  // Slide 1 was completed, but the entry is written when the last slide is left, so removal before
  // that leaves no trace.
  tutorial_->queue_free();
  run_for(1.0);
  EXPECT_FALSE(settings().tutorials.contains("first_match"));
}

TEST(TutorialTexts, EveryTutorialOfTheGameHasItsEnglishTexts) {
  TestApp app;
  const char* keys[] = {
      "TUTORIAL_HAT_SELECT_1",   "TUTORIAL_HAT_SELECT_2", "TUTORIAL_HAT_SELECT_3",
      "TUTORIAL_MATCH_GAME_1",   "TUTORIAL_MATCH_GAME_2", "TUTORIAL_MATCH_GAME_3",
      "TUTORIAL_ROUND_COMPLETE", "TUTORIAL_SHOP_1",       "TUTORIAL_SHOP_2",
      "TUTORIAL_SHOP_3",         "TUTORIAL_SHOP_4",       "TUTORIAL_BOOSTER_DISMISS"};
  for (const char* key : keys) {
    // A key without a message comes back unchanged, so a result that differs from the key proves
    // there is a text.
    EXPECT_NE(engine::translation_server().tr(key), key) << key;
  }
  for (int button = 1; button <= 11; ++button) {
    const std::string key = "TUTORIAL_BUTTON_" + std::to_string(button);
    EXPECT_NE(engine::translation_server().tr(key), key) << key;
  }
  // The hat room fills in the chosen hat's name and the round's goal.
  const std::string chosen = engine::translation_server().tr("TUTORIAL_HAT_SELECT_2");
  // One percent sign for each of the two values; a literal percent sign in the text would be
  // counted as well.
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), '%'), 2);
}

}  // namespace
