/*
 * Turns a run into the JSON object of the run file and back. `run_file_object` writes the fields,
 * and `run_file_read` fills an existing PlayerRun through a DictReader, putting defaults where
 * entries are missing or mistyped. The reader remembers type errors, which `PlayerRun::game_load`
 * asks about afterwards to decide whether the old file is set aside before the next save. A field
 * added on one side needs its counterpart under the same key on the other.
 */
#include "rules/run/run_file.h"

#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/dict_reader.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"

namespace {

// Used on both sides: written when the run has no cat, and looked up when the saved cat is unknown
// to the registry.
const char* const kFallbackCat = "orange";

engine::Json card_list_to_json(const CardList& cards) {
  engine::Json list = engine::Json::array();
  for (const auto& card : cards) list.push_back(CardData::to_dict(*card));
  return list;
}

engine::Json hat_list_to_json(const HatList& hats) {
  engine::Json list = engine::Json::array();
  for (const auto& hat : hats) list.push_back(HatData::to_dict(*hat));
  return list;
}

// A list that holds anything but objects reads as empty; entries the registry lacks drop out.
CardList card_list_read(DictReader& reader, const std::string& key) {
  CardList cards;
  for (const auto& entry : reader.get_array(key, JsonType::OBJECT)) {
    // `from_dict` gives null for an entry it cannot resolve; skipping it here keeps null pointers
    // out of the deck, whose users dereference each card untested.
    if (CardDataPtr card = CardData::from_dict(entry)) cards.push_back(std::move(card));
  }
  return cards;
}

HatList hat_list_read(DictReader& reader, const std::string& key) {
  HatList hats;
  for (const auto& entry : reader.get_array(key, JsonType::OBJECT)) {
    if (HatDataPtr hat = HatData::from_dict(entry)) hats.push_back(std::move(hat));
  }
  return hats;
}

std::vector<std::string> string_list_read(DictReader& reader, const std::string& key) {
  std::vector<std::string> list;
  for (const auto& entry : reader.get_array(key, JsonType::STRING)) {
    // Asking the reader for STRING entries is what makes this conversion valid.
    list.push_back(entry.get<std::string>());
  }
  return list;
}

// Unknown room numbers resume in the hat room, as an absent one does.
GameRoom room_from_number(std::int64_t number) {
  // Switching on the saved number, instead of casting it to GameRoom, keeps values outside the
  // enum out of the run: 2 gives SHOP, 7 gives HAT_SELECT.
  switch (number) {
    case static_cast<int>(GameRoom::MATCH):
      return GameRoom::MATCH;
    case static_cast<int>(GameRoom::SHOP):
      return GameRoom::SHOP;
    case static_cast<int>(GameRoom::MATCH_GAME_WON):
      return GameRoom::MATCH_GAME_WON;
    default:
      return GameRoom::HAT_SELECT;
  }
}

// A number outside the field's range reads as the default and counts as a wrong-typed entry.
int int_read(const DictReader& reader, const std::string& key) {
  // The range check comes before the cast, so a large 64-bit number cannot wrap into a plausible
  // int.
  return static_cast<int>(
      reader.get_int_in(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A count the round cannot be played without: absent, mistyped or not positive, the cat's.
int count_read(const DictReader& reader, const std::string& key, int cat_value) {
  // With a cat value of 2, a saved 3 stays 3, while 0 or -1 gives 2.
  const int count = int_read(reader, key);
  return count > 0 ? count : cat_value;
}

}  // namespace

engine::Json run_file_object(const PlayerRun& run) {
  engine::Json file = engine::Json::object();
  file["save_version"] = PlayerRun::SAVE_VERSION;
  // Seed and state are both kept: the seed alone would restart the generator's sequence, not
  // resume it where the run stood.
  file["rng_seed"] = run.rng.get_seed();
  file["rng_state"] = run.rng.get_state();
  file["cat"] = run.cat ? run.cat->key : std::string(kFallbackCat);
  file["difficulty"] = run.difficulty;
  file["flips_per_turn"] = run.flips_per_turn;
  file["cards_per_match"] = run.cards_per_match;
  file["type_unlocks"] = run.type_unlocks;
  file["card_unlocks"] = run.card_unlocks;
  file["hat_unlocks"] = run.hat_unlocks;
  file["level"] = run.level;
  file["turns"] = run.turns;
  file["deck"] = card_list_to_json(run.deck);
  file["hats"] = hat_list_to_json(run.hats);
  file["cat_snacks"] = run.cat_snacks;
  file["shop_turn_increase"] = run.shop_turn_increase;
  file["shop_cards_remove"] = run.shop_cards_remove;
  file["room"] = static_cast<int>(run.room);
  // Anything but an object is written as an empty object, the shape `run_file_read` asks for.
  file["room_data"] = run.room_data.is_object() ? run.room_data : engine::Json::object();
  file["run_stats"] = RunStats::to_dict(run.run_stats);
  // The three goal entries are written only when they hold something; their absence reads back as
  // no goal, no cost and no cards.
  if (run.hat_goal) file["hat_goal"] = HatData::to_dict(*run.hat_goal);
  if (run.hat_cost != 0) file["hat_cost"] = run.hat_cost;
  if (!run.hat_goal_cards.empty()) file["hat_goal_cards"] = card_list_to_json(run.hat_goal_cards);
  return file;
}

// Overwrites the run field by field and leaves `loaded` to the caller. The cat has to be read
// before the counts, which fall back on its values.
void run_file_read(PlayerRun& run, DictReader& reader) {
  // The seed first: setting it resets the state.
  run.rng.set_seed(static_cast<std::uint64_t>(reader.get_int("rng_seed")));
  run.rng.set_state(static_cast<std::uint64_t>(reader.get_int("rng_state")));

  const std::string cat_key = reader.get_string("cat");
  run.cat = game_data().cat_defs.get(cat_key);
  if (!run.cat) {
    engine::log_error("[run] fail to load cat " + cat_key);
    // This lookup can fail too, leaving `run.cat` null; the code below therefore takes its values
    // from a default CatData in that case.
    run.cat = game_data().cat_defs.get(kFallbackCat);
  }

  run.difficulty = int_read(reader, "difficulty");
  static const CatData default_cat;
  const CatData& cat = run.cat ? *run.cat : default_cat;
  run.flips_per_turn = count_read(reader, "flips_per_turn", cat.flips_per_turn);
  run.cards_per_match = count_read(reader, "cards_per_match", cat.cards_per_match);
  run.type_unlocks = string_list_read(reader, "type_unlocks");
  run.card_unlocks = string_list_read(reader, "card_unlocks");
  run.hat_unlocks = string_list_read(reader, "hat_unlocks");
  run.level = int_read(reader, "level");
  run.turns = count_read(reader, "turns", cat.turns);
  run.deck = card_list_read(reader, "deck");
  run.hats = hat_list_read(reader, "hats");
  // Money is read without the int range that `int_read` applies to the plain counters.
  run.cat_snacks = reader.get_int("cat_snacks");
  run.shop_turn_increase = int_read(reader, "shop_turn_increase");
  run.shop_cards_remove = int_read(reader, "shop_cards_remove");
  run.room = room_from_number(reader.get_int("room"));
  run.room_data = reader.get_dict("room_data", JsonType::STRING, JsonType::ANY);
  run.run_stats = RunStats::from_reader(reader.get_dict_reader("run_stats"));

  // Cleared first because the PlayerRun may still hold the goal of an earlier run, which a file
  // without this entry would otherwise leave in place.
  run.hat_goal = nullptr;
  if (reader.has("hat_goal")) {
    run.hat_goal = HatData::from_dict(reader.get_dict("hat_goal", JsonType::STRING));
  }
  run.hat_cost = reader.get_int("hat_cost");
  run.hat_goal_cards = card_list_read(reader, "hat_goal_cards");
}
