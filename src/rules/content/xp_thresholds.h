// How a round's experience turns into the streak multiplier.
//
// The multiplier is 1 plus the number of limits that the experience has reached. Once the
// last limit is reached it counts a second time (the multiplier skips a step there), and
// further thresholds follow, each the previous one plus half of it (integer halving), without
// end. The multiplier bar shows the progress from the highest threshold reached to the next.
#pragma once

#include <vector>

#include "rules/core/money.h"

struct XpStep {
  int multiplier = 1;
  Money start = 0;  // the highest threshold reached, 0 when none
  Money next = 0;   // the threshold after it
};

// `limits` must ascend, with a first limit of at least 1 and a last of at least 2.
XpStep xp_step(Money xp, const std::vector<Money>& limits);
