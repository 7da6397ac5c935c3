// The stand-in screen on a headless stage: what it shows, and a click that bursts and sounds.
#include "screens/showcase/showcase_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "screens/showcase/showcase_card.h"
#include "support/app_fixture.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// Puts the screen on the stage's screen layer and steps one frame before a test body starts, so
// the tests read a screen that has already lived through a frame. They drive it with parsed mouse
// events and hand-stepped frames, and read it back through its cards, its parts and its click
// sound. The stage owns the screen and the base fixture's app owns the scene tree, so the pointer
// kept here is for looking only.
class ShowcaseScreenTest : public AppTest {
 protected:
  ShowcaseScreenTest() {
    screen_ = stage_.screens().add_child(std::make_unique<ShowcaseScreen>(
        stage_, app_.context().audio_server(), app_.context().game_data()));
    app_.context().scene_tree().step(1.0 / 60);
  }

  // Press and release go in with no frame between them, and the release is a copy that differs in
  // `pressed` alone. The caller steps the tree before it looks for the result.
  void click_at(float x, float y) {
    engine::MouseButtonEvent press;
    press.pressed = true;
    press.position = {x, y};
    stage_.input().parse_input_event(press);
    engine::MouseButtonEvent release = press;
    release.pressed = false;
    stage_.input().parse_input_event(release);
  }

  Stage stage_{app_.context().scene_tree(), StageOptions{.assets_dir = assets_folder()}};
  ShowcaseScreen* screen_ = nullptr;
};

TEST_F(ShowcaseScreenTest, TrashAndStartingDecksFaceUpThenBothBacksFaceDown) {
  const std::vector<std::string> keys = showcase_card_keys(app_.context().game_data());
  // Has to stop the test: the range of five taken next would run past the end of a shorter list.
  ASSERT_GE(keys.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
            (std::vector<std::string>{"c901", "c902", "c903", "c904", "c905"}));

  const auto& cards = screen_->cards();
  // The two extra cards are the backs, at the indices keys.size() and keys.size() + 1.
  ASSERT_EQ(cards.size(), keys.size() + 2);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(cards[i]->is_face_up());
    EXPECT_EQ(cards[i]->get_picture_path(), "cards/front/" + keys[i] + ".png");
  }
  EXPECT_FALSE(cards[keys.size()]->is_face_up());
  EXPECT_FALSE(cards.back()->is_face_up());
  for (const ShowcaseCard* card : cards) {
    EXPECT_FALSE(card->picture().get_texture().empty()) << card->get_picture_path();
  }
}

TEST_F(ShowcaseScreenTest, LabelKnowsEveryTagItShows) {
  // A tag the label does not know would stay in the parsed text as written.
  const std::string parsed = screen_->parts().label->get_parsed_text();
  EXPECT_EQ(parsed.find('['), std::string::npos) << parsed;
  for (const char* word : {"wave", "rainbow", "shake", "lift", "ignite", "bubble_once"}) {
    EXPECT_NE(parsed.find(word), std::string::npos) << word;
  }
  EXPECT_GT(screen_->parts().label->get_content_size().y, 0.0f);
}

TEST_F(ShowcaseScreenTest, ClickBurstsUnderThePointerPlaysTheClickAndTheBurstGoesAway) {
  click_at(400.0f, 300.0f);
  engine::SceneTree& tree = app_.context().scene_tree();
  tree.step(1.0 / 60);
  ASSERT_EQ(screen_->parts().bursts->get_child_count(), 1);
  // The cast is unchecked and relies on the children of `bursts` being Node2D.
  const auto* burst = static_cast<const engine::Node2D*>(screen_->parts().bursts->get_child(0));
  EXPECT_EQ(burst->get_position(), engine::Vec2(400.0f, 300.0f));
  EXPECT_TRUE(screen_->click_sound().is_playing());

  click_at(900.0f, 700.0f);
  tree.step(1.0 / 60);
  // The first burst is a frame old and still there, so the second click adds to it.
  EXPECT_EQ(screen_->parts().bursts->get_child_count(), 2);

  // 120 frames are two seconds, by which both bursts have removed themselves.
  for (int frame = 0; frame < 120; ++frame) tree.step(1.0 / 60);
  EXPECT_EQ(screen_->parts().bursts->get_child_count(), 0);
}

}  // namespace
