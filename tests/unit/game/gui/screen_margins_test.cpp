// The margins that keep a screen's content between the aspect limits and inside the safe area.
#include "views/screen/screen_margins.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Margins = std::array<int, 4>;  // left, top, right, bottom

struct MarginCase {
  const char* name;
  ScreenArea area;
  engine::Vec2 viewport;
  Margins expected;
};

TEST(ScreenMargins, KeepTheContentBetweenTheRatiosAndInsideTheSafeArea) {
  const MarginCase cases[] = {
      {"too wide: bands left and right",
       screen_area_window({2560, 1080}),
       {2560, 1080},
       {200, 0, 200, 0}},
      {"too narrow: bands above and below",
       screen_area_window({1280, 1024}),
       {1280, 1024},
       {0, 112, 0, 112}},
      {"inside the limits", screen_area_window({1920, 1080}), {1920, 1080}, {0, 0, 0, 0}},
      {"screen pixels scaled to the canvas",
       screen_area_window({5120, 2160}),
       {2560, 1080},
       {200, 0, 200, 0}},
      // A notch on the left of a 2400 x 1080 phone: the safe area starts 90 px in.
      {"phone notch",
       screen_area_display({2400, 1080}, engine::Rect2(90, 30, 2100, 1020)),
       {2400, 1080},
       {90, 0, 210, 0}},
      {"phone notch on a half-size canvas",
       screen_area_display({2400, 1080}, engine::Rect2(90, 30, 2100, 1020)),
       {1200, 540},
       {45, 0, 105, 0}},
      // 2200 x 1000 inside the safe area is too wide: a content width of 2000, centred in it.
      {"safe area and ratio together",
       screen_area_display({2400, 1000}, engine::Rect2(100, 0, 2200, 1000)),
       {2400, 1000},
       {200, 0, 200, 0}},
  };
  for (const MarginCase& test : cases) {
    EXPECT_EQ(screen_margins(test.area, test.viewport, {}), test.expected) << test.name;
  }
}

TEST(ScreenMargins, TooNarrowContentIsCutToTheMinimumRatioCentred) {
  const engine::Rect2 content = screen_content_rect(screen_area_window({1280, 1024}), {});
  EXPECT_FLOAT_EQ(content.size.y, 800.0f);
  EXPECT_FLOAT_EQ(content.position.y, 112.0f);
  EXPECT_FLOAT_EQ(content.size.x, 1280.0f);
}

TEST(ScreenMargins, RoundUpToWholeUnits) {
  // 1020.4 wide at most 1.0: a content width of 1000 leaves bands of 10.2.
  EXPECT_EQ(screen_margins(screen_area_window({1020.4f, 1000}), {1020.4f, 1000}, {0.0f, 1.0f}),
            (Margins{11, 0, 11, 0}));
  // 2041 wide at most 2.0: bands of 20.5.
  EXPECT_EQ(screen_margins(screen_area_window({2041, 1000}), {2041, 1000}, {}),
            (Margins{21, 0, 21, 0}));
}

TEST(ScreenMargins, ALimitOfZeroOrLessIsOff) {
  EXPECT_EQ(screen_margins(screen_area_window({2560, 1080}), {2560, 1080}, {1.6f, 0.0f}),
            (Margins{0, 0, 0, 0}));
  EXPECT_EQ(screen_margins(screen_area_window({1280, 1024}), {1280, 1024}, {-1.0f, 2.0f}),
            (Margins{0, 0, 0, 0}));
}

}  // namespace
