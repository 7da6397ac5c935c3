/*
 * Small scanners that test for one markup form at a given position and read the text without
 * copying it. The amount form is built on the icon form: it reads a sign and digits, then asks for
 * an icon right behind them. The names and amounts returned are views into the caller's text,
 * which must outlive them.
 */
#include "rules/text/markup_patterns.h"

namespace markup_patterns {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_word_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_icon_name_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || c == '_';
}

// End of the run of characters accepted by `accept` that starts at `pos`.
template <class Accept>
std::size_t run_end(std::string_view text, std::size_t pos, Accept accept) {
  while (pos < text.size() && accept(text[pos])) ++pos;
  return pos;
}

}  // namespace

std::optional<KeywordTagMatch> keyword_tag_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] != '<') return std::nullopt;
  const std::size_t name_begin = pos + 1;
  std::size_t word_begin = name_begin;
  if (word_begin < text.size() && text[word_begin] == '/') ++word_begin;
  const std::size_t word_end = run_end(text, word_begin, is_word_char);
  // An empty name, a text that ends early or a wrong closing character is no match; the length is
  // tested before the character is read. "</p>" gives the name "/p" and the end 4.
  if (word_end == word_begin || word_end >= text.size() || text[word_end] != '>') {
    return std::nullopt;
  }
  return KeywordTagMatch{word_end + 1, text.substr(name_begin, word_end - name_begin)};
}

std::optional<IconMatch> icon_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] != ':') return std::nullopt;
  const std::size_t name_end = run_end(text, pos + 1, is_icon_name_char);
  if (name_end == pos + 1 || name_end >= text.size() || text[name_end] != ':') {
    return std::nullopt;
  }
  return IconMatch{name_end + 1, text.substr(pos + 1, name_end - pos - 1)};
}

std::optional<AmountIconMatch> amount_icon_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  std::size_t digits_begin = pos;
  if (text[pos] == '+' || text[pos] == '-') ++digits_begin;
  const std::size_t digits_end = run_end(text, digits_begin, is_digit);
  if (digits_end == digits_begin) return std::nullopt;
  // The icon must begin directly after the last digit. "-2:snack:" gives the amount "-2", the name
  // "snack" and the end 9.
  const auto icon = icon_at(text, digits_end);
  if (!icon) return std::nullopt;
  return AmountIconMatch{icon->end, text.substr(pos, digits_end - pos), icon->name};
}

}  // namespace markup_patterns
