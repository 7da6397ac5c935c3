/*
 * Turns a card into an ordered list of JSON boxes, each with a title and a body.
 * card_tooltips_data puts the main box first, stops there for a locked or mystery card, and
 * otherwise appends the boxes whose data the card has. Most texts are looked up under keys built
 * from the card's, paint's or keyword's own key plus an ending such as "_desc".
 */
#include "views/cards/card_tooltips.h"

#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

engine::Json box_make(const std::string& title, const std::string& body) {
  return engine::Json{{"title", title}, {"body", body}};
}

// Locked wins when both locked and mystery are set. Types and flavour are added in all three
// cases.
engine::Json main_box(const CardData& card, const CardTooltipLook& look) {
  engine::Json box;
  if (look.locked) {
    std::string body = tr(card.key + "_unlock");
    const std::string progress = card.unlock_progress_str();
    // The progress fills the blank in the unlock text; when it is empty the text stays as
    // translated.
    if (!progress.empty()) body = Utils::placeholder_fill(body, progress);
    box = box_make(tr("LOCKED"), body);
  } else if (look.mystery) {
    box = box_make(tr("UNDISCOVERED"), tr("UNDISCOVERED_CARD_DESC"));
  } else {
    box = box_make(tr(card.key) + " " + RichText::get_rarity_icons(card.rarity),
                   tr(card.key + "_desc"));
  }
  box["types"] = card.types;
  if (look.type_icons) {
    // A locked card takes its unlock icons and a known card its tooltip icons, while an unlocked
    // mystery card gets none. The field is left out rather than stored empty.
    if (look.locked && !card.unlock_type_icons.empty()) {
      box["type_icons"] = card.unlock_type_icons;
    } else if (!look.locked && !look.mystery && !card.tooltip_type_icons.empty()) {
      box["type_icons"] = card.tooltip_type_icons;
    }
  }
  const std::string flavour_key = card.key + "_flavour";
  const std::string flavour = tr(flavour_key);
  // A result equal to the key counts as no text, and the box then has no flavour field.
  if (flavour != flavour_key) box["flavour"] = flavour;
  return box;
}

engine::Json card_key_box(const std::string& key, const GameData* registry) {
  std::string title = RichText::get_card_front(key) + " " + tr(key);
  // Without a registry, or for a key it lacks, only the rarity icons are missing from the box.
  if (const CardData* definition = registry ? registry->card_defs.get(key) : nullptr) {
    title += " " + RichText::get_rarity_icons(definition->rarity);
  }
  engine::Json box = box_make(title, tr(key + "_desc"));
  box["border"] = true;
  return box;
}

// One line per entry of a coin book, from its text with two blanks: amount and source.
void source_lines_add(std::string& lines, const MoneyBook& book, const std::string& text_key) {
  const std::string text = RichText::process_icons(tr(text_key));
  for (const auto& [source_key, amount] : book.entries()) {
    // Testing the shared string instead of the position in this book also puts a break between the
    // payout lines and the bonus lines.
    if (!lines.empty()) lines += "\n";
    // The inner call fills in the amount, the outer one the source: "%s from %s" with 3 and "Inn"
    // becomes "3 from Inn".
    lines += Utils::placeholder_fill(Utils::placeholder_fill(text, std::to_string(amount)),
                                     tr(source_key));
  }
}

engine::Json sources_box(const CardData& card) {
  std::string lines;
  source_lines_add(lines, card.sources, "TOOLTIP_SOURCE_PAYOUT_MONEY");
  source_lines_add(lines, card.sources_bonus, "TOOLTIP_SOURCE_BONUS_MONEY");
  return box_make(Utils::placeholder_fill("[font_size=30][color=#236bde]%s[/color][/font_size]",
                                          tr("CARD_MODIFIERS")),
                  Utils::placeholder_fill("[font_size=30]%s[/font_size]", lines));
}

}  // namespace

std::vector<engine::Json> card_tooltips_data(const CardData& card_data,
                                             const CardTooltipLook& look) {
  std::vector<engine::Json> boxes;
  boxes.push_back(main_box(card_data, look));
  if (look.locked || look.mystery) return boxes;

  if (card_data.paint) {
    const std::string& paint_key = card_data.paint->key;
    boxes.push_back(box_make(Utils::placeholder_fill(tr("TOOLTIP_PAINT"), tr(paint_key)),
                             tr(paint_key + "_desc")));
  }
  for (const std::string& keyword : card_data.keywords) {
    boxes.push_back(box_make(tr(keyword), tr(keyword + "_desc")));
  }
  for (const std::string& key : card_data.tooltip_card_keys)
    boxes.push_back(card_key_box(key, look.registry));
  // One filled book is enough for the box; with both empty it would have a title and no lines.
  if (!card_data.sources.empty() || !card_data.sources_bonus.empty()) {
    boxes.push_back(sources_box(card_data));
  }
  return boxes;
}
