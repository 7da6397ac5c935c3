// The shop's saved state in the run's room data, and the visit resumed from it.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

constexpr double REOPEN_DELAY = 2.0;
// Both limits are 64-bit, so a stored number is measured against the int range before the casts
// below narrow it.
constexpr std::int64_t INT_LOW = std::numeric_limits<int>::min();
constexpr std::int64_t INT_HIGH = std::numeric_limits<int>::max();

// A count of this visit: 0 up to the int range; anything else reads as 0.
int count_read(const DictReader& reader, const std::string& key) {
  return static_cast<int>(reader.get_int_in(key, 0, INT_HIGH));
}

}  // namespace

// The three services share this one shape. shop_continue() reads the same four keys back, so a key
// renamed here has to be renamed there too.
engine::Json Shop::offer_dict(Money price, int count, bool purchased, int repeat) {
  engine::Json dict = engine::Json::object();
  dict["price"] = price;
  dict["count"] = count;
  dict["purchased"] = purchased;
  dict["repeat"] = repeat;
  return dict;
}

// The data is built afresh and replaces room_data as a whole, so nothing from an earlier save
// lingers. Cards waiting in the removal's holding slots are not written: a resumed visit starts
// with those slots empty. The generator's seed and state go in together, because reroll_complete()
// draws from it and a resumed visit has to carry on from the same point.
void Shop::shop_save() {
  engine::Json data = engine::Json::object();
  data["rng_seed"] = rng.get_seed();
  data["rng_state"] = rng.get_state();
  data["card_items"] = engine::Json::array();
  for (const engine::Json& item : card_shop_items) data["card_items"].push_back(item);
  data["card_free_purchase"] = card_free_purchase;
  data["boosters"] = engine::Json::array();
  for (const BoosterDataPtr& booster : boosters)
    data["boosters"].push_back(BoosterData::to_dict(*booster));
  data["booster_free_purchase"] = booster_free_purchase;
  data["paint_items"] = engine::Json::array();
  for (const PaintOfferPtr& offer : paint_shop_items)
    data["paint_items"].push_back(offer->to_dict());
  data["paint_free_purchase"] = paint_free_purchase;
  data["turn_increase"] = offer_dict(turn_increase_price, turn_increase_count,
                                     turn_increase_purchased, turn_increase_repeated_purchase);
  data["cards_remove"] = offer_dict(cards_remove_price, cards_remove_count, cards_remove_purchased,
                                    cards_remove_repeated_purchase);
  data["reroll"] =
      offer_dict(reroll_price, reroll_count, reroll_purchased, reroll_repeated_purchase);
  data["total_cat_snacks_spent"] = total_cat_snacks_spent;
  run().room_data = std::move(data);
  run().queue_save();
}

void Shop::shop_continue() {
  PlayerRun& player_run = run();
  player_run.room = GameRoom::SHOP;
  DictReader reader(player_run.room_data);

  // The seed first: setting it resets the state.
  rng.set_seed(static_cast<std::uint64_t>(reader.get_int("rng_seed")));
  rng.set_state(static_cast<std::uint64_t>(reader.get_int("rng_state")));

  boosters.clear();
  for (const engine::Json& entry : reader.get_array("boosters", JsonType::OBJECT)) {
    BoosterDataPtr booster = BoosterData::from_dict(entry);
    boosters.push_back(booster);
    looks_.booster_add(*booster);
  }
  booster_free_purchase = count_read(reader, "booster_free_purchase");

  paint_shop_items.clear();
  for (const engine::Json& entry : reader.get_array("paint_items", JsonType::OBJECT)) {
    PaintOfferPtr offer = PaintOffer::from_dict(entry, player_run.cat);
    // An entry that yields no offer is skipped, and the slot is taken from the list's size after
    // the push, so slots stay without gaps. With three entries of which the second fails, the
    // third is shown in slot 1, not 2.
    if (!offer) continue;
    paint_shop_items.push_back(offer);
    looks_.paint_set(static_cast<int>(paint_shop_items.size()) - 1, *offer);
  }
  paint_free_purchase = count_read(reader, "paint_free_purchase");

  // A missing or negative price gives the rule's price, never a free offer.
  const DictReader turns = reader.get_dict_reader("turn_increase");
  turn_increase_price_set(turns.get_int("price", -1));
  turn_increase_count = count_read(turns, "count");
  turn_increase_purchased = turns.get_bool("purchased");
  // The limit takes the whole int range instead of going through count_read(), since a negative
  // value has a meaning: reroll() reads one below 0 as no limit on repricing.
  turn_increase_repeated_purchase = static_cast<int>(turns.get_int_in("repeat", INT_LOW, INT_HIGH));

  const DictReader removal = reader.get_dict_reader("cards_remove");
  cards_remove_count = count_read(removal, "count");
  cards_remove_purchased = removal.get_bool("purchased");
  cards_remove_repeated_purchase =
      static_cast<int>(removal.get_int_in("repeat", INT_LOW, INT_HIGH));
  cards_remove_price_set(removal.get_int("price", -1));

  const DictReader rerolls = reader.get_dict_reader("reroll");
  reroll_count = count_read(rerolls, "count");
  reroll_purchased = rerolls.get_bool("purchased");
  reroll_repeated_purchase = static_cast<int>(rerolls.get_int_in("repeat", INT_LOW, INT_HIGH));
  reroll_price_set(rerolls.get_int("price", -1));

  total_cat_snacks_spent = reader.get_int("total_cat_snacks_spent");
  // One empty slot for each card of a match, and at least one: 3 gives three nulls, while 0 or
  // less still gives one. The floor also stops a negative number from turning into a huge size in
  // the cast. cards_remove_holding_check() ignores drops while this list is empty.
  cards_remove_holding.assign(static_cast<std::size_t>(std::max(player_run.cards_per_match, 1)),
                              nullptr);
  deck_show();
  money_update();
  shop_build_animation();

  // Only the first pack that was bought but not emptied is reopened, and the loop stops there.
  // While the timer runs, animation_playing makes reroll() return at once, so the packs cannot be
  // replaced under the waiting callback.
  for (const BoosterDataPtr& booster : boosters) {
    if (!booster->purchased || booster->cards_taken) continue;
    // Opened again as it was left: its generator is where the purchase saved it.
    animation_playing = true;
    // The callback captures its own copy of the pointer, not the loop's reference into the list,
    // so it does not depend on the list staying as it is.
    timer_start(REOPEN_DELAY, [this, booster] { booster_open(booster); });
    break;
  }
}
