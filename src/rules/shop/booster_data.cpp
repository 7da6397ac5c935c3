/*
 * Turns a budget into a pack's rarity, paint, types, size and price, and converts packs to and
 * from their saved form. The setup buys upgrades in a fixed order, each lowering what the next can
 * use, then spends the remainder on extra card sets. All its rolls advance the pack's own
 * generator, and the state they leave is what gets saved for the later card draw.
 */
#include "rules/shop/booster_data.h"

#include <algorithm>

#include "engine/io/json.h"
#include "rules/content/content_services.h"
#include "rules/content/dict_reader.h"
#include "rules/content/utils.h"

namespace {

// The chance of an UNCOMMON pack is 70% at a budget of 3 and falls by 5 points per unit to
// 30% from 11 on: the pack turns UNCOMMON on a roll above this.
Money uncommon_roll_threshold(Money b) {
  return b >= 11 ? 70 : 30 + 5 * (b - 3);
}

// The chance of paint is 97% at 3 and falls by 3 points per unit to 70% from 12 on.
Money paint_roll_threshold(Money b) {
  return b >= 12 ? 30 : 3 * (b - 2);
}

constexpr std::size_t kMostTypes = 2;

// The range is checked before the cast, so a damaged save cannot yield a value outside the enum,
// which would then be used as an array index elsewhere.
Rarity rarity_from_number(std::int64_t number) {
  if (number < 0 || number >= RARITY_COUNT) return Rarity::COMMON;
  return static_cast<Rarity>(number);
}

}  // namespace

// The order of the draws is part of the result: moving, adding or dropping one changes every later
// choice for the same seed. A step whose budget test fails makes no roll at all, because the test
// stands before it in the condition.
Money BoosterData::budget_setup(Money b) {
  budget = b;
  price = rng.randi_range(10, 20);

  if (b >= 3 && rng.randi_range(1, 100) > uncommon_roll_threshold(b)) {
    rarity = Rarity::UNCOMMON;
    count -= 1;
    price = money_add(price, rng.randi_range(35, 45));
    // Costs 3 plus half of the rest, rounded up: 9 leaves 3, which still allows the paint roll,
    // while 8 leaves 2, which does not.
    b = (b - 3) / 2;
  }

  if (b >= 3 && rng.randi_range(1, 100) > paint_roll_threshold(b)) {
    painted = 1;
    price = money_add(price, rng.randi_range(20, 30));
    b = (b - 3) / 2;
  }

  if (b >= 1 && rng.randi_range(0, 1) == 1) {
    // The profile's current types, not those the run began with.
    std::vector<std::string> types = content_run().profile_type_unlocks();
    // Shuffling the copy and taking from its end gives up to two different types, as long as the
    // profile's list has no duplicates.
    Utils::array_shuffle_rng(types, rng);
    while (!types.empty() && type_keys.size() < kMostTypes) {
      type_keys.push_back(types.back());
      types.pop_back();
    }
    // From the default of 4, an UNCOMMON pack with types is down to 2 sets here, still enough for
    // one set of each type.
    count -= 1;
    price = money_add(price, rng.randi_range(5, 15));
    b -= 1;
  }

  if (rarity == Rarity::UNCOMMON) {
    // A set costs 2 here and 1 in a COMMON pack. The test b > 1 keeps the budget from going
    // negative, so an odd unit can be left over.
    while (count < 4 && b > 1) {
      count += 1;
      price = money_add(price, rng.randi_range(10, 15));
      b -= 2;
    }
  } else {
    while (count < 5 && b > 0) {
      count += 1;
      price = money_add(price, rng.randi_range(3, 7));
      b -= 1;
    }
  }

  // `b` is now the unspent rest, so the field ends as the amount used: given 5, a COMMON pack with
  // types but no paint pays 1 for the types and 2 for sets, leaving 2 and storing 3.
  budget -= b;
  return b;
}

const BoosterData::Weights& BoosterData::card_weights() const {
  return rarity == Rarity::COMMON ? weights_common : weights_uncommon;
}

engine::Json BoosterData::to_dict(const BoosterData& booster_data) {
  engine::Json dict = engine::Json::object();
  dict["rng_seed"] = booster_data.rng.get_seed();
  dict["rng_state"] = booster_data.rng.get_state();
  dict["rarity"] = static_cast<int>(booster_data.rarity);
  dict["budget"] = booster_data.budget;
  dict["count"] = booster_data.count;
  dict["price"] = booster_data.price;
  if (booster_data.purchased) dict["purchased"] = true;
  if (booster_data.cards_taken) dict["cards_taken"] = true;
  if (!booster_data.type_keys.empty()) dict["types"] = booster_data.type_keys;
  if (booster_data.painted > 0) dict["painted"] = booster_data.painted;
  return dict;
}

BoosterDataPtr BoosterData::from_dict(const engine::Json& dict) {
  DictReader reader(dict);
  auto booster = std::make_shared<BoosterData>();
  // The seed first: setting it resets the state.
  booster->rng.set_seed(static_cast<std::uint64_t>(reader.get_int("rng_seed")));
  booster->rng.set_state(static_cast<std::uint64_t>(reader.get_int("rng_state")));
  booster->rarity = rarity_from_number(reader.get_int("rarity"));
  booster->budget = reader.get_int("budget");
  booster->count = static_cast<int>(reader.get_int("count"));
  booster->price = reader.get_int("price");
  booster->purchased = reader.get_bool("purchased");
  booster->cards_taken = reader.get_bool("cards_taken");
  for (const auto& type : reader.get_array("types", JsonType::STRING)) {
    booster->type_keys.push_back(type.get<std::string>());
  }
  booster->painted = static_cast<int>(reader.get_int("painted"));
  return booster;
}
