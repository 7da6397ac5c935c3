// The deck viewer and the deck button on a headless stage with the game's context: the cards
// laid out as card views with their staggered entrance, closing by a right click, and the
// button's count and scale animations. Frames of 0.01 s where an entrance's start matters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "screens/deck/deck_button.h"
#include "screens/deck/deck_layout.h"
#include "screens/deck/deck_viewer.h"
#include "support/stage_app.h"
#include "views/cards/card.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// Drives a DeckViewer or a DeckButton with real input events sent through the stage. `app_` refers
// into `stage_app_` and so has to be declared after it. `viewer_` is a plain pointer to a node the
// stage owns, which closing the viewer frees.
class DeckTest : public ::testing::Test {
 protected:
  engine::SceneTree& tree() { return app_.scene_tree(); }
  Stage& stage() { return app_.stage(); }
  void run_for(double seconds, double frame = 0.1) {
    // Rounds to the nearest number of frames. A quotient such as 12.999 would otherwise be cut to
    // 12; with the 0.5 added, 1.3 s in frames of 0.1 s gives 13.
    for (int frames = static_cast<int>(seconds / frame + 0.5); frames > 0; --frames) {
      tree().step(frame);
    }
  }
  void send(engine::InputEvent event) { stage().input().parse_input_event(std::move(event)); }
  // Only builds the event; send() delivers it. A click takes two of them, a press and a release.
  engine::MouseButtonEvent mouse(int button, bool pressed, engine::Vec2 at) {
    engine::MouseButtonEvent event;
    event.button = button;
    event.pressed = pressed;
    event.position = {at.x, at.y};
    return event;
  }
  void motion(engine::Vec2 at) {
    engine::MouseMotionEvent event;
    event.position = {at.x, at.y};
    send(event);
  }
  // The viewer starts without cards; a test hands them over with cards_set().
  DeckViewer& viewer_show() {
    viewer_ = stage().screens().add_child(
        std::make_unique<DeckViewer>(stage(), app_.audio_server(), card_services(app_)));
    return *viewer_;
  }
  static CardList deck(int count) {
    CardList cards;
    // Alternates two cards of the game's own content: c001 at even places, c002 at odd ones.
    for (int i = 0; i < count; ++i) cards.push_back(CardData::from_key(i % 2 ? "c002" : "c001"));
    return cards;
  }

  StageApp stage_app_;
  AppContext& app_ = stage_app_.context();
  DeckViewer* viewer_ = nullptr;
};

// The two effects differ in length. At 0.5 s the dimming has reached its 0.8 while the blur is
// halfway, 1.5 of 3.0; the blur needs the full second.
TEST_F(DeckTest, TheViewerBlursAndDimsTheScreenAtItsOwnPace) {
  DeckViewer& viewer = viewer_show();
  run_for(0.5);
  EXPECT_FLOAT_EQ(opacity_of(*viewer.parts().backdrop), 0.8f);
  EXPECT_NEAR(blur_lod_of(*viewer.parts().blur), 1.5f, 0.01f);
  run_for(0.5);
  EXPECT_FLOAT_EQ(blur_lod_of(*viewer.parts().blur), 3.0f);
  // Both covers reach 100 beyond each edge of the screen, which is why they start at -100 and are
  // 200 larger than the viewport.
  EXPECT_EQ(viewer.parts().backdrop->get_position(), engine::Vec2(-100.0f, -100.0f));
  EXPECT_EQ(viewer.parts().blur->get_size(),
            stage().viewport().get_size() + engine::Vec2(200.0f, 200.0f));
}

// The null entry keeps its index in `viewer.cards`, so there are 41 entries but 40 card nodes.
TEST_F(DeckTest, ALargeDeckIsLaidOutWithCardViewsEachRisingAfterThePreviousOne) {
  DeckViewer& viewer = viewer_show();
  CardList cards = deck(40);
  cards.insert(cards.begin() + 3, nullptr);  // an empty entry is skipped
  viewer.cards_set(cards);
  ASSERT_EQ(viewer.cards.size(), 41u);
  EXPECT_FALSE(viewer.cards[3].get());
  EXPECT_EQ(viewer.parts().cards_area->get_child_count(), 40);

  // Computed for 40 cards, since the empty entry takes no place in the layout.
  const DeckLayout layout = deck_layout(40, stage().viewport().get_size().x);
  int placed = 0;
  for (int i = 0; i < 41; ++i) {
    Card* card = viewer.cards[i].get();
    if (!card) continue;
    EXPECT_EQ(card->card_data(), cards[i]);
    EXPECT_TRUE(card->reveal_always);
    // `placed` moves on for real cards only, so from entry 4 on it is one behind `i` and the gap
    // leaves no hole on the screen.
    EXPECT_EQ(card->get_position(), layout.positions[placed++]);
    EXPECT_EQ(opacity_of(*card->layout().group), 0.0f);
    // The entrance moves the group inside the card by 200 and leaves the card itself at its final
    // place.
    EXPECT_FLOAT_EQ(card->layout().group->get_position().y, 200.0f);
  }
  EXPECT_GE(viewer.parts().cards_area->get_custom_minimum_size().y, layout.content_size.y);

  // 0.1 s in, the first five entries' entrances have begun and the others wait their turn.
  run_for(0.1, 0.01);
  // The last entry, index 40, starts at 0.8 s, so the entries follow each other by 0.02 s: entry 4
  // starts at 0.08 s and entry 6 at 0.12 s. Entry 5 falls just on the 0.1 s and is left out.
  EXPECT_GT(opacity_of(*viewer.cards[4]->layout().group), 0.0f);
  EXPECT_EQ(opacity_of(*viewer.cards[6]->layout().group), 0.0f);
  EXPECT_EQ(opacity_of(*viewer.cards[40]->layout().group), 0.0f);
  // The later card is further below its place than the earlier one.
  EXPECT_GT(viewer.cards[1]->layout().group->get_position().y,
            viewer.cards[0]->layout().group->get_position().y);

  run_for(0.8 + 0.5);  // the last one starts at 0.8 s and is in after 0.5 s more
  // The first, a middle and the last entry; index 3 would be the empty one.
  for (int i : {0, 20, 40}) {
    EXPECT_EQ(opacity_of(*viewer.cards[i]->layout().group), 1.0f);
    EXPECT_FLOAT_EQ(viewer.cards[i]->layout().group->get_position().y, 0.0f);
    EXPECT_TRUE(viewer.cards[i]->face_up());
  }
}

TEST_F(DeckTest, ARightClickClosesTheViewerAndALeftClickDoesNot) {
  DeckViewer& viewer = viewer_show();
  viewer.cards_set(deck(4));
  run_for(1.0);
  engine::ObjectRef<DeckViewer> alive(&viewer);
  // An offset from the card's corner to a point well inside it. The second point of the loop lies
  // away from the cards, so left clicks are tried both on a card and beside it.
  const engine::Vec2 on_card = viewer.cards[0]->get_global_position() + engine::Vec2(100, 150);
  for (engine::Vec2 at : {on_card, engine::Vec2(30, 1050)}) {
    send(mouse(engine::MOUSE_BUTTON_LEFT, true, at));
    send(mouse(engine::MOUSE_BUTTON_LEFT, false, at));
    run_for(0.1);
    EXPECT_TRUE(alive.get());
  }
  // Sent over a card, so the card view must not keep the right click from the viewer.
  send(mouse(engine::MOUSE_BUTTON_RIGHT, true, on_card));
  run_for(0.1);
  EXPECT_TRUE(alive.get());  // the press alone does not
  send(mouse(engine::MOUSE_BUTTON_RIGHT, false, on_card));
  run_for(0.1);
  EXPECT_FALSE(alive.get());
}

TEST_F(DeckTest, CloseFreesTheViewerWithItsCards) {
  DeckViewer& viewer = viewer_show();
  viewer.cards_set(deck(2));
  // Watches a card to show that the views go with the viewer, not just the viewer itself.
  engine::ObjectRef<Card> card(viewer.cards[0].get());
  viewer.close();
  // The freeing is checked after a frame has passed, not straight after close().
  run_for(0.1);
  EXPECT_FALSE(card.get());
  EXPECT_EQ(stage().screens().get_child_count(), 0);
}

// The animations scale visual(), the drawing inside the button, so the area that takes the mouse
// stays the same while the pointer is on it.
TEST_F(DeckTest, TheButtonWritesTheCountAndScalesOnlyItsDrawing) {
  auto* button = stage().screens().add_child(std::make_unique<DeckButton>(stage()));
  button->set_position({400.0f, 300.0f});
  button->set_deck_count(17);
  EXPECT_EQ(button->deck_size().get_parsed_text(), "17");
  int presses = 0;
  button->pressed.connect([&presses] { ++presses; });
  run_for(0.1);

  // Computed from the button's position and kSize, so the pointer stays in the middle if the size
  // changes.
  const engine::Vec2 centre = engine::Vec2(400.0f, 300.0f) + DeckButton::kSize * 0.5f;
  motion(centre);
  run_for(0.1);
  // After 0.1 s the growth is under way; 0.2 s more bring it to the full hover scale.
  EXPECT_GT(button->visual().get_scale().x, 1.0f);
  run_for(0.2);
  EXPECT_EQ(button->visual().get_scale(), button->hover_scale);

  send(mouse(engine::MOUSE_BUTTON_LEFT, true, centre));
  run_for(0.2);
  EXPECT_EQ(button->visual().get_scale(), button->press_scale);
  EXPECT_EQ(button->get_scale(), engine::Vec2(1.0f, 1.0f));  // its place does not change
  EXPECT_EQ(button->get_size(), DeckButton::kSize);

  send(mouse(engine::MOUSE_BUTTON_LEFT, false, centre));
  run_for(0.1);
  // The press is counted once the button is released over it.
  EXPECT_EQ(presses, 1);
  // The release's animation replaced the press's and starts from where it was.
  EXPECT_GT(button->visual().get_scale().x, button->press_scale.x);
  run_for(0.1);
  // The pointer has not moved, so the release leads back to the hover scale and not to 1.
  EXPECT_EQ(button->visual().get_scale(), button->hover_scale);

  motion({10.0f, 10.0f});
  run_for(0.2);
  EXPECT_EQ(button->visual().get_scale(), engine::Vec2(1.0f, 1.0f));
}

}  // namespace
