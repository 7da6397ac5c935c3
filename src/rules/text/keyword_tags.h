// The keyword table: the vocabulary of tags that the translated texts write (<p>, </p>, <or>),
// each with the label markup its opening and its closing form become.
#pragma once

#include <array>
#include <string_view>

struct KeywordTag {
  std::string_view tag;
  std::string_view opening;
  std::string_view closing;  // empty: the closing form is unknown and vanishes
};

// `or` is special: its opening markup holds "%s", filled with the translation of "OR".
inline constexpr std::string_view keyword_tag_or = "or";

inline constexpr std::array<KeywordTag, 23> keyword_tags{{
    {"p", "[lift][color=#68ad2b]", "[/color][/lift]"},
    {"b", "[bonus][color=#d68b00]", "[/color][/bonus]"},
    {"m", "[slide][color=#3930ba]", "[/color][/slide]"},
    {"n", "[slide][color=#69e3ff]", "[/color][/slide]"},
    {"mb", "[bar][color=#af24ff]", "[/color][/bar]"},
    {"x", "[shake][color=#a30b00]", "[/color][/shake]"},
    {"stack", "[color=#a30b00]", "[/color]"},
    {"r", "[reveal][color=#eb4934]", "[/color][/reveal]"},
    {"s", "[rainbow]", "[/rainbow]"},
    {"u", "[lift height=-3][color=#eb1076]", "[/color][/lift]"},
    {"t", "[color=#3930ba]", "[/color]"},
    {"c", "[color=#ed6911]", "[/color]"},
    {"l", "[color=#3381ff]", "[/color]"},
    {"o", "[color=#de691b]", "[/color]"},
    {"h", "[color=#3930ba]", "[/color]"},
    {"0", "[temp][color=#4d4d4d]", "[/color][/temp]"},
    {"1", "[sticky][color=#5aab09]", "[/color][/sticky]"},
    {"i", "[identify][color=#089981]", "[/color][/identify]"},
    {"g", "[ignite][color=#fc7703]", "[/color][/ignite]"},
    {"pop", "[pop_in]", "[/pop_in]"},
    {keyword_tag_or,
     "[center][font_size=30][color=#c7c7c7]\u2500\u2500\u2500\u2500[/color] "
     "[b][color=#ed6911]%s[/color][/b] "
     "[color=#c7c7c7]\u2500\u2500\u2500\u2500[/color][/font_size][/center]",
     ""},
    {"hr", "[hr color=#dedede height=3]", ""},
    {"hrb", "[hr color=#2da7ba height=3]", ""},
}};
