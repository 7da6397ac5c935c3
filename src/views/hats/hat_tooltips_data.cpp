/*
 * Builds a hat's tooltip boxes as JSON objects with a title and a body, the main one also with
 * optional type icons and flavour. Texts are looked up in the translator by the hat's, keyword's
 * or card's key plus a suffix such as "_desc", so renaming a key also needs new translations.
 * Colours, sizes and icons travel inside the strings as markup.
 */
#include "views/hats/hat_tooltips_data.h"

#include <cstdio>

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

// Skipping empty parts avoids doubled or trailing blanks: "A", "" and "B" give "A B".
std::string joined_by_blanks(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

std::string main_title(const HatData& hat_data) {
  return joined_by_blanks(
      {hat_name_markup(hat_data, true), RichText::get_rarity_icons(hat_data.rarity)});
}

// The text is filled in only when the hat reports progress; otherwise it is returned as
// translated.
std::string locked_body(const HatData& hat_data) {
  const std::string text = tr(hat_data.key + "_unlock");
  const std::string progress = hat_data.unlock_progress_str();
  return progress.empty() ? text : Utils::placeholder_fill(text, progress);
}

std::string money_stored_line(Money amount) {
  const std::string text = RichText::process_icons(tr("HAT_MONEY_STORED"));
  return "[br][color=#2684ff][font_size=30]" +
         Utils::placeholder_fill(text, RichText::number_format_full(amount)) +
         "[/font_size][/color]";
}

engine::Json main_box(const HatData& hat_data, const HatTooltipLooks& looks) {
  engine::Json box = engine::Json::object();
  if (looks.locked) {
    box["title"] = tr("LOCKED");
    box["body"] = locked_body(hat_data);
  } else if (looks.mystery) {
    box["title"] = tr("UNDISCOVERED");
    box["body"] = tr("UNDISCOVERED_HAT_DESC");
  } else {
    box["title"] = main_title(hat_data);
    box["body"] = tr(hat_data.key + "_desc");
  }
  // Appended to the body chosen above, so this must come after the branches.
  if (hat_data.money_stored > 0) {
    box["body"] = box["body"].get<std::string>() + money_stored_line(hat_data.money_stored);
  }
  if (looks.type_icons) {
    // Stays null for an undiscovered hat, whose box then gets no "type_icons" entry; an empty list
    // adds none either.
    const std::vector<std::string>* icons = nullptr;
    if (looks.locked) {
      icons = &hat_data.unlock_type_icons;
    } else if (!looks.mystery) {
      icons = &hat_data.tooltip_type_icons;
    }
    if (icons && !icons->empty()) box["type_icons"] = *icons;
  }
  const std::string flavour_key = hat_data.key + "_flavour";
  const std::string flavour = tr(flavour_key);
  // This relies on the translator handing back an unknown key unchanged: text equal to its key
  // means the hat has no flavour.
  if (flavour != flavour_key) box["flavour"] = flavour;
  return box;
}

engine::Json card_box(const std::string& card_key, const GameData* registry) {
  // Without a registry, or for a card it does not hold, only the rarity icons drop out; title and
  // body need just the key.
  const CardData* card = registry ? registry->card_defs.get(card_key) : nullptr;
  const std::string rarity_icons = card ? RichText::get_rarity_icons(card->rarity) : "";
  return {
      {"title", joined_by_blanks({RichText::get_card_front(card_key), tr(card_key), rarity_icons})},
      {"body", tr(card_key + "_desc")}};
}

}  // namespace

std::string color_hex(const engine::Color& color, bool with_alpha) {
  // Eight digits and the terminating zero. Each channel is padded to two digits, so 7 becomes
  // "07".
  char digits[9];
  if (with_alpha) {
    std::snprintf(digits, sizeof digits, "%02x%02x%02x%02x", color.r8(), color.g8(), color.b8(),
                  color.a8());
  } else {
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", color.r8(), color.g8(), color.b8());
  }
  return digits;
}

std::string hat_name_markup(const HatData& hat_data, bool with_alpha) {
  return "[color=#" + color_hex(Utils::rarity_to_color(hat_data.rarity), with_alpha) + "]" +
         tr(hat_data.key) + "[/color]";
}

std::vector<engine::Json> hat_tooltips_data(const HatData& hat_data, const HatTooltipLooks& looks) {
  std::vector<engine::Json> data{main_box(hat_data, looks)};
  // Keyword and card boxes would give away what a hidden hat does.
  if (looks.locked || looks.mystery) return data;
  for (const std::string& keyword : hat_data.keywords) {
    data.push_back({{"title", tr(keyword)}, {"body", tr(keyword + "_desc")}});
  }
  for (const std::string& card_key : hat_data.tooltip_card_keys)
    data.push_back(card_box(card_key, looks.registry));
  return data;
}
