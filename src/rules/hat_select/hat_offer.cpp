/*
 * Rolls the hats a level offers, saves and restores that offer, and applies the player's choice to
 * the run. hat_offer_roll drives the first part: hat_pool lists the keys, a shuffle orders them,
 * and hat_rarity_wanted and hat_pool_take settle one key per offer, removing it so that it cannot
 * come up twice. The drawn bundle keys are kept on the hat itself, so the saved offer, the cards
 * handed out and the usage event agree without drawing again. Only hat_swap_apply and hat_goal_set
 * change the run.
 */
#include "rules/hat_select/hat_offer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"
#include "rules/content/dict_reader.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"

namespace {

const char* const kLastLevelHat = "h090";
const char* const kFirstRunHats[] = {"h001", "h005", "h055"};

bool run_holds_hat(const PlayerRun& run, const std::string& key) {
  return std::any_of(run.hats.begin(), run.hats.end(),
                     [&](const HatDataPtr& hat) { return hat && hat->key == key; });
}

bool contains(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

bool hat_level_last(const PlayerRun& run) {
  return run.cat && run.level == run.cat->levels;
}

std::vector<std::string> hat_pool(const PlayerRun& run, bool swap, std::int64_t runs_total,
                                  bool ownership) {
  const GameData& registry = game_data();
  std::vector<std::string> pool;
  // Tested before the first-run case, so a run whose first level is also its last gets the
  // last-level hat. In swap mode the last level goes on to the rules below.
  if (hat_level_last(run) && !swap) {
    if (registry.hat_defs.has(kLastLevelHat)) pool.push_back(kLastLevelHat);
    return pool;
  }
  // This branch looks at neither unlocks, spawn settings nor held hats, so `ownership` makes no
  // difference here.
  if (run.level == 1 && runs_total <= 1) {
    for (const char* key : kFirstRunHats) {
      if (registry.hat_defs.has(key)) pool.push_back(key);
    }
    return pool;
  }
  // A run without a cat treats every hat as unique. When the cat allows repeats, a hat flagged
  // UNIQUE is still held back once owned.
  const bool unique_all = !run.cat || run.cat->hats_unique;
  for (const auto& entry : registry.hat_defs) {
    const HatData& hat = *entry.prototype;
    if (hat.spawn == Spawn::DISABLED) continue;
    if (!contains(run.hat_unlocks, entry.key)) continue;
    const bool unique = unique_all || (hat.spawn & Spawn::UNIQUE) != 0;
    if (ownership && unique && run_holds_hat(run, entry.key)) continue;
    pool.push_back(entry.key);
  }
  return pool;
}

Rarity hat_rarity_wanted(const CatData& cat, int level, int offer_i, int roll, bool level_last) {
  if (level_last) return Rarity::RARE;
  // The second modulo keeps m within 0 to 4 even for a negative level: -2 gives -2, then 3. Levels
  // 5, 10 and 15 give 0, which makes every offer rare.
  const int m = ((level % 5) + 5) % 5;
  if (m == 0) return Rarity::RARE;
  // Offers count from 0, so this is the second one: on levels 3, 4, 8 and 9 it is uncommon
  // whatever the roll.
  if (offer_i == 1 && (m == 3 || m == 4)) return Rarity::UNCOMMON;
  // The comparison is strict: with a table value of 70, rolls 71 to 100 want an uncommon hat, 30
  // chances in 100.
  if (roll > Utils::array_get_clamped(cat.hat_roll_uncommon, level)) return Rarity::UNCOMMON;
  return Rarity::COMMON;
}

std::string hat_pool_take(std::vector<std::string>& pool, Rarity wanted) {
  if (pool.empty()) return "";
  const GameData& registry = game_data();
  // Needs the empty check above, as an empty pool has no last element. This stays the choice when
  // no hat has the wanted rarity.
  auto taken = std::prev(pool.end());
  for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
    const HatData* hat = registry.hat_defs.get(*it);
    if (hat && hat->rarity == wanted) {
      // A reverse iterator's base() lies one past its element, and erase needs a forward iterator:
      // in a pool of a, b, c with a hit on b, base() is at c and one step back is b.
      taken = std::prev(it.base());
      break;
    }
  }
  // Copied out first, because the erase destroys the string.
  std::string key = *taken;
  pool.erase(taken);
  return key;
}

std::vector<HatDataPtr> hat_offer_roll(const PlayerRun& run, engine::RandomNumberGenerator& rng,
                                       int count, bool swap) {
  static const CatData default_cat;
  const CatData& cat = run.cat ? *run.cat : default_cat;
  const std::int64_t runs_total = content_profile().stat_get("TOTAL", "runs");
  std::vector<std::string> pool = hat_pool(run, swap, runs_total);
  if (pool.empty()) {
    engine::log_error("[hat_select] hat pool is empty");
    // Endless play can stack every unlocked hat: offer them again rather than nothing.
    pool = hat_pool(run, swap, runs_total, false);
  }
  // The pool comes in registry order and is taken from its end, so without the shuffle the late
  // keys would always win.
  Utils::array_shuffle_rng(pool, rng);

  const bool level_last = hat_level_last(run);
  // Fixed before the loop. Each pass takes one key, so the pool cannot run dry: a count of 3 with
  // 2 keys gives 2 passes.
  const int offers = std::min<int>(count, static_cast<int>(pool.size()));
  std::vector<HatDataPtr> hats;
  for (int i = 0; i < offers; ++i) {
    // Drawn even when the level alone decides the rarity, so the draws that follow do not shift
    // with that rule.
    const int roll = static_cast<int>(rng.randi_range(1, 100));
    const Rarity wanted = hat_rarity_wanted(cat, run.level, i, roll, level_last);
    HatDataPtr hat = HatData::from_key(hat_pool_take(pool, wanted));
    if (!hat) continue;
    // Priced by the hat's own rarity, not the wanted one, since the pool may have had to fall back
    // to another.
    const Money base = cat.hat_price_base[static_cast<std::size_t>(hat->rarity)];
    const auto [low, high] = Utils::hat_price_calc(run.level, base);
    hat->price = rng.randi_range(low, high);
    hats.push_back(std::move(hat));
  }

  // A pass of its own, after all prices: drawing bundles in the loop above would change the later
  // offers for the same seed.
  for (const HatDataPtr& hat : hats) {
    for (const CardBundle& bundle : hat->card_bundles) {
      const std::string card_key = bundle.card_random(rng);
      if (game_data().card_defs.has(card_key)) {
        hat->card_bundle_keys.push_back(card_key);
      } else {
        // The hat stays on offer, only with fewer cards.
        engine::log_error("[hat_select] hat " + hat->key + " failed to summon card bundle");
      }
    }
  }
  return hats;
}

CardList hat_bundle_cards(const HatData& hat, int per_key) {
  CardList cards;
  for (const std::string& key : hat.card_bundle_keys) {
    // Copies of one key stay together: keys a and b with a per_key of 2 give a, a, b, b.
    for (int j = 0; j < per_key; ++j) {
      if (CardDataPtr card = CardData::from_key(key)) cards.push_back(std::move(card));
    }
  }
  return cards;
}

engine::Json hat_offer_room_data(const engine::RandomNumberGenerator& rng,
                                 const std::vector<HatDataPtr>& hats, bool swap) {
  engine::Json data = engine::Json::object();
  data["rng_seed"] = rng.get_seed();
  // The state as it stands at this call, so after a roll it lies past the offer's draws and a
  // restored generator goes on from there.
  data["rng_state"] = rng.get_state();
  engine::Json list = engine::Json::array();
  for (const HatDataPtr& hat : hats) list.push_back(HatData::to_dict(*hat));
  data["hat_data"] = std::move(list);
  data["hat_swap"] = swap;
  return data;
}

HatOfferSaved hat_offer_read(const engine::Json& room_data) {
  DictReader reader(room_data.is_object() ? room_data : engine::Json::object());
  HatOfferSaved saved;
  // Seeds are unsigned 64-bit numbers; the reader's signed value carries the same bits.
  saved.rng_seed = static_cast<std::uint64_t>(reader.get_int("rng_seed"));
  saved.rng_state = static_cast<std::uint64_t>(reader.get_int("rng_state"));
  saved.hat_swap = reader.get_bool("hat_swap");
  for (const auto& entry : reader.get_array("hat_data", JsonType::OBJECT)) {
    HatDataPtr hat = HatData::from_dict(entry);
    if (!hat) continue;
    // Checked here so that a hat outlives the loss of a card definition, losing just that key.
    std::erase_if(hat->card_bundle_keys,
                  [](const std::string& key) { return !game_data().card_defs.has(key); });
    saved.hats.push_back(std::move(hat));
  }
  return saved;
}

HatDataPtr hat_swap_apply(PlayerRun& run, const HatDataPtr& chosen, const CardList& cards) {
  // Both tests come before the first change: with no chosen hat, the pop below would leave the run
  // one hat short.
  if (run.hats.empty() || !chosen) return nullptr;
  HatDataPtr old = run.hats.back();
  run.hats.pop_back();
  run.hat_add(chosen);
  for (const CardDataPtr& card : cards) run.card_add(card);
  return old;
}

// Unlike a swap, this only records the goal: no hat or card joins the run here. Without a chosen
// hat the cost is 0 and the goal is empty.
void hat_goal_set(PlayerRun& run, const HatDataPtr& chosen, const CardList& cards) {
  run.hat_cost = chosen ? chosen->price : 0;
  run.hat_goal = chosen;
  run.hat_goal_cards = cards;
}

engine::Json hat_selected_event(const PlayerRun& run, const std::vector<HatDataPtr>& offered,
                                const HatData& chosen) {
  const ContentSettings& english = content_settings();
  engine::Json hats = engine::Json::array();
  // Entries are used without a null test; hat_offer_roll and hat_offer_read both leave null hats
  // out.
  for (const HatDataPtr& hat : offered) {
    engine::Json bundle = engine::Json::array();
    for (const std::string& key : hat->card_bundle_keys) {
      bundle.push_back(english.english_card_name(key));
    }
    hats.push_back({{"hat_name", english.english_hat_name(hat->key)},
                    {"price", hat->price},
                    {"card_bundle", std::move(bundle)}});
  }
  engine::Json event = engine::Json::object();
  event["cat"] = run.cat ? run.cat->key : std::string();
  event["difficulty"] = run.difficulty;
  event["round"] = run.level;
  event["hats"] = std::move(hats);
  event["hat_selected"] = english.english_hat_name(chosen.key);
  return event;
}
