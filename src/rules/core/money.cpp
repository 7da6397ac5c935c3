#include "rules/core/money.h"

#include <cmath>

Money money_round(double amount) {
  if (std::isnan(amount)) return 0;
  const double rounded = std::round(amount);  // halves away from zero
  // 2^63 is exactly representable; anything at or beyond it saturates.
  if (rounded >= 9223372036854775808.0) return MONEY_MAX;
  if (rounded < -9223372036854775808.0) return MONEY_MIN;
  return static_cast<Money>(rounded);
}
