#include "rules/content/game_data.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"

namespace {

// One prototype per registered definition, keyed by its file's name, in key order; the
// definitions that say they are out of play stay out.
template <class T>
void prototypes_load(DefinitionMap<T>& map, const typename DefinitionRegistry<T>::Table& table) {
  for (const auto& [key, factory] : table) {
    std::shared_ptr<T> prototype = factory ? factory() : nullptr;
    if (!prototype || prototype->out_of_play) continue;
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

  prototypes_load(paint_defs, sources.paints);

  prototypes_load(hat_defs, sources.hats);

  // Cats build their starting decks and hats from the maps above, so they come last.
  std::vector<std::pair<std::string, std::shared_ptr<CatData>>> cats;
  for (const auto& [key, factory] : sources.cats) {
    if (auto cat = factory ? factory() : nullptr) cats.emplace_back(key, std::move(cat));
  }
  std::stable_sort(cats.begin(), cats.end(),
                   [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  for (auto& [key, cat] : cats) cat_defs.add(key, cat);
}
