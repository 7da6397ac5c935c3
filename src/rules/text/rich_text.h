// RichText: the game's short markup turned into the rich-text label's bracket tags, and the
// number, coin, snack, rarity and percentage texts that the screens show.
//
// A class of static operations with no state of its own. The markup has three forms: keyword
// tags (<p>...</p>, <or>), amount icons (5:coin:) and icons (:coin:, :t_fruit:, :h012:,
// :r_rare:, :c031:). Texts shown to the player are translated and then passed through
// `process_all`. Pictures, translations and content keys come from rich_text_sources.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class RichText {
 public:
  // The complete inline images of the coin and the cat snack at 1em, appended to numbers.
  static constexpr const char* coin_icon = "[img height=1em]icons/icon_coin.png[/img]";
  static constexpr const char* snack_icon = "[img height=1em]icons/icon_snack.png[/img]";
  // U+2060 WORD JOINER: keeps an amount and its icon on one line.
  static constexpr std::string_view word_joiner = "\u2060";

  // Markup passes
  static std::string process_all(std::string_view text);  // amount icons, icons, keywords
  static std::string process_amount_icons(std::string_view text);
  static std::string process_icons(std::string_view text);
  static std::string process_keywords(std::string_view text);

  // Inline images
  static std::string get_icon(std::string_view name, std::string_view height = "1em");
  static std::string get_type_icon(std::string_view type_key, std::string_view height = "1em");
  static std::string img_tag(std::string_view path);
  static std::string get_card_front(std::string_view card_key);  // "" without its picture
  static std::string get_hat(std::string_view hat_key);          // "" without its picture
  static std::string get_card_fronts_for_type(std::string_view type_key);

  // Rarities, by the value the content registry gives them
  static constexpr int rarity_common = 0;
  static constexpr int rarity_uncommon = 1;
  static constexpr int rarity_rare = 2;
  static constexpr int rarity_exotic = 3;
  static constexpr int rarity_trash = 4;
  static std::string get_rarity_icons(int rarity);
  static std::string get_rarity_key(int rarity);
  template <class Rarity>
  requires std::is_enum_v<Rarity>
  static std::string get_rarity_icons(Rarity rarity) {
    return get_rarity_icons(static_cast<int>(rarity));
  }
  template <class Rarity>
  requires std::is_enum_v<Rarity>
  static std::string get_rarity_key(Rarity rarity) {
    return get_rarity_key(static_cast<int>(rarity));
  }

  // Numbers: "," separates thousands and "." is the decimal point in every locale
  static std::string get_money_str(std::int64_t amount, std::int64_t threshold = 1000);
  static std::string get_snacks_str(std::int64_t amount, std::int64_t threshold = 1000);
  static std::string number_format(std::int64_t value, std::int64_t starting_at = 1000);
  static std::string number_format_full(std::int64_t value);
  // Whole percent: any part above nothing shows at least 1, anything short of the whole at
  // most 99. A denominator of 0 gives 0.
  static int get_percentage(int numerator, int denominator);
};
