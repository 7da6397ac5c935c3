/*
 * Builds the title-and-text boxes shown for a match, as JSON objects. Three passes over the cards
 * collect the cards, their paints and their keywords, without repeats and in order of first
 * appearance. The money sources then become lines of text, filled by lines_add and joined into one
 * last box. A match with no cards takes its money lines from the pending book instead.
 */
#include "views/match/match_view_tooltips.h"

#include <set>
#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/content/money_book.h"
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

// One line per entry, from the text with two blanks: amount and the source's name.
void lines_add(std::vector<std::string>& lines, const MoneyBook& book, const std::string& text_key,
               Money factor = 1) {
  // Icons go into the template once, before any names do. The text is then filled twice per entry,
  // the inner call taking the amount and the outer one the source's name, so a translation must
  // keep its blanks in that order.
  const std::string text = RichText::process_icons(tr(text_key));
  for (const auto& [source_key, amount] : book.entries()) {
    lines.push_back(Utils::placeholder_fill(
        Utils::placeholder_fill(text, std::to_string(money_mul(amount, factor))), tr(source_key)));
  }
}

}  // namespace

std::vector<engine::Json> match_view_tooltips_data(const MatchData& match_data,
                                                   int cards_per_match) {
  std::vector<engine::Json> boxes;
  const CardList& cards = match_data.card_data_list;
  std::set<std::string> keys;
  for (const CardDataPtr& card : cards) {
    // insert reports false for a key already in the set, so three cards sharing one key give one
    // box.
    if (!keys.insert(card->key).second) continue;
    engine::Json box = box_make(tr(card->key), tr(card->key + "_desc"));
    box["types"] = card->types;
    boxes.push_back(box);
  }
  std::set<std::string> paints;
  for (const CardDataPtr& card : cards) {
    if (card->paint && paints.insert(card->paint->key).second)
      boxes.push_back(box_make(tr(card->paint->key), tr(card->paint->key + "_desc")));
  }
  std::set<std::string> keywords;
  for (const CardDataPtr& card : cards) {
    for (const std::string& keyword : card->keywords) {
      if (keywords.insert(keyword).second)
        boxes.push_back(box_make(tr(keyword), tr(keyword + "_desc")));
    }
  }

  std::vector<std::string> lines;
  MoneyBook multipliers;
  for (const auto& [source_key, amount] : match_data.sources_multiplier.entries()) {
    // A bar multiplier of 1 changes nothing, so it gets no line; another source at 1 is still
    // listed.
    if (source_key == "MULTI_BAR_SOURCE" && amount == 1) continue;
    multipliers.set(source_key, amount);
  }
  lines_add(lines, multipliers, "TOOLTIP_SOURCE_MULTI");
  if (!cards.empty()) {
    MoneyBook payouts;
    MoneyBook bonuses;
    for (const CardDataPtr& card : cards) {
      for (const auto& [source_key, amount] : card->sources.entries())
        payouts.add(source_key, amount);
      for (const auto& [source_key, amount] : card->sources_bonus.entries())
        bonuses.add(source_key, amount);
    }
    lines_add(lines, payouts, "TOOLTIP_SOURCE_PAYOUT_MONEY");
    lines_add(lines, bonuses, "TOOLTIP_SOURCE_BONUS_MONEY");
  } else {
    // With no cards to add up, the set size stands in: a pending 5 with a set of 3 reads 15.
    lines_add(lines, match_data.sources_money_pending, "TOOLTIP_SOURCE_BONUS_MONEY",
              cards_per_match);
  }
  // Without lines there is no modifiers box, so its heading does not appear over an empty text.
  if (lines.empty()) return boxes;
  std::string body;
  for (const std::string& line : lines) body += (body.empty() ? "" : "\n") + line;
  boxes.push_back(
      box_make(Utils::placeholder_fill("[font_size=30][color=#236bde]%s[/color][/font_size]",
                                       tr("MATCH_MODIFIERS")),
               Utils::placeholder_fill("[font_size=30]%s[/font_size]", body)));
  return boxes;
}
