#include "rules/content/game_data.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"

namespace {

// Definitions that stay in the code but out of play.
const char* const kCardsRemoved[] = {"c062", "c063", "c064", "c065"};
const char* const kPaintsRemoved[] = {"p005", "p024"};
const char* const kHatsRemoved[] = {"h091"};

// One prototype per registered definition, keyed by its file's name, in key order.
template <class T>
void prototypes_load(DefinitionMap<T>& map, const typename DefinitionRegistry<T>::Table& table) {
  for (const auto& [key, factory] : table) {
    std::shared_ptr<T> prototype = factory ? factory() : nullptr;
    if (!prototype) continue;
    prototype->key = key;
    map.add(key, std::move(prototype), factory);
  }
}

}  // namespace

GameData& game_data() {
  return current_content_service<GameData>();
}

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::load_defs() {
  load_defs(Sources{});
}

void GameData::load_defs(const Sources& sources) {
  card_defs.clear();
  paint_defs.clear();
  hat_defs.clear();
  cat_defs.clear();

  prototypes_load(card_defs, sources.cards);
  for (const char* key : kCardsRemoved) card_defs.erase(key);

  prototypes_load(paint_defs, sources.paints);
  for (const char* key : kPaintsRemoved) paint_defs.erase(key);

  prototypes_load(hat_defs, sources.hats);
  for (const char* key : kHatsRemoved) hat_defs.erase(key);

  // Cats build their starting decks and hats from the maps above, so they come last.
  std::vector<std::shared_ptr<CatData>> cats;
  for (const auto& entry : sources.cats) {
    if (auto cat = entry.second ? entry.second() : nullptr) cats.push_back(std::move(cat));
  }
  std::stable_sort(cats.begin(), cats.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  for (auto& cat : cats) cat_defs.add(cat->key, cat);
}
