#include "rules/content/xp_thresholds.h"

XpStep xp_step(Money xp, const std::vector<Money>& limits) {
  XpStep step;
  if (limits.empty()) return step;
  // The thresholds in order: the limits, the last limit again, then the growing ones.
  std::size_t i = 0;
  Money threshold = limits[0];
  bool repeated_last = false;
  while (xp >= threshold) {
    ++step.multiplier;
    step.start = threshold;
    Money following = 0;
    if (i + 1 < limits.size()) {
      following = limits[++i];
    } else if (!repeated_last) {
      repeated_last = true;
      following = threshold;
    } else {
      following = money_add(threshold, threshold / 2);
      if (following == threshold) break;  // the range's end: no further threshold
    }
    threshold = following;
  }
  step.next = threshold;
  return step;
}
