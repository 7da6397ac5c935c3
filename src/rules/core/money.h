// Coins, cat snacks and prices: 64-bit integers whose arithmetic saturates.
//
// Prices grow a thousandfold every ten levels of endless play, so sums and products of money
// can leave even the 64-bit range. Every computation of money goes through these helpers,
// which stop at the range's ends instead of wrapping around to a wrong sign.
#pragma once

#include <cstdint>
#include <limits>

using Money = std::int64_t;

inline constexpr Money MONEY_MAX = std::numeric_limits<Money>::max();
inline constexpr Money MONEY_MIN = std::numeric_limits<Money>::min();

// a + b, held to the 64-bit range.
constexpr Money money_add(Money a, Money b) {
  Money result = 0;
  if (__builtin_add_overflow(a, b, &result)) return b > 0 ? MONEY_MAX : MONEY_MIN;
  return result;
}

// a * b, held to the 64-bit range.
constexpr Money money_mul(Money a, Money b) {
  Money result = 0;
  if (__builtin_mul_overflow(a, b, &result)) return (a < 0) == (b < 0) ? MONEY_MAX : MONEY_MIN;
  return result;
}

// A real amount as money: rounded to the nearest integer, halves away from zero, held to the
// 64-bit range (NaN gives 0).
Money money_round(double amount);
