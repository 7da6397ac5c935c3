// The hat room on a headless stage: its tiles and their places, the heading, the swap room,
// one choice per visit, the three tutorials, and the saved offer shown again on resuming.
#include "screens/hat_select/hat_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/view_services.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "engine/text/rich_text_label.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "rules/hat_select/hat_offer.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "scenario/main_menu/menu_app.h"
#include "screens/deck/deck_button.h"
#include "screens/tutorial/tutorial.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// Drives the hat room inside a full app context whose frames are stepped by hand. Each test
// prepares the run and the finished tutorials, builds a room with make(), fills it with
// hat_select_new or hat_select_continue, and steps a frame before reading the tiles. Choices go in
// through hat_selected, and the room's completion signal comes back as the completed_ count. The
// room works on the same PlayerRun and settings the tests write to, so levels, owned hats and
// room_data must be in place before the room is filled.
constexpr engine::Vec2 kRoomSize{1380.0f, 1080.0f};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class HatSelectTest : public ::testing::Test {
 protected:
  // Level 3 is an ordinary level with three tiles on offer, and marking all three tutorials done
  // keeps their boxes from opening. Tests about tutorials call tutorials_done again with a shorter
  // list.
  HatSelectTest() {
    app_.step(0.0);
    run().game_new("orange");
    run().level = 3;
    tutorials_done({"hat_select", "hat_select_2", "hat_select_3"});
  }

  AppContext& app() { return app_.context(); }
  PlayerRun& run() { return app().player_run(); }
  // Replaces the whole set instead of adding to it: a key left out is absent afterwards, which is
  // why later checks can use count() to see whether a tutorial was finished.
  void tutorials_done(std::initializer_list<const char*> keys) {
    auto& tutorials = app().player_settings().tutorials;
    tutorials.clear();
    for (const char* key : keys) tutorials[key] = true;
  }
  // The room joins the stage's screens without removing an earlier one, so a test that needs a
  // second room first frees the old one and steps a frame. The swap flag is set here, before the
  // caller fills the room. completed_ is not reset between rooms.
  HatSelect& make(bool swap = false) {
    HatSelectServices services{
        app().stage(), app().audio_server(), app().input_ext(),   run(), app().player_settings(),
        nullptr,       hat_services(app()),  card_services(app())};
    room_ = app().stage().screens().add_child(std::make_unique<HatSelect>(services));
    room_->set_size(kRoomSize);
    room_->hat_swap = swap;
    room_->hat_select_completed.connect(room_, [this] { ++completed_; });
    return *room_;
  }
  // The tiles come at the end of the frame.
  void tiles_wait() { app_.step(); }

  MenuApp app_;
  HatSelect* room_ = nullptr;
  int completed_ = 0;
};

TEST_F(HatSelectTest, ThreeTilesInEqualColumnsWithTheirPlacesTiltsPricesAndCards) {
  HatSelect& room = make();
  room.hat_select_new();
  tiles_wait();
  EXPECT_EQ(run().room, GameRoom::HAT_SELECT);
  ASSERT_EQ(room.hats.size(), 3u);
  EXPECT_TRUE(contains(room.parts().heading->get_text(), "[wave]"));
  EXPECT_TRUE(contains(room.parts().heading->get_text(), "Choose your next hat"));
  EXPECT_EQ(room.parts().deck_button->deck_size().get_text().find(
                std::to_string(run().deck.size())) != std::string::npos,
            true);
  EXPECT_FALSE(room.parts().continue_button->is_visible());

  const engine::Vec2 area = room.parts().hats->get_size();
  struct Place {
    engine::Vec2 offset;
    float tilt;
  };
  // Offsets are from the column's centre, with y growing downwards. For the 1080 high room the
  // first tile sits 270 above the middle and the third 172.8 below it.
  const Place places[] = {{{-18.0f, -kRoomSize.y * 0.25f}, -5.0f},
                          {{-50.0f, -12.0f}, 2.0f},
                          {{-18.0f, kRoomSize.y * 0.16f}, 6.0f}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    HatGoal& tile = *room.hats[i];
    // The middle of the i-th third of the width: an area 1200 wide would give 200, 600 and 1000.
    const engine::Vec2 column{area.x * (static_cast<float>(i) + 0.5f) / 3.0f, area.y * 0.5f};
    EXPECT_NEAR(tile.get_position().x, column.x + places[i].offset.x, 0.01f);
    EXPECT_NEAR(tile.get_position().y, column.y + places[i].offset.y, 0.01f);
    EXPECT_FLOAT_EQ(tile.rest_degrees, places[i].tilt);
    EXPECT_FLOAT_EQ(tile.get_scale().x, HatSelect::kTileScale);
    // Compares pointers, so the tile must show the very object in the room's list, in the same
    // order.
    EXPECT_EQ(tile.hat_data, room.hat_data_list[i]);
    EXPECT_TRUE(tile.parts().price->is_visible());
    EXPECT_TRUE(contains(tile.parts().price->get_text(), std::to_string(tile.hat_data->price)));
    const std::size_t per_key = static_cast<std::size_t>(run().cards_per_match);
    EXPECT_EQ(tile.card_data_in_bundle.size(), tile.hat_data->card_bundle_keys.size() * per_key);
    const auto cards = tile.bundle_cards();
    // Each bundle key brings cards_per_match copies in a row and only the last of each group is
    // enabled. With three per key, indexes 0 and 1 are disabled and 2 is not. A hat without a
    // bundle skips the loop.
    for (std::size_t j = 0; j < cards.size(); ++j) {
      EXPECT_EQ(cards[j]->disabled(), (j + 1) % per_key != 0) << "all copies but the last";
    }
  }
}

TEST_F(HatSelectTest, TilesFlyInFromBelowThenFloatAndTheirCardsFadeIn) {
  // Set before the offer is rolled. There are as many unlocked hats as tiles, so the first tile
  // has a bundle whatever the order.
  run().hat_unlocks = {"h003", "h012", "h015"};  // hats that bring cards
  HatSelect& room = make();
  room.hat_select_new();
  tiles_wait();
  ASSERT_EQ(room.hats.size(), 3u);
  HatGoal& tile = *room.hats[0];
  ASSERT_FALSE(tile.hat_data->card_bundle_keys.empty());
  const float start_y = tile.parts().hat_visual->get_position().y;
  EXPECT_FLOAT_EQ(opacity_of(*tile.parts().card_bundle), 0.0f);
  app_.run(2.5);
  // The picture starts kFlyDistance below its place, and up is the smaller y, so the distance is
  // subtracted. The wide tolerance below leaves room for the float's swing.
  const float rest_y = start_y - HatGoal::kFlyDistance;
  EXPECT_NEAR(tile.parts().hat_visual->get_position().y, rest_y, 21.0f) << "floating by its place";
  EXPECT_FLOAT_EQ(opacity_of(*tile.parts().card_bundle), 1.0f);
  ASSERT_NE(tile.animation(), nullptr) << "the float goes on";
  app_.run(3.0);
  EXPECT_NE(tile.animation(), nullptr);
}

TEST_F(HatSelectTest, TheLastLevelOffersTheSwapHatAloneUnraisedAndTheSwapRoomHidesPrices) {
  // A level equal to the cat's level count is the last one, where the offer shrinks to a single
  // hat.
  run().level = run().cat->levels;
  HatSelect& room = make();
  room.hat_select_new();
  tiles_wait();
  ASSERT_EQ(room.hats.size(), 1u);
  EXPECT_EQ(room.hats[0]->hat_data->key, "h090");
  // A lone tile stands exactly at mid height, without the vertical offsets used for three.
  EXPECT_FLOAT_EQ(room.hats[0]->get_position().y, room.parts().hats->get_size().y * 0.5f);
  room.queue_free();
  app_.step();

  // The swap hat is put among the run's hats before the swap room is filled.
  run().hats.push_back(HatData::from_key("h090"));
  HatSelect& swap = make(true);
  swap.hat_select_new();
  tiles_wait();
  EXPECT_TRUE(contains(swap.parts().heading->get_text(), "[color=#bb4ee6]"));
  ASSERT_FALSE(swap.hats.empty());
  for (HatGoal* tile : swap.hats) EXPECT_FALSE(tile->parts().price->is_visible());
  // The swap flag is also stored in room_data, the data a resumed room is filled from.
  EXPECT_TRUE(run().room_data["hat_swap"].get<bool>());
}

TEST_F(HatSelectTest, OneChoicePerVisitTheOthersFlyAwayAndTheRoomCompletesOnce) {
  HatSelect& room = make();
  room.hat_select_new();
  tiles_wait();
  app_.run(2.5);
  HatGoal& chosen = *room.hats[1];
  room.hat_selected(chosen);
  room.hat_selected(*room.hats[0]);  // a second press changes nothing
  EXPECT_EQ(room.hat_goal_selected, &chosen);
  EXPECT_EQ(run().hat_goal, chosen.hat_data);
  EXPECT_EQ(run().hat_cost, chosen.hat_data->price);
  EXPECT_EQ(run().hat_goal_cards, chosen.card_data_in_bundle);
  // Completion comes between 0.8 and 1.0 seconds after the choice, so these two runs bracket it.
  // The 2 seconds further down show that the ignored second press does not complete the room
  // again.
  app_.run(0.8);
  EXPECT_EQ(completed_, 0);
  app_.run(0.2);
  EXPECT_EQ(completed_, 1);
  EXPECT_GT(room.hats[0]->parts().hat_visual->get_position().y, 800.0f) << "fell away";
  app_.run(2.0);
  EXPECT_EQ(completed_, 1);
}

TEST_F(HatSelectTest, TutorialsOpenInTurnAndTheChoiceWaitsForTheSecond) {
  tutorials_done({});
  HatSelect& room = make();
  room.hat_select_new();
  tiles_wait();
  ASSERT_NE(room.tutorial(), nullptr);
  EXPECT_EQ(room.tutorial()->key, "hat_select");
  room.tutorial()->button_pressed();
  app_.run(2.0);
  EXPECT_TRUE(app().player_settings().tutorials["hat_select"]);
  // The offer is rolled, so it may hold no hat with cards. The third tutorial is expected only if
  // one does, and the test follows whichever case came up.
  bool bundle_offered = false;
  for (HatGoal* tile : room.hats) bundle_offered |= !tile->hat_data->card_bundle_keys.empty();
  if (bundle_offered) {
    ASSERT_NE(room.tutorial(), nullptr);
    EXPECT_EQ(room.tutorial()->key, "hat_select_3");
    room.tutorial()->button_pressed();
    app_.run(2.0);
  }
  // Uses count() because indexing the map would itself insert the missing key.
  EXPECT_EQ(app().player_settings().tutorials.count("hat_select_3") > 0, bundle_offered)
      << "without bundle cards the third waits for a later room";

  room.hat_selected(*room.hats[0]);
  ASSERT_NE(room.tutorial(), nullptr);
  EXPECT_EQ(room.tutorial()->key, "hat_select_2");
  EXPECT_EQ(room.hats[0]->get_z_index(), HatSelect::kAboveOverlay);
  // Three seconds is well past the usual one-second completion, so a zero here means the open
  // tutorial is holding the room back, not that the time was too short.
  app_.run(3.0);
  EXPECT_EQ(completed_, 0) << "the room waits for the player";
  room.tutorial()->button_pressed();
  app_.run(3.0);
  EXPECT_EQ(completed_, 1);
}

TEST_F(HatSelectTest, TheSwapRoomSkipsTheSecondTutorialAndLeavesItUnfinished) {
  tutorials_done({"hat_select", "hat_select_3"});
  run().level = run().cat->levels;
  run().hats.push_back(HatData::from_key("h090"));
  HatSelect& room = make(true);
  room.hat_select_new();
  tiles_wait();
  room.hat_selected(*room.hats[0]);
  EXPECT_EQ(room.tutorial(), nullptr);
  app_.run(1.0);
  EXPECT_EQ(completed_, 1);
  // The key must stay absent, so that the tutorial can still open at a later ordinary choice.
  EXPECT_EQ(app().player_settings().tutorials.count("hat_select_2"), 0u);
  EXPECT_EQ(run().hat_goal, nullptr) << "a swap sets no goal";
}

TEST_F(HatSelectTest, AResumedRoomShowsExactlyTheSavedOfferWithNewCards) {
  HatSelect& first = make();
  first.hat_select_new();
  tiles_wait();
  // A copy taken before the first room goes away. It is put back into the run below, so the second
  // room starts from exactly this data.
  const engine::Json saved = run().room_data;
  std::vector<engine::Json> offered;
  // Kept as dictionaries so that the offers are compared by content, not by object.
  for (const auto& hat : first.hat_data_list) offered.push_back(HatData::to_dict(*hat));
  const CardList first_cards = first.hats[0]->card_data_in_bundle;
  first.queue_free();
  app_.step();

  run().room_data = saved;
  HatSelect& again = make();
  again.hat_select_continue();
  tiles_wait();
  ASSERT_EQ(again.hat_data_list.size(), offered.size());
  for (std::size_t i = 0; i < offered.size(); ++i) {
    EXPECT_EQ(HatData::to_dict(*again.hat_data_list[i]), offered[i]);
  }
  // Seed and state both match the saved values, so after resuming the generator stands where it
  // stood when the offer was saved.
  EXPECT_EQ(again.rng.get_seed(), saved["rng_seed"].get<std::uint64_t>());
  EXPECT_EQ(again.rng.get_state(), saved["rng_state"].get<std::uint64_t>());
  EXPECT_FALSE(again.hat_swap);
  EXPECT_EQ(run().room_data, saved) << "nothing rolled again";
  // The first hat may bring no cards, and then there is nothing to compare.
  if (!first_cards.empty()) {
    EXPECT_NE(again.hats[0]->card_data_in_bundle[0], first_cards[0]);
  }
}

// Wherever the tile that brings cards stands, the bundle tutorial's box stays inside the room
// and off the raised tile: its hat, price and cards are what the box talks about.
TEST_F(HatSelectTest, TheBundleTutorialsBoxLeavesTheRaisedTileInSightInEveryColumn) {
  for (std::size_t bundle_at = 0; bundle_at < 3; ++bundle_at) {
    SCOPED_TRACE(bundle_at);
    // Repeated for each column, because closing the box at the end of a pass marks hat_select_3 as
    // finished and it would not open again.
    tutorials_done({"hat_select", "hat_select_2"});
    std::vector<std::shared_ptr<HatData>> offer;
    for (const char* key : {"h001", "h002", "h004"}) offer.push_back(HatData::from_key(key));
    // The hat with cards takes the place of one entry: bundle_at 1 gives h001, h003, h004. Its
    // bundle is set to a single key, so the cards to keep clear are the same in each column.
    offer[bundle_at] = HatData::from_key("h003");
    offer[bundle_at]->card_bundle_keys = {"c001"};
    run().room_data = hat_offer_room_data(engine::RandomNumberGenerator{}, offer, false);
    HatSelect& room = make();
    room.hat_select_continue();
    tiles_wait();
    app_.run(2.0);
    ASSERT_NE(room.tutorial(), nullptr);
    ASSERT_EQ(room.tutorial()->key, "hat_select_3");
    const HatGoal& raised = *room.hats[bundle_at];
    EXPECT_EQ(raised.get_z_index(), HatSelect::kAboveOverlay);

    const engine::Rect2 box = room.tutorial()->parts().content->get_global_rect();
    const engine::Rect2 area = room.get_global_rect();
    EXPECT_GE(box.position.x, area.position.x);
    EXPECT_GE(box.position.y, area.position.y);
    EXPECT_LE(box.end().x, area.end().x);
    EXPECT_LE(box.end().y, area.end().y);
    // Two rectangles are apart if, on at least one axis, one ends before the other begins.
    // Touching edges count as apart: a box ending at x 900 and a part starting at 900 pass.
    const auto apart = [&box](const engine::Rect2& part) {
      return part.end().x <= box.position.x || box.end().x <= part.position.x ||
             part.end().y <= box.position.y || box.end().y <= part.position.y;
    };
    // Only a 120 by 60 patch around the label's centre is tested, as the label's own rectangle may
    // be larger than its words.
    const engine::Rect2 price = raised.parts().price->get_global_rect();
    EXPECT_TRUE(apart({price.center() - engine::Vec2{60, 30}, {120, 60}})) << "the price's words";
    EXPECT_TRUE(
        apart({raised.parts().hat->get_global_position() - engine::Vec2{100, 0}, {200, 120}}));
    for (const Card* card : raised.bundle_cards()) EXPECT_TRUE(apart(card->get_global_rect()));
    room.tutorial()->button_pressed();
    app_.run(2.0);
    // The room must be gone before the next pass adds its own to the same stage.
    room.queue_free();
    app_.step();
  }
}

}  // namespace
