// The card's turn between back and front, and the particle set-ups made as plain data.
#include <gtest/gtest.h>

#include "views/cards/card_particles.h"
#include "views/cards/card_reveal.h"

namespace {

// Checks the numbers behind a card's turn and its particles, with no scene or drawing involved. A
// progress value from 0 to 1 is stepped by elapsed time, and card_faces turns such a value into
// the visibility and width of the two faces. The particle tests read the emission points and the
// colour ramp directly as data.
TEST(CardTurn, ProgressFollowsTheFaceOverTheRevealTimeWithinZeroAndOne) {
  EXPECT_DOUBLE_EQ(card_reveal_progress_step(0.0, true, 0.1, 0.3), 1.0 / 3.0);
  // A step is elapsed time over turn time, here 0.1 / 0.3 or about 0.33, so 0.9 would reach 1.23
  // and is held at 1.
  EXPECT_DOUBLE_EQ(card_reveal_progress_step(0.9, true, 0.1, 0.3), 1.0);
  EXPECT_DOUBLE_EQ(card_reveal_progress_step(0.5, false, 0.1, 0.2), 0.0);
  EXPECT_DOUBLE_EQ(card_reveal_progress_step(0.2, false, 0.1, 0.3), 0.0);
  // A turn time of zero goes straight to the end value instead of dividing by zero.
  EXPECT_DOUBLE_EQ(card_reveal_progress_step(0.4, true, 0.1, 0.0), 1.0) << "no turn time";
}

TEST(CardTurn, TheBackNarrowsOverTheFirstHalfAndTheFrontWidensOverTheSecond) {
  struct Case {
    double progress;
    bool back;
    float back_x;
    bool front;
    float front_x;
  };
  // The back's width is 1 - 2p and the front's 2p - 1: progress 0.25 gives the back 0.5, and 0.75
  // gives the front 0.5. At exactly 0.5 the front is already the visible face, at zero width.
  const Case cases[] = {
      {0.0, true, 1.0f, false, 0.0f},   {0.25, true, 0.5f, false, 0.0f},
      {0.49, true, 0.02f, false, 0.0f}, {0.5, false, 0.0f, true, 0.0f},
      {0.75, false, 0.0f, true, 0.5f},  {1.0, false, 0.0f, true, 1.0f},
  };
  for (const Case& c : cases) {
    const CardFaces faces = card_faces(c.progress);
    EXPECT_EQ(faces.back_visible, c.back) << c.progress;
    EXPECT_NEAR(faces.back_scale_x, c.back_x, 1e-5) << c.progress;
    EXPECT_EQ(faces.front_visible, c.front) << c.progress;
    EXPECT_NEAR(faces.front_scale_x, c.front_x, 1e-5) << c.progress;
  }
}

TEST(CardParticles, TheEdgeBurstStartsFromTenPointsPerEdgePointingOutwards) {
  const auto points = card_edge_points(100.0f);
  ASSERT_EQ(points.size(), 40u);
  struct Edge {
    engine::Vec2 first;
    engine::Vec2 last;
    engine::Vec2 normal;
  };
  // The edges come in the order top, bottom, left, right, around a square centred on the origin
  // with y growing downwards. Index e * 10 relies on this order.
  const Edge edges[] = {
      {{-50, -50}, {50, -50}, {0, -1}},
      {{-50, 50}, {50, 50}, {0, 1}},
      {{-50, -50}, {-50, 50}, {-1, 0}},
      {{50, -50}, {50, 50}, {1, 0}},
  };
  for (int e = 0; e < 4; ++e) {
    const auto& first = points[static_cast<std::size_t>(e * 10)];
    const auto& last = points[static_cast<std::size_t>(e * 10 + 9)];
    EXPECT_EQ(first.position, edges[e].first) << e;
    EXPECT_EQ(last.position, edges[e].last) << e;
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(points[static_cast<std::size_t>(e * 10 + i)].normal, edges[e].normal) << e;
    }
  }
  // Ten points that include both corners leave nine gaps, so the spacing is 100 / 9 and not 10.
  EXPECT_NEAR(points[1].position.x - points[0].position.x, 100.0f / 9.0f, 1e-4);
}

TEST(CardParticles, ThePaintRampHoldsEachShadeOfTheThreeColoursUnblended) {
  const engine::Color a(0.5f, 0.2f, 0.2f), b(0.2f, 0.5f, 0.2f), c(0.2f, 0.2f, 0.5f);
  const engine::Gradient ramp = card_paint_ramp(a, b, c);
  ASSERT_EQ(ramp.point_count(), 9);
  EXPECT_EQ(ramp.get_interpolation(), engine::Gradient::Interpolation::CONSTANT);
  EXPECT_EQ(ramp.sample(0.0f), a);
  // The samples sit just past multiples of 1/8 (0.125, 0.25, 0.375), where constant interpolation
  // has already switched to the next shade. The ninth point is reached only at 1.0.
  EXPECT_EQ(ramp.sample(0.126f), a.lightened(0.1f));
  EXPECT_EQ(ramp.sample(0.26f), a.darkened(0.1f));
  EXPECT_EQ(ramp.sample(0.376f), b);
  EXPECT_EQ(ramp.sample(0.99f), c.lightened(0.1f));
  EXPECT_EQ(ramp.sample(1.0f), c.darkened(0.1f));
}

}  // namespace
