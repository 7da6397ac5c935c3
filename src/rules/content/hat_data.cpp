/*
 * Makes hats from registry definitions and converts them to and from saved dictionaries. Both
 * makers ask the registry for an instance by key; from_dict then lays the saved run state over
 * what the definition gave. to_dict writes the optional fields only when they hold something, and
 * from_dict sets such a field only when its entry is there, so the two have to change together.
 */
#include "rules/content/hat_data.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/content/game_data.h"

namespace {

std::vector<std::string> strings_of(const engine::Json& list) {
  std::vector<std::string> result;
  for (const auto& entry : list) result.push_back(entry.get<std::string>());
  return result;
}

engine::Json json_of(const std::vector<std::string>& list) {
  engine::Json result = engine::Json::array();
  for (const auto& entry : list) result.push_back(entry);
  return result;
}

}  // namespace

HatData::~HatData() = default;

std::shared_ptr<HatData> HatData::from_key(const std::string& new_key) {
  std::shared_ptr<HatData> hat = game_data().hat_defs.create(new_key);
  if (!hat) {
    engine::log_error("[hat_data] " + new_key + " not found");
    return nullptr;
  }
  return hat;
}

std::shared_ptr<HatData> HatData::from_dict(const engine::Json& dict) {
  DictReader reader(dict);
  const std::string key = reader.get_string("key");
  // Testing the key here instead of calling from_key keeps a retired definition quiet: no error
  // line, just no hat.
  if (key.empty() || !game_data().hat_defs.has(key)) return nullptr;
  std::shared_ptr<HatData> hat = game_data().hat_defs.create(key);
  if (!hat) return nullptr;
  hat->price = reader.get_int("price");
  // Without the entry, the field keeps the value the new instance started with.
  if (reader.has("counter")) hat->counter = reader.get_int("counter");
  if (reader.has("money_stored")) hat->money_stored = reader.get_int("money_stored");
  if (reader.has("card_keys_stored")) {
    hat->card_keys_stored = strings_of(reader.get_array("card_keys_stored", JsonType::STRING));
  }
  if (reader.has("card_bundle_keys")) {
    hat->card_bundle_keys = strings_of(reader.get_array("card_bundle_keys", JsonType::STRING));
  }
  return hat;
}

engine::Json HatData::to_dict(const HatData& hat_data) {
  engine::Json dict = engine::Json::object();
  dict["key"] = hat_data.key;
  dict["price"] = hat_data.price;
  // A counter of 3 is written; a counter of 0 gives no entry.
  if (hat_data.counter > 0) dict["counter"] = hat_data.counter;
  if (hat_data.money_stored > 0) dict["money_stored"] = hat_data.money_stored;
  if (!hat_data.card_keys_stored.empty()) {
    dict["card_keys_stored"] = json_of(hat_data.card_keys_stored);
  }
  if (!hat_data.card_bundle_keys.empty()) {
    dict["card_bundle_keys"] = json_of(hat_data.card_bundle_keys);
  }
  return dict;
}
