// The shop room on a headless stage, driven by the presses and pointer events a player makes:
// its offers shown, a pack bought and a set taken through the overlay, a card dragged into
// the removal slots and back, and leaving.
#include <gtest/gtest.h>

#include <memory>

#include "app/shop_room_services.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/panel.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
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

// The room is made by the app's own shop_room_maker and sits on the app's stage. The tests emit
// the views' pressed signals or send pointer events through the stage's Input, let time pass with
// frames(), and compare the room's views with the run and the shop state behind them.
class ShopRoomTest : public ::testing::Test {
 protected:
  ShopRoomTest() {
    AppContext& app = app_.context();
    shop_room_run_set(app);
    std::unique_ptr<ShopRoomBase> made = shop_room_maker(app)();
    // The maker returns a ShopRoomBase, and the static_cast is not checked at run time; it relies
    // on the maker building a ShopRoom.
    room_ = static_cast<ShopRoom*>(app.stage().screens().add_child(std::move(made)));
    // Both counters are connected before shop_new(), so signals sent while the shop opens are
    // counted too.
    room_->run_info_update.connect([this] { ++info_updates_; });
    room_->shop_exit.connect([this] { ++exits_; });
  }
  PlayerRun& run() { return app_.context().player_run(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      room_->process(0.05);
      app_.context().scene_tree().step(0.05);
    }
  }
  // Sends a motion first, so that the pointer is at `position` when the button goes up. The tests
  // start a drag by emitting a card's signal, so a left release needs no press before it; another
  // button gets its own press first. The closing frame lets the room react.
  void release_at(engine::Vec2 position, int button = engine::MOUSE_BUTTON_LEFT) {
    engine::MouseMotionEvent motion;
    motion.position = {position.x, position.y};
    app_.context().stage().input().parse_input_event(motion);
    if (button != engine::MOUSE_BUTTON_LEFT) {
      engine::MouseButtonEvent press;
      press.button = button;
      press.pressed = true;
      press.position = {position.x, position.y};
      app_.context().stage().input().parse_input_event(press);
    }
    engine::MouseButtonEvent release;
    release.button = button;
    release.pressed = false;
    release.position = {position.x, position.y};
    app_.context().stage().input().parse_input_event(release);
    frames(1);
  }

  StageApp app_;
  ShopRoom* room_ = nullptr;
  int info_updates_ = 0;
  int exits_ = 0;
};

TEST_F(ShopRoomTest, TheRoomShowsEveryOfferAndTheDeck) {
  room_->shop_new();
  frames(60);
  // Three packs and two paints are expected on offer, and one view for each card of the run's
  // deck.
  EXPECT_EQ(room_->booster_views().size(), 3u);
  EXPECT_EQ(room_->paint_views().size(), 2u);
  EXPECT_EQ(room_->deck_views().size(), run().deck.size());
  EXPECT_GT(info_updates_, 0);
  EXPECT_EQ(run().room, GameRoom::SHOP);
  // The card bundles' scene makes an empty offer; the shop rolls none.
  EXPECT_NE(room_->card_shop_item_scene(), nullptr);
  EXPECT_TRUE(room_->shop().card_shop_items.empty());
}

TEST_F(ShopRoomTest, APackBoughtThroughItsViewOpensAndItsSetJoinsTheDeckPanel) {
  room_->shop_new();
  frames(60);
  // Taken before the purchase, to compare with the deck once the set of two has joined it.
  const std::size_t deck_size = run().deck.size();
  BoosterItem* pack = room_->booster_views()[0];
  pack->pressed.emit(*pack);
  BoosterOpen* overlay = room_->booster_open_overlay();
  ASSERT_NE(overlay, nullptr);
  frames(24);
  for (int click = 0; click < 3; ++click) {
    // The pack is fetched from the overlay again for each of the three clicks, and the test stops
    // here if it has gone, before anything is read through a null pointer.
    ASSERT_NE(overlay->booster_item(), nullptr);
    overlay->booster_item()->pressed.emit(*overlay->booster_item());
    frames(6);
  }
  frames(20);
  ASSERT_TRUE(overlay->buttons_enabled);
  ASSERT_FALSE(overlay->card_nodes_by_set.empty());
  // Pressing the top card of the first set takes the whole set, which is why the deck grows by two
  // and not by one.
  Card* top = overlay->card_nodes_by_set[0].back().get();
  ASSERT_NE(top, nullptr);
  top->pressed.emit(*top);
  // Only 0.1 s has passed: the overlay has closed and the deck already counts the new cards, but
  // their copies are still flying. The new view therefore stays nearly transparent until the 40
  // frames below are over.
  frames(2);
  EXPECT_EQ(room_->booster_open_overlay(), nullptr);
  EXPECT_EQ(run().deck.size(), deck_size + 2);
  EXPECT_EQ(room_->deck_views().size(), run().deck.size());
  EXPECT_FALSE(room_->shop().animation_playing);
  // The set's cards fly into their new deck views, which show once they land.
  Card* arrival = room_->deck_views().back();
  EXPECT_LT(arrival->get_modulate().a, 0.5f);
  frames(40);
  EXPECT_FLOAT_EQ(arrival->get_modulate().a, 1.0f);
  EXPECT_EQ(room_->parts().drag_layer->get_child_count(), 0);
  // A view made during the visit shows the coins a definition gives its card, as the first
  // ones do.
  for (Card* view : {room_->deck_views().front(), arrival}) {
    // The layer may already hold children, so the test compares with the count before the payout
    // and expects exactly one more.
    const int texts = view->layout().fx_layer->get_child_count();
    view->card_data()->money_payout_add(3, "h_test");
    EXPECT_EQ(view->layout().fx_layer->get_child_count(), texts + 1);
  }
}

TEST_F(ShopRoomTest, ACardDraggedOntoTheRemovalAreaIsHeldAndARightReleaseReturnsIt) {
  room_->shop_new();
  frames(60);
  Card* card = room_->deck_views()[0];
  card->pressed.emit(*card);
  EXPECT_TRUE(room_->shop().dragging());
  // The middle of the area is used for both releases: the left one drops the dragged card into the
  // first slot, and the right one empties that slot again.
  const engine::Rect2 area = room_->parts().cards_remove_area->get_global_rect();
  release_at(area.center());
  EXPECT_FALSE(room_->shop().dragging());
  EXPECT_EQ(room_->shop().cards_remove_holding[0], card->card_data());
  release_at(area.center(), engine::MOUSE_BUTTON_RIGHT);
  EXPECT_EQ(room_->shop().cards_remove_holding[0], nullptr);
}

TEST_F(ShopRoomTest, ADeviceChangeEndsADragAndTheExitIsTakenOnce) {
  room_->shop_new();
  frames(60);
  Card* card = room_->deck_views()[1];
  card->pressed.emit(*card);
  // Emits the signal itself, so the drag ends without a real change of device.
  app_.context().input_ext().input_device_changed.emit();
  EXPECT_FALSE(room_->shop().dragging());
  // The two presses follow each other with no frame between them, yet the exit may be announced
  // only once.
  room_->parts().exit_shop->pressed.emit();
  room_->parts().exit_shop->pressed.emit();
  EXPECT_EQ(exits_, 1);
}

TEST_F(ShopRoomTest, ARerollBurstsAtEveryOfferItReplacesAndTheBurstsGoAgain) {
  room_->shop_new();
  frames(60);
  // Kept only to be compared with the view that takes its place; it must not be read through after
  // the reroll.
  const BoosterItem* first = room_->booster_views()[0];
  room_->parts().reroll->pressed.emit();
  // Three packs and two paints spin, each with its burst.
  EXPECT_EQ(room_->parts().drag_layer->get_child_count(), 5);
  // After 0.4 s the new offers have replaced the old ones in the same numbers. The bursts last
  // longer and have gone after the next three seconds.
  frames(8);
  EXPECT_EQ(room_->booster_views().size(), 3u);
  EXPECT_NE(room_->booster_views()[0], first);
  EXPECT_EQ(room_->paint_views().size(), 2u);
  frames(60);
  EXPECT_EQ(room_->parts().drag_layer->get_child_count(), 0);
}

TEST_F(ShopRoomTest, OnTheNarrowestCanvasEveryPartStaysOnItAndTheDeckGivesWay) {
  const auto right_edge = [](const engine::Control* part) {
    return part->get_global_rect().end().x;
  };
  room_->shop_new();
  frames(60);
  // Measured in the room at full width, as the value the narrow layout has to stay below.
  const float deck_wide = right_edge(room_->parts().deck_content);
  // The same shop in a parent as narrow as the screen base lets a canvas be.
  AppContext& app = app_.context();
  // The old room leaves the tree only at the next step. room_ is set to the new room before
  // frames() runs again, so process() is not called on the freed one.
  room_->queue_free();
  auto* narrow = app.stage().screens().add_child(std::make_unique<engine::Control>("Narrow"));
  // The width is set on the parent before the room is added, so the room is laid out in 1728 from
  // the start.
  narrow->set_size({1728.0f, 1080.0f});
  room_ = static_cast<ShopRoom*>(narrow->add_child(shop_room_maker(app)()));
  room_->shop_new();
  frames(60);
  for (const engine::Control* part : std::initializer_list<const engine::Control*>{
           room_->parts().exit_shop, room_->parts().paint_container,
           room_->parts().cards_remove_container}) {
    EXPECT_LE(right_edge(part), 1728.0f) << part->get_name();
  }
  // The deck is the part that gives way: its right edge moves left and stays clear of the cards
  // container, and the cards in it must stay within that narrower edge.
  EXPECT_LT(right_edge(room_->parts().deck_content), deck_wide);
  EXPECT_LT(right_edge(room_->parts().deck_content),
            room_->parts().cards_container->get_global_rect().position.x);
  for (Card* card : room_->deck_views())
    EXPECT_LE(card->get_global_rect().end().x, right_edge(room_->parts().deck_content));
}

}  // namespace
