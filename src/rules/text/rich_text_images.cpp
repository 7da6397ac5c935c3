// The inline images and rarity texts of RichText.
#include <string>

#include "rules/text/rich_text.h"
#include "rules/text/rich_text_sources.h"

namespace {

// The path and height are inserted as they stand, with no escaping, so neither may contain a
// bracket.
std::string image_markup(std::string_view path, std::string_view height) {
  std::string markup = "[img height=";
  markup.append(height);
  markup.append("]");
  markup.append(path);
  markup.append("[/img]");
  return markup;
}

// "folder" + key + ".png"
std::string content_path(std::string_view folder, std::string_view key) {
  std::string path(folder);
  path.append(key);
  path.append(".png");
  return path;
}

}  // namespace

// The picture's existence is not tested here; the markup passes do that before they call this.
std::string RichText::get_icon(std::string_view name, std::string_view height) {
  return image_markup(content_path("icons/icon_", name), height);
}

std::string RichText::get_type_icon(std::string_view type_key, std::string_view height) {
  return image_markup(content_path("icons/types/", type_key), height);
}

std::string RichText::img_tag(std::string_view path) {
  return image_markup(path, "1em");
}

std::string RichText::get_card_front(std::string_view card_key) {
  const std::string path = content_path("cards/front/", card_key);
  // A missing picture gives an empty string, which get_card_fronts_for_type() relies on to leave
  // the card out.
  return rich_text_sources::image_exists(path) ? img_tag(path) : "";
}

std::string RichText::get_hat(std::string_view hat_key) {
  const std::string path = content_path("hats/images/", hat_key);
  return rich_text_sources::image_exists(path) ? image_markup(path, "3em") : "";
}

std::string RichText::get_card_fronts_for_type(std::string_view type_key) {
  std::string fronts;
  for (const std::string& card_key : rich_text_sources::card_keys_of_type(std::string(type_key))) {
    const std::string front = get_card_front(card_key);
    if (front.empty()) continue;
    // The space goes in only once something precedes it, so skipped cards leave no leading,
    // trailing or double spaces.
    if (!fronts.empty()) fronts.push_back(' ');
    fronts.append(front);
  }
  return fronts;
}

std::string RichText::get_rarity_icons(int rarity) {
  // Trash has the value 4, above exotic, and so gets no pips, like any value outside 0 to 3.
  if (rarity < rarity_common || rarity > rarity_exotic) return "";
  const std::string pip = img_tag("icons/icon_rarity.png");
  std::string pips;
  // The bound is inclusive: common (0) shows one pip, rare (2) three and exotic (3) four.
  for (int count = 0; count <= rarity; ++count) pips.append(pip);
  return pips;
}

std::string RichText::get_rarity_key(int rarity) {
  switch (rarity) {
    case rarity_uncommon:
      return "RARITY_UNCOMMON";
    case rarity_rare:
      return "RARITY_RARE";
    case rarity_exotic:
      return "RARITY_EXOTIC";
    case rarity_trash:
      return "RARITY_TRASH";
    // Common and every unknown value share this key, so the result is never empty.
    default:
      return "RARITY_COMMON";
  }
}
