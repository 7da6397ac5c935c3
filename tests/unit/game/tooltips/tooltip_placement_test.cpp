// Where a stack goes by each placement rule, and how it is kept on the screen.
#include "views/tooltips/tooltip_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

const Vec2 kScreen{1920.0f, 1080.0f};
const TooltipStackSize kStack{10.0f, 600.0f, 200.0f};

struct PlaceCase {
  const char* name;
  Anchor anchor;
  Vec2 marker;
  Vec2 marker_alt;
  Vec2 corner;
  bool swapped;
};

TEST(TooltipPlacement, EachRulePlacesTheCornerBesideItsMarker) {
  // A view at x 400..600 (right marker first), its markers at y 300.
  const Vec2 right{600.0f, 300.0f};
  const Vec2 left{400.0f, 300.0f};
  const std::vector<PlaceCase> cases{
      {"top auto, room on the right", Anchor::TOP_AUTO, right, left, {610, 300}, false},
      {"middle auto raises by half", Anchor::MIDDLE_AUTO, right, left, {610, 200}, false},
      {"bottom auto raises by all", Anchor::BOTTOM_AUTO, right, left, {610, 100}, false},
      {"auto finds the right marker in either field",
       Anchor::TOP_AUTO,
       left,
       right,
       {610, 300},
       true},
      {"one marker stands for both", Anchor::TOP_AUTO, right, right, {610, 300}, false},
      {"top left", Anchor::TOP_LEFT, right, left, {-10, 300}, false},
      {"middle left", Anchor::MIDDLE_LEFT, right, left, {-10, 200}, false},
      {"bottom left", Anchor::BOTTOM_LEFT, right, left, {-10, 100}, false},
      {"top right", Anchor::TOP_RIGHT, right, left, {610, 300}, false},
      {"middle right", Anchor::MIDDLE_RIGHT, right, left, {610, 200}, false},
      {"bottom right", Anchor::BOTTOM_RIGHT, right, left, {610, 100}, false},
      {"top center", Anchor::TOP_CENTER, right, left, {300, 90}, false},
      {"bottom center", Anchor::BOTTOM_CENTER, right, left, {300, 310}, false},
      // AUTO_CENTER: below the lower marker while there is as much room there as above.
      {"auto center below", Anchor::AUTO_CENTER, {500, 400}, {500, 200}, {500, 410}, false},
      {"auto center finds the lower marker",
       Anchor::AUTO_CENTER,
       {500, 200},
       {500, 400},
       {500, 410},
       true},
      {"auto center above when more room there",
       Anchor::AUTO_CENTER,
       {500, 800},
       {520, 700},
       {520, 490},
       false},
  };
  for (const PlaceCase& c : cases) {
    const TooltipPlacement placed =
        tooltip_place(c.anchor, c.marker, c.marker_alt, kStack, kScreen);
    EXPECT_EQ(placed.corner, c.corner) << c.name;
    EXPECT_EQ(placed.markers_swapped, c.swapped) << c.name;
  }
}

TEST(TooltipPlacement, AutoGoesLeftOnlyWhenThereIsMoreRoomThere) {
  // Near the right edge: 200 px right of the view, 1500 left of it.
  const TooltipPlacement near_edge =
      tooltip_place(Anchor::TOP_AUTO, {1720, 300}, {1500, 320}, kStack, kScreen);
  EXPECT_EQ(near_edge.corner, Vec2(1500 - 600 - 10, 320));
  // A tie (room right of R equals room left of L) goes to the right.
  const TooltipPlacement tie =
      tooltip_place(Anchor::TOP_AUTO, {1000, 300}, {920, 300}, kStack, kScreen);
  EXPECT_EQ(tie.corner, Vec2(1010, 300));
  // Off the left edge stays off: there is no correction across.
  const TooltipPlacement off =
      tooltip_place(Anchor::TOP_LEFT, {100, 300}, {100, 300}, kStack, kScreen);
  EXPECT_EQ(off.corner.x, -510.0f);
}

TEST(TooltipPlacement, TallStacksAreKeptOnTheScreenTopWinning) {
  TooltipStackSize tall = kStack;
  tall.height = 700.0f;
  // Taller than the room below the marker: pushed up to end at the bottom.
  EXPECT_EQ(tooltip_place(Anchor::TOP_RIGHT, {600, 600}, {600, 600}, tall, kScreen).corner,
            Vec2(610, 380));
  // Raised above the top: moved down to 0.
  EXPECT_EQ(tooltip_place(Anchor::BOTTOM_RIGHT, {600, 300}, {600, 300}, tall, kScreen).corner,
            Vec2(610, 0));
  // Taller than the screen: starts at its top.
  tall.height = 1500.0f;
  EXPECT_EQ(tooltip_place(Anchor::TOP_RIGHT, {600, 600}, {600, 600}, tall, kScreen).corner,
            Vec2(610, 0));
}

}  // namespace
