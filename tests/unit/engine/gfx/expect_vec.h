// Comparing points with a small tolerance (turns and inverses round).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math2d.h"

namespace gfx_test {

inline void expect_near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace gfx_test
