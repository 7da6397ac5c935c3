// The shop room played with the keyboard, the input layer switched on: the first deck card
// holds the focus once the shop has opened, a card goes by the focus onto a paint or into the
// removal, a pack is opened and its set taken by keys alone, the cancel key ends a drag, and
// the pointer coming back lets the focus go.
#include <gtest/gtest.h>

#include <memory>

#include "app/shop_room_services.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/shop/booster_open.h"
#include "screens/shop/shop_room.h"
#include "shop_room_run.h"
#include "support/stage_app.h"
#include "views/widgets/button_ext.h"

namespace {

// Every test starts in an opened shop with focus navigation on. The fixture has its own InputExt
// and gives it to the room, so a test switches between keyboard and pointer by passing an event to
// input_device_detect_change(). Keys go through the stage's Input and so reach whichever control
// has the focus.
class ShopRoomFocusTest : public ::testing::Test {
 protected:
  // input_ext_ is built from the stage's input, so app_ has to be declared before it.
  ShopRoomFocusTest()
      : input_ext_(InputExtServices{app_.context().stage().input(), nullptr,
                                    [] { return std::string("en"); }, [](bool) {}},
                   /*disabled=*/false) {
    AppContext& app = app_.context();
    // The run is set up before the room is made and the shop rolled, so the offers come from the
    // fixed seed and level.
    shop_room_run_set(app);
    ShopRoomServices services = shop_room_services(app);
    services.input_ext = &input_ext_;
    room_ = app.stage().screens().add_child(std::make_unique<ShopRoom>(services));
    // An arrow key: the player is on the keyboard.
    EXPECT_TRUE(input_ext_.input_device_detect_change(engine::KeyEvent{engine::KEY_DOWN, true}));
    EXPECT_TRUE(input_ext_.gui_focus());
    // The keyboard is already the current device when the shop opens, which is what lets the first
    // deck card take the focus.
    room_->shop_new();
    frames(60);
  }
  PlayerRun& run() { return app_.context().player_run(); }
  // Each pass moves time on by 0.05 s, for the room and the tree alike, so frames(60) is three
  // seconds of shop time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      room_->process(0.05);
      app_.context().scene_tree().step(0.05);
    }
  }
  // A key pressed and let go, then a frame.
  void key(engine::Keycode code) {
    engine::Input& input = app_.context().stage().input();
    input.parse_input_event(engine::KeyEvent{code, true});
    input.parse_input_event(engine::KeyEvent{code, false});
    frames(1);
  }
  engine::Control* focus_owner() const { return room_->get_viewport()->get_focus_owner(); }
  // With no focus owner the answer is false, so a lost focus fails a check made with this.
  bool focus_inside(const engine::Control* part) const {
    return focus_owner() && part->is_ancestor_of(focus_owner());
  }

  StageApp app_;
  InputExt input_ext_;
  ShopRoom* room_ = nullptr;
};

TEST_F(ShopRoomFocusTest, ACardGoesByTheFocusIntoTheRemovalAndOntoAPaint) {
  const ShopRoomParts& parts = room_->parts();
  ASSERT_EQ(focus_owner(), room_->deck_views()[0]);
  // Holding the card's data lets the test follow the same card by identity from the deck, through
  // the drag and into the removal slot.
  const CardDataPtr first = room_->deck_views()[0]->card_data();
  key(engine::KEY_ENTER);
  ASSERT_EQ(room_->shop().card_drag, first);
  EXPECT_EQ(focus_owner(), room_->paint_views()[0]);
  // The copy waits beside the paint, and only the paints and the removal take the focus.
  ASSERT_EQ(parts.drag_layer->get_child_count(), 1);
  const auto* copy = static_cast<const engine::Control*>(parts.drag_layer->get_child(0));
  // The expected place is 160 to the right of the first paint's position and 24 above it.
  const engine::Vec2 beside =
      room_->paint_views()[0]->get_global_position() + engine::Vec2{160.0f, -24.0f};
  EXPECT_EQ(copy->get_global_position(), beside);
  // During a drag the other deck cards and the packs must refuse the focus, so both calls leave it
  // on the first paint.
  room_->deck_views()[1]->grab_focus();
  room_->booster_views()[0]->grab_focus();
  EXPECT_EQ(focus_owner(), room_->paint_views()[0]);
  // Walks in all four directions, and after each key the focus must still be on a target where the
  // card can be dropped.
  for (engine::Keycode way : {engine::KEY_DOWN, engine::KEY_LEFT, engine::KEY_RIGHT,
                              engine::KEY_DOWN, engine::KEY_UP, engine::KEY_UP}) {
    key(way);
    EXPECT_TRUE(focus_inside(parts.paint_container) || focus_inside(parts.cards_remove_container))
        << (focus_owner() ? focus_owner()->get_name() : "nothing");
  }

  parts.cards_remove_button->grab_focus();
  key(engine::KEY_ENTER);
  EXPECT_FALSE(room_->shop().dragging());
  EXPECT_EQ(room_->shop().cards_remove_holding[0], first);
  EXPECT_EQ(focus_owner(), room_->deck_views()[0]) << "the dragged card takes the focus back";

  Card* second = room_->deck_views()[2];
  second->grab_focus();
  key(engine::KEY_ENTER);
  // Taking up a card moves the focus to the first paint, so a second Enter applies that paint
  // without an arrow key in between. The focus then returns to the painted card.
  EXPECT_EQ(focus_owner(), room_->paint_views()[0]);
  key(engine::KEY_ENTER);
  EXPECT_TRUE(second->card_data()->paint);
  EXPECT_EQ(focus_owner(), second);
}

TEST_F(ShopRoomFocusTest, APackIsOpenedAndItsSetTakenByKeysAlone) {
  room_->booster_views()[0]->grab_focus();
  key(engine::KEY_ENTER);
  BoosterOpen* overlay = room_->booster_open_overlay();
  ASSERT_NE(overlay, nullptr);
  // Beneath the overlay nothing of the shop takes the focus.
  room_->deck_views()[0]->grab_focus();
  EXPECT_FALSE(room_->deck_views()[0]->has_focus());
  // 24 frames are 1.2 seconds, by which time the overlay shows its pack and has given it the
  // focus.
  frames(24);
  ASSERT_NE(overlay->booster_item(), nullptr);
  EXPECT_TRUE(overlay->booster_item()->has_focus());
  // The pack takes three clicks to open. Each Enter uses one frame and five more follow, so the
  // clicks are 0.3 s apart.
  for (int click = 0; click < 3; ++click) {
    key(engine::KEY_ENTER);
    frames(5);
  }
  EXPECT_EQ(overlay->clicks, 3);
  frames(20);
  ASSERT_TRUE(overlay->buttons_enabled);
  // The last node of the first set is its top card, and it holds the focus once the buttons are
  // enabled.
  Card* top = overlay->card_nodes_by_set.at(0).back().get();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->has_focus());
  const CardDataPtr last = top->card_data();
  // Enter takes the set and closes the overlay within the same frame, so `overlay` and `top` are
  // not used from here on.
  key(engine::KEY_ENTER);
  EXPECT_EQ(room_->booster_open_overlay(), nullptr);
  // Two seconds for the cards to fly to the deck, where the newest view then receives the focus.
  frames(40);
  ASSERT_NE(focus_owner(), nullptr);
  EXPECT_EQ(focus_owner(), room_->deck_views().back()) << "the set's last card, landed";
}

TEST_F(ShopRoomFocusTest, TheCancelKeyEndsADragAndThePointerLetsTheFocusGo) {
  Card* card = room_->deck_views()[3];
  card->grab_focus();
  key(engine::KEY_ENTER);
  ASSERT_TRUE(room_->shop().dragging());
  key(engine::KEY_ESCAPE);
  EXPECT_FALSE(room_->shop().dragging());
  EXPECT_EQ(focus_owner(), card);
  // The copy that followed the drag must be gone as well, not only the drag state.
  EXPECT_EQ(room_->parts().drag_layer->get_child_count(), 0);

  EXPECT_TRUE(input_ext_.input_device_detect_change(engine::MouseMotionEvent{}));
  EXPECT_EQ(focus_owner(), nullptr);
}

TEST_F(ShopRoomFocusTest, TakingUpTheKeyboardDuringAnOpeningFocusesThePack) {
  // The fixture leaves the keyboard as the current device, so the test first goes back to the
  // pointer and opens the pack by its signal, as a click would.
  ASSERT_TRUE(input_ext_.input_device_detect_change(engine::MouseMotionEvent{}));
  BoosterItem* pack = room_->booster_views()[0];
  pack->pressed.emit(*pack);
  frames(24);
  BoosterOpen* overlay = room_->booster_open_overlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->booster_item(), nullptr);
  EXPECT_EQ(focus_owner(), nullptr) << "on the pointer nothing holds it";
  // The overlay is already open when the device changes, so the focus has to go to its pack and
  // not to the first deck card, where it goes in an open shop without an overlay.
  ASSERT_TRUE(input_ext_.input_device_detect_change(engine::KeyEvent{engine::KEY_DOWN, true}));
  EXPECT_TRUE(overlay->booster_item()->has_focus()) << "not a deck card beneath the overlay";
}

}  // namespace
