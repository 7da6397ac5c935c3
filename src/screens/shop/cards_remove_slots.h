// Where the removal's holding slots lie: the first at (-40 (n - 1), -10) turned by
// -10 (n - 1) degrees, each next one 80 px right of, 20 px below and 15 degrees further than
// the one before (n = 2: (-40, -10) at -10 and (40, 10) at 5).
#pragma once

#include <vector>

#include "engine/core/math2d.h"

struct SlotPlace {
  engine::Vec2 offset;
  float degrees = 0.0f;
};

std::vector<SlotPlace> cards_remove_slot_places(int n);
