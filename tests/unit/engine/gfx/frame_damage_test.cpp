// Where a recorded frame differs from the last shown one: the old and new boxes of what moved,
// padded, cut to the window, kept apart or merged when close; nothing to compare when the
// frames differ in shape.
#include "engine/gfx/frame_damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::FrameRecord;

constexpr SDL_Rect kWindow{0, 0, 200, 100};

// Two frames: a clear, then one quad per corner given (x, y, size).
struct Quad {
  float x, y, size;
};

FrameRecord frame(const std::vector<Quad>& quads, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
  FrameRecord record;
  record.clear(engine::BLACK);
  for (const Quad& quad : quads) {
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<SDL_Vertex> vertices{
        {{quad.x, quad.y}, white, {0, 0}},
        {{quad.x + quad.size, quad.y}, white, {1, 0}},
        {{quad.x + quad.size, quad.y + quad.size}, white, {1, 1}},
        {{quad.x, quad.y + quad.size}, white, {0, 1}}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    record.geometry(vertices, indices, {}, blend);
  }
  return record;
}

struct Case {
  const char* name;
  std::vector<Quad> shown, next;
  std::vector<SDL_Rect> damage;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class FrameDamage : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDamage, CoversWhatMovedAndLittleElse) {
  const Case& c = GetParam();
  const auto damage = engine::frame_damage(frame(c.shown), frame(c.next), kWindow);
  ASSERT_TRUE(damage.has_value());
  ASSERT_EQ(damage->size(), c.damage.size());
  for (std::size_t i = 0; i < c.damage.size(); ++i) {
    const SDL_Rect& got = (*damage)[i];
    const SDL_Rect& want = c.damage[i];
    EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h)
        << i << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamage,
    ::testing::Values(
        Case{"NothingMoved", {{10, 10, 8}, {150, 60, 8}}, {{10, 10, 8}, {150, 60, 8}}, {}},
        // Old and new boxes overlap: one rectangle, rounded outward and padded by two.
        Case{"AQuadMovesALittle", {{10.5f, 10, 8}}, {{13, 10, 8}}, {{8, 8, 15, 12}}},
        Case{"TwoFarApart",
             {{10, 10, 8}, {150, 60, 8}},
             {{12, 10, 8}, {150, 70, 8}},
             {{8, 8, 14, 12}, {148, 58, 12, 22}}},
        // Boxes a few pixels apart are drawn as one.
        Case{"CloseTogether",
             {{10, 10, 8}, {30, 10, 8}},
             {{10, 12, 8}, {30, 12, 8}},
             {{8, 8, 32, 14}}},
        Case{"PartlyOutsideTheWindow", {{190, 90, 20}}, {{192, 92, 20}}, {{188, 88, 12, 12}}},
        Case{"LostInNotANumber", {{10, 10, 8}}, {{NAN, 10, 8}}, {kWindow}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FrameDamageShape, FramesOfAnotherShapeAreNotCompared) {
  const FrameRecord shown = frame({{10, 10, 8}});
  EXPECT_FALSE(engine::frame_damage(shown, frame({{10, 10, 8}, {40, 10, 8}}), kWindow));
  EXPECT_FALSE(engine::frame_damage(shown, frame({{10, 10, 8}}, SDL_BLENDMODE_ADD), kWindow));
  FrameRecord with_target = frame({{10, 10, 8}});
  with_target.target({});
  FrameRecord also_with_target = frame({{10, 10, 8}});
  also_with_target.target({});
  EXPECT_FALSE(engine::frame_damage(with_target, also_with_target, kWindow));
  FrameRecord clipped = frame({});
  clipped.clip(SDL_Rect{0, 0, 50, 50});
  FrameRecord clipped_elsewhere = frame({});
  clipped_elsewhere.clip(SDL_Rect{0, 0, 60, 50});
  EXPECT_FALSE(engine::frame_damage(clipped, clipped_elsewhere, kWindow));
}

}  // namespace
