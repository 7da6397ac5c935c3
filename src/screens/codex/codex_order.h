// The order in which the codex lists the registry: cards by rarity, types, payout and key;
// hats and paints by rarity and key; and the card-type completion rows by how far along the
// player is.
#pragma once

#include <string>
#include <vector>

#include "rules/content/definition_map.h"
#include "rules/profile/player_profile.h"

class CardData;

// Card keys by rarity (COMMON first, TRASH last), then by their list of types (element by
// element; a list that is the start of another comes first), then cheapest payout, then key.
std::vector<std::string> codex_card_order(const DefinitionMap<CardData>& cards);

// Keys by rarity, then by key: the hat and paint grids.
template <class Definition>
std::vector<std::string> codex_rarity_order(const DefinitionMap<Definition>& definitions);

// The types of the cards in `ordered_keys`, each once, in order of first appearance.
std::vector<std::string> codex_card_types(const DefinitionMap<CardData>& cards,
                                          const std::vector<std::string>& ordered_keys);

struct CodexTypeRow {
  std::string type;
  CodexCount data;
};

// Discovery weighs four times as much as unlocking.
double codex_type_score(const CodexCount& data);

// Highest score first; rows that score the same go by type, ignoring case.
std::vector<CodexTypeRow> codex_type_rows_order(std::vector<CodexTypeRow> rows);

// --- Template definition ---

template <class Definition>
std::vector<std::string> codex_rarity_order(const DefinitionMap<Definition>& definitions) {
  std::vector<const Definition*> ordered;
  for (const auto& entry : definitions) ordered.push_back(entry.prototype.get());
  std::stable_sort(ordered.begin(), ordered.end(), [](const Definition* a, const Definition* b) {
    if (a->rarity != b->rarity) return a->rarity < b->rarity;
    return a->key < b->key;
  });
  std::vector<std::string> keys;
  for (const Definition* definition : ordered) keys.push_back(definition->key);
  return keys;
}
