// A new run: the cat's parameters, the unlocks the profile holds now, the starting deck and
// the starting hat.
#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile.h"

namespace {

// The grumpy cat brings the heroes and monsters into play.
const char* const kGrumpyTypes[] = {"t_hero", "t_monster"};

}  // namespace

void PlayerRun::game_new(const std::string& cat_key, int new_difficulty) {
  rng.randomize();

  RunProfile& player_profile = profile();
  // Before the run takes its lists, so the cards and hats of these types are in them.
  if (cat_key == "grumpy") {
    for (const char* type : kGrumpyTypes) {
      if (!player_profile.type_unlocked(type)) player_profile.type_unlock(type);
    }
  }

  const GameData& registry = game_data();
  cat = registry.cat_defs.get(cat_key);
  if (!cat) {
    engine::log_error("[run] fail to load cat " + cat_key);
    cat = registry.cat_defs.get("orange");
  }
  difficulty = new_difficulty;
  flips_per_turn = cat ? cat->flips_per_turn : 2;
  cards_per_match = cat ? cat->cards_per_match : 2;

  type_unlocks = player_profile.type_unlocks();
  card_unlocks.clear();
  for (const auto& entry : registry.card_defs) {
    if (player_profile.card_unlock_check(entry.key)) card_unlocks.push_back(entry.key);
  }
  hat_unlocks.clear();
  for (const auto& entry : registry.hat_defs) {
    if (player_profile.hat_unlock_check(entry.key)) hat_unlocks.push_back(entry.key);
  }

  turns = cat ? cat->turns : 0;
  level = 1;
  deck.clear();
  hats.clear();
  cat_snacks = 0;
  shop_turn_increase = 0;
  shop_cards_remove = 0;
  hat_cost = 0;
  hat_goal = nullptr;
  hat_goal_cards.clear();
  room = GameRoom::HAT_SELECT;
  room_data = engine::Json::object();
  run_stats = RunStats{};
  run_begun();
  // Hooks of the starting cards and hat read the run as loaded (card_unlocked, level).
  loaded = true;

  if (cat) {
    // Fresh cards of the starting keys alone; nothing else of the cat's cards is copied.
    for (const auto& template_card : cat->deck) {
      if (CardDataPtr card = CardData::from_key(template_card->key)) card_add(std::move(card));
    }
    // After the cards: its on_card_add does not see them.
    if (cat->hat) {
      if (HatDataPtr hat = HatData::from_key(cat->hat->key)) hat_add(std::move(hat));
    }
  }

  player_profile.stat_add("runs", cat ? cat->key : cat_key, 1);
}
