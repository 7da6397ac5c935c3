// PlayerProfile: discovery, won-run counts and the codex counts.
#include <algorithm>
#include <climits>
#include <string>

#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"

namespace {

// The cat that every discovery may unlock: its deck must be discovered whole.
const std::string kWizard = "wizard";

// Counts the definitions that `in_group` keeps, those of them that are `unlocked`, and the
// unlocked ones that were discovered.
template <class Definition, class InGroup, class Unlocked>
CodexCount codex_count(const DefinitionMap<Definition>& defs, const PlayerProfile& profile,
                       InGroup in_group, Unlocked unlocked) {
  CodexCount counts;
  for (const auto& entry : defs) {
    if (!in_group(*entry.prototype)) continue;
    ++counts.count;
    if (!unlocked(entry.key)) continue;
    ++counts.unlocked;
    if (profile.discovered(entry.key)) ++counts.discovered;
  }
  return counts;
}

// Whether a definition has the rarity; -1 stands for every rarity.
template <class Definition>
bool rarity_is(const Definition& definition, int rarity) {
  return rarity == -1 || static_cast<int>(definition.rarity) == rarity;
}

}  // namespace

void PlayerProfile::discovery_set(const std::string& key) {
  if (discovery.contains(key)) return;
  discovery[key] = 0;
  if (!cat_unlocks.contains(kWizard)) {
    const CatData* wizard = game_data().cat_defs.get(kWizard);
    if (wizard && wizard->unlock_check()) {
      cat_unlocks[kWizard] = 0;
      notification_add("cat_" + kWizard);
    }
  }
  queue_save();
}

void PlayerProfile::discovery_win(const std::string& key) {
  int& count = discovery[key];
  if (count < INT32_MAX) ++count;
  queue_save();
}

CodexCount PlayerProfile::card_count_type(const std::string& type_str) const {
  return codex_count(
      game_data().card_defs, *this,
      [&](const CardData& card) {
        return type_str.empty() ||
               std::find(card.types.begin(), card.types.end(), type_str) != card.types.end();
      },
      [&](const std::string& key) { return card_unlock_check(key); });
}

CodexCount PlayerProfile::hat_count_rarity(int rarity) const {
  return codex_count(
      game_data().hat_defs, *this, [&](const HatData& hat) { return rarity_is(hat, rarity); },
      [&](const std::string& key) { return hat_unlock_check(key); });
}

CodexCount PlayerProfile::paint_count_rarity(int rarity) const {
  // Paints have no unlock rule: every one counts as unlocked.
  return codex_count(
      game_data().paint_defs, *this,
      [&](const PaintData& paint) { return rarity_is(paint, rarity); },
      [](const std::string&) { return true; });
}
