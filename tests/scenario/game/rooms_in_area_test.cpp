// The match room and the shop in the run screen's room area: beside the cat's column the area
// is narrower than the canvas, and every part of either room must still show inside it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "app/match_room_services.h"
#include "app/shop_room_services.h"
#include "engine/canvas/control.h"
#include "engine/canvas/panel.h"
#include "engine/scene/scene_tree.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/match_room/match_room.h"
#include "screens/shop/shop_room.h"
#include "support/stage_app.h"
#include "views/widgets/button_ext.h"

namespace {

// The room area of a 1920 by 1080 canvas, right of the cat's column.
const engine::Rect2 kArea{{538.0f, 0.0f}, {1382.0f, 1080.0f}};

class RoomsInAreaTest : public ::testing::Test {
 protected:
  RoomsInAreaTest() {
    AppContext& app = app_.context();
    app.player_run().game_new("orange");
    for (const char* key : {"match_game", "first_match", "round_complete", "shop"})
      app.player_settings().tutorials[key] = true;
    area_ = app.stage().screens().add_child(std::make_unique<engine::Control>("RoomArea"));
    area_->set_position(kArea.position);
    area_->set_size(kArea.size);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) app_.context().scene_tree().step(0.05);
  }
  void expect_inside(std::initializer_list<const engine::Control*> parts) {
    for (const engine::Control* part : parts) {
      const engine::Rect2 rect = part->get_global_rect();
      EXPECT_GE(rect.position.x, kArea.position.x - 0.5f) << part->get_name();
      EXPECT_LE(rect.end().x, kArea.end().x + 0.5f) << part->get_name();
      EXPECT_LE(rect.end().y, kArea.end().y + 0.5f) << part->get_name();
    }
  }

  StageApp app_;
  engine::Control* area_ = nullptr;
};

TEST_F(RoomsInAreaTest, TheMatchRoomLaysItsBoardAndPanelOutInsideTheArea) {
  auto* room = static_cast<MatchRoom*>(area_->add_child(match_room_maker(app_.context())()));
  room->set_size(kArea.size);
  room->game_start();
  frames(60);
  expect_inside(
      {static_cast<const engine::Control*>(room->parts().board), room->parts().bottom_panel});
}

TEST_F(RoomsInAreaTest, TheShopScalesDownToTheAreaAndKeepsThatSizeFromFrameToFrame) {
  auto* room = static_cast<ShopRoom*>(area_->add_child(shop_room_maker(app_.context())()));
  room->shop_new();
  frames(60);
  EXPECT_LT(room->get_scale().x, 1.0f);
  expect_inside({static_cast<const engine::Control*>(room->parts().exit_shop),
                 room->parts().paint_container, room->parts().cards_remove_container,
                 room->parts().deck_content, room->parts().reroll});
  // Its overlays (dimming, drags) cover the whole area.
  const engine::Rect2 drawn = room->get_global_rect();
  EXPECT_NEAR(drawn.size.x, kArea.size.x, 0.5f);
  EXPECT_NEAR(drawn.size.y, kArea.size.y, 0.5f);
  const engine::Vec2 size = room->get_size();
  frames(5);
  EXPECT_EQ(room->get_size(), size);
}

}  // namespace
