// The number, coin, snack and percentage texts of RichText.
#include <charconv>
#include <cstdint>
#include <string>

#include "rules/text/rich_text.h"

namespace {

// `value` / `divisor` with one decimal, rounded to nearest, "." as the point, then `suffix`.
std::string one_decimal(std::int64_t value, double divisor, char suffix) {
  char buffer[48];
  const auto result =
      std::to_chars(buffer, buffer + sizeof(buffer) - 1, static_cast<double>(value) / divisor,
                    std::chars_format::fixed, 1);
  *result.ptr = suffix;
  return std::string(buffer, result.ptr + 1);
}

std::uint64_t magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Integer divisions that round toward minus and plus infinity (divisor above 0).
std::int64_t floor_div(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}
std::int64_t ceil_div(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  return (dividend % divisor != 0 && dividend > 0) ? quotient + 1 : quotient;
}

}  // namespace

std::string RichText::get_money_str(std::int64_t amount, std::int64_t threshold) {
  return coin_icon + number_format(amount, threshold);
}

std::string RichText::get_snacks_str(std::int64_t amount, std::int64_t threshold) {
  return snack_icon + number_format(amount, threshold);
}

std::string RichText::number_format(std::int64_t value, std::int64_t starting_at) {
  if (value < starting_at) return number_format_full(value);
  const std::uint64_t size = magnitude(value);
  if (size >= 1'000'000'000) return one_decimal(value, 1e9, 'B');
  if (size >= 1'000'000) return one_decimal(value, 1e6, 'M');
  if (size >= 1'000) return one_decimal(value, 1e3, 'K');
  return std::to_string(value);
}

std::string RichText::number_format_full(std::int64_t value) {
  const std::string digits = std::to_string(magnitude(value));
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

// Counted in whole numbers: a quotient in floating point lands a hair off for shares such as
// 7 / 100 or 57 / 100 and would round to 8 and 56.
int RichText::get_percentage(int numerator, int denominator) {
  if (denominator == 0) return 0;
  std::int64_t part = numerator;
  std::int64_t whole = denominator;
  if (whole < 0) {
    part = -part;
    whole = -whole;
  }
  const std::int64_t hundredfold = part * 100;
  const bool below_half = 2 * part < whole;
  return static_cast<int>(below_half ? ceil_div(hundredfold, whole)
                                     : floor_div(hundredfold, whole));
}
