/*
 * Sorts the card registry for display, collects the card types in that order, and ranks the type
 * rows by progress. The sorts work on borrowed pointers or on a copy of the rows, so the registry
 * itself is never reordered.
 */
#include "screens/codex/codex_order.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "rules/content/card_data.h"

std::vector<std::string> codex_card_order(const DefinitionMap<CardData>& cards) {
  std::vector<const CardData*> ordered;
  for (const auto& entry : cards) ordered.push_back(entry.prototype.get());
  // The first field that differs decides, so payout matters only between cards with the same
  // rarity and the same type list.
  std::stable_sort(ordered.begin(), ordered.end(), [](const CardData* a, const CardData* b) {
    if (a->rarity != b->rarity) return a->rarity < b->rarity;
    if (a->types != b->types) return a->types < b->types;
    if (a->money_payout != b->money_payout) return a->money_payout < b->money_payout;
    return a->key < b->key;
  });
  std::vector<std::string> keys;
  for (const CardData* card : ordered) keys.push_back(card->key);
  return keys;
}

std::vector<std::string> codex_card_types(const DefinitionMap<CardData>& cards,
                                          const std::vector<std::string>& ordered_keys) {
  std::vector<std::string> types;
  for (const std::string& key : ordered_keys) {
    const CardData* card = cards.get(key);
    if (!card) continue;
    // The linear search keeps the order of first appearance, which a sorted set would lose.
    for (const std::string& type : card->types) {
      if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
  }
  return types;
}

double codex_type_score(const CodexCount& data) {
  if (data.count <= 0) return 0.0;
  // With 10 cards, 5 discovered and 10 unlocked, the score is 0.4 + 0.2 = 0.6. The double factor
  // comes first, so the divisions are not integer ones.
  return 0.8 * data.discovered / data.count + 0.2 * data.unlocked / data.count;
}

namespace {

std::string lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<CodexTypeRow> codex_type_rows_order(std::vector<CodexTypeRow> rows) {
  constexpr double kSameScore = 1e-9;
  std::stable_sort(rows.begin(), rows.end(), [](const CodexTypeRow& a, const CodexTypeRow& b) {
    const double score_a = codex_type_score(a.data);
    const double score_b = codex_type_score(b.data);
    // Scores that differ only by rounding count as equal and fall through to the name.
    if (std::abs(score_a - score_b) > kSameScore) return score_a > score_b;
    return lower(a.type) < lower(b.type);
  });
  return rows;
}
