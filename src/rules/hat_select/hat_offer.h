// The hat room's offer, headless: which hats a level may offer, which rarity each offer
// wants, how a hat is taken from the pool, its price and the cards that come with it, and
// the saved form of the offer in the run's `room_data`.
//
//   engine::RandomNumberGenerator rng = Utils::rng_new(run.rng);
//   std::vector<HatDataPtr> offer = hat_offer_roll(run, rng, 3, false);
//   run.room_data = hat_offer_room_data(rng, offer, false);
//
// The room's generator is drawn from in a fixed order: the shuffle of the pool, then each
// offer's rarity roll and price, then every offer's card bundles, offer by offer. The same
// generator state therefore gives the same offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/io/json.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"

class CatData;
class HatData;
class PlayerRun;

using HatDataPtr = std::shared_ptr<HatData>;

// --- The pool ---
// Whether the run stands on its cat's last level.
bool hat_level_last(const PlayerRun& run);
// The hat keys a level may offer, in the registry's key order: "h090" alone on the last level
// outside swap mode; the three first hats on level 1 of the profile's first run (`runs_total`
// counts the run in progress); else every spawnable hat the run unlocked, without those the
// run already holds when hats are unique. `ownership` off leaves out that last test.
std::vector<std::string> hat_pool(const PlayerRun& run, bool swap, std::int64_t runs_total,
                                  bool ownership = true);

// --- One offer ---
// The rarity offer `offer_i` looks for, from its roll (1 to 100).
Rarity hat_rarity_wanted(const CatData& cat, int level, int offer_i, int roll, bool level_last);
// Takes the hat nearest the pool's end that has the rarity, else the pool's last hat; ""
// from an empty pool.
std::string hat_pool_take(std::vector<std::string>& pool, Rarity wanted);

// --- The whole offer ---
// Rolls up to `count` hats (fewer when the pool is short), priced, with their bundle keys.
// An empty pool logs "[hat_select] hat pool is empty" and is built again without the test
// of the hats the run holds; it may still come out empty.
std::vector<HatDataPtr> hat_offer_roll(const PlayerRun& run, engine::RandomNumberGenerator& rng,
                                       int count, bool swap);
// The cards that come with a hat: `per_key` new cards of each of its bundle keys, in order.
CardList hat_bundle_cards(const HatData& hat, int per_key);

// --- Saved offer ---
struct HatOfferSaved {
  std::uint64_t rng_seed = 0;
  std::uint64_t rng_state = 0;
  std::vector<HatDataPtr> hats;
  bool hat_swap = false;
};
// The room's `room_data`: "rng_seed", "rng_state", "hat_data", "hat_swap".
engine::Json hat_offer_room_data(const engine::RandomNumberGenerator& rng,
                                 const std::vector<HatDataPtr>& hats, bool swap);
// Reads a saved offer; hats and bundle keys no definition has are left out, mistyped
// entries read as their defaults.
HatOfferSaved hat_offer_read(const engine::Json& room_data);

// --- The choice ---
// Swap mode: the run's last hat makes way for the chosen one, whose cards join the deck at
// once. Gives the hat taken off (none when the run held no hat, and then nothing changes).
HatDataPtr hat_swap_apply(PlayerRun& run, const HatDataPtr& chosen, const CardList& cards);
// The round's goal: the chosen hat, its price and its cards.
void hat_goal_set(PlayerRun& run, const HatDataPtr& chosen, const CardList& cards);
// The body of the usage event "hat_selected", with English names.
engine::Json hat_selected_event(const PlayerRun& run, const std::vector<HatDataPtr>& offered,
                                const HatData& chosen);
