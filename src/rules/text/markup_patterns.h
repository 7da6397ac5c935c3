// The three forms of the game's short markup, recognised by small hand-written scanners.
//
// Each `*_at` function tells whether a match of its form starts exactly at `pos` and, if so,
// where it ends and what it captured. `replace_matches` walks a text from left to right,
// takes the non-overlapping matches of one form, copies the text between them unchanged and
// builds the result in one string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace markup_patterns {

// "<", an optional "/", one or more ASCII letters, digits or underscores, ">".
struct KeywordTagMatch {
  std::size_t end = 0;
  std::string_view name;  // with its "/" when it is a closing tag
};
std::optional<KeywordTagMatch> keyword_tag_at(std::string_view text, std::size_t pos);

// An optional "+" or "-", decimal digits, then an icon (5:coin:, -2:snack:).
struct AmountIconMatch {
  std::size_t end = 0;
  std::string_view amount;  // as written, sign included
  std::string_view name;
};
std::optional<AmountIconMatch> amount_icon_at(std::string_view text, std::size_t pos);

// ":", one or more lower-case ASCII letters, digits or underscores, ":".
struct IconMatch {
  std::size_t end = 0;
  std::string_view name;
};
std::optional<IconMatch> icon_at(std::string_view text, std::size_t pos);

// One scan, one join. `match_at(text, pos)` gives an optional match with an `end`;
// `replace(match, whole, out)` appends the replacement of `whole` (the matched text) to `out`.
template <class MatchAt, class Replace>
std::string replace_matches(std::string_view text, MatchAt match_at, Replace replace) {
  std::string out;
  std::size_t copied = 0;
  bool matched = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto match = match_at(text, pos);
    if (!match) {
      ++pos;
      continue;
    }
    if (!matched) out.reserve(text.size() + 64);
    matched = true;
    out.append(text.substr(copied, pos - copied));
    replace(*match, text.substr(pos, match->end - pos), out);
    copied = pos = match->end;
  }
  if (!matched) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

}  // namespace markup_patterns
