/*
 * Looks up entries of a JSON object by key, checks their type, and returns either the entry or a
 * fallback. The plain getters go through find_typed, which tells a missing entry (no error) from a
 * mistyped one (error noted); the container getters make the same split in a local `refuse`. Saved
 * cards and hats are built on get_array. A nested reader shares its parent's map and error flag,
 * so a mismatch found deep down also shows at the top.
 */
#include "rules/content/dict_reader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"

namespace {

using engine::Json;

bool value_has_type(const Json& value, JsonType type) {
  switch (type) {
    case JsonType::ANY:
      return true;
    case JsonType::STRING:
      return value.is_string();
    case JsonType::NUMBER:
    case JsonType::INTEGER:
      // Reals pass as INTEGER too: 3.7 is accepted here and becomes 3 later, in
      // convert_to_integer.
      return value.is_number();
    case JsonType::BOOL:
      return value.is_boolean();
    case JsonType::OBJECT:
      return value.is_object();
    case JsonType::ARRAY:
      return value.is_array();
  }
  return false;
}

// Reals become integers; integers, signed or not, stay exactly as they are.
void convert_to_integer(Json& value) {
  if (value.is_number_float()) value = json_number_to_int(value);
}

}  // namespace

std::int64_t json_number_to_int(const Json& number) {
  // is_number_integer also holds for unsigned numbers, so they are taken first; 2^64 - 1 comes out
  // as -1.
  if (number.is_number_unsigned()) {
    return static_cast<std::int64_t>(number.get<std::uint64_t>());
  }
  if (number.is_number_integer()) return number.get<std::int64_t>();
  const double real = number.get<double>();
  // Casting NaN or an out-of-range real to an integer is undefined in C++, so these cases return
  // before the cast.
  if (std::isnan(real)) return 0;
  // 2^63 is the first real above the signed range; -2^63 itself is in range.
  constexpr double kTwoPow63 = 9223372036854775808.0;
  if (real >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
  if (real < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
  // Cut toward zero, not rounded down: -2.7 gives -2.
  return static_cast<std::int64_t>(std::trunc(real));
}

DictReader::DictReader() : DictReader(Json::object()) {}

// root_ points into the copy held by owner_, which works because owner_ is declared, and so
// initialised, first. Copies of a reader share that one map.
DictReader::DictReader(Json root)
    : owner_(std::make_shared<Json>(root.is_object() ? std::move(root) : Json::object())),
      root_(owner_.get()),
      type_error_(std::make_shared<bool>(false)),
      refused_map_(std::make_shared<Json>(Json::object())),
      refused_list_(std::make_shared<Json>(Json::array())) {}

// The map and the flag are shared, but each nested reader gets refused containers of its own.
DictReader::DictReader(std::shared_ptr<Json> owner, Json* root, std::shared_ptr<bool> type_error)
    : owner_(std::move(owner)),
      root_(root),
      type_error_(std::move(type_error)),
      refused_map_(std::make_shared<Json>(Json::object())),
      refused_list_(std::make_shared<Json>(Json::array())) {}

const Json& DictReader::root() const {
  return *root_;
}

DictReader DictReader::over(Json& map) {
  // The empty reader returned here has no tie to `map`, and its error flag is not set.
  if (!map.is_object()) return DictReader();
  return DictReader(nullptr, &map, std::make_shared<bool>(false));
}

std::optional<DictReader> DictReader::from_json(const std::string& path) {
  std::optional<Json> parsed = engine::json_read_file(path);
  // Stricter than the constructor: a file with an array at the top gives no reader, not an empty
  // one.
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return DictReader(std::move(*parsed));
}

const Json* DictReader::find(const std::string& key) const {
  const auto found = root_->find(key);
  return found == root_->end() ? nullptr : &*found;
}

Json* DictReader::find(const std::string& key) {
  const auto found = root_->find(key);
  return found == root_->end() ? nullptr : &*found;
}

bool DictReader::has(const std::string& key) const {
  return find(key) != nullptr;
}

const Json* DictReader::find_typed(const std::string& key, bool (*accepts)(const Json&)) const {
  const Json* value = find(key);
  if (value && !accepts(*value)) {
    note_type_error();
    return nullptr;
  }
  return value;
}

std::string DictReader::get_string(const std::string& key, const std::string& fallback) const {
  const Json* value = find_typed(key, [](const Json& v) { return v.is_string(); });
  return value ? value->get<std::string>() : fallback;
}

double DictReader::get_float(const std::string& key, double fallback) const {
  const Json* value = find_typed(key, [](const Json& v) { return v.is_number(); });
  return value ? value->get<double>() : fallback;
}

std::int64_t DictReader::get_int(const std::string& key, std::int64_t fallback) const {
  const Json* value = find_typed(key, [](const Json& v) { return v.is_number(); });
  return value ? json_number_to_int(*value) : fallback;
}

std::int64_t DictReader::get_int_in(const std::string& key, std::int64_t min, std::int64_t max,
                                    std::int64_t fallback) const {
  const Json* value = find_typed(key, [](const Json& v) { return v.is_number(); });
  if (!value) return fallback;
  // An unsigned value above the signed range would come back as a negative number.
  constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const bool above_signed = value->is_number_unsigned() && value->get<std::uint64_t>() > kSignedMax;
  const std::int64_t number = json_number_to_int(*value);
  // With a range of 0 to 255, 300 is refused, while 255.9 is cut first and passes as 255. The
  // fallback itself is not checked against the range.
  if (above_signed || number < min || number > max) {
    note_type_error();
    return fallback;
  }
  return number;
}

bool DictReader::get_bool(const std::string& key, bool fallback) const {
  const Json* value = find_typed(key, [](const Json& v) { return v.is_boolean(); });
  return value ? value->get<bool>() : fallback;
}

Json& DictReader::get_dict(const std::string& key, JsonType key_type, JsonType value_type) {
  Json* value = find(key);
  // One refused map serves every refusal, so it is emptied each time: nothing a caller wrote into
  // it earlier reaches the next one.
  const auto refuse = [&]() -> Json& {
    if (value) note_type_error();
    *refused_map_ = Json::object();
    return *refused_map_;
  };
  if (!value || !value->is_object()) return refuse();
  const bool string_keys = key_type == JsonType::ANY || key_type == JsonType::STRING;
  if (!string_keys && !value->empty()) return refuse();
  for (const auto& element : value->items()) {
    if (!value_has_type(element.value(), value_type)) return refuse();
  }
  // Converting only after every element has passed leaves a refused map unchanged. The change is
  // made in the read map itself, so later reads see the integers too.
  if (value_type == JsonType::INTEGER) {
    for (auto& element : value->items()) convert_to_integer(element.value());
  }
  return *value;
}

Json& DictReader::get_array(const std::string& key, JsonType value_type) {
  Json* value = find(key);
  const auto refuse = [&]() -> Json& {
    if (value) note_type_error();
    *refused_list_ = Json::array();
    return *refused_list_;
  };
  if (!value || !value->is_array()) return refuse();
  for (const Json& element : *value) {
    if (!value_has_type(element, value_type)) return refuse();
  }
  // As in get_dict, conversion waits until the whole array is accepted.
  if (value_type == JsonType::INTEGER) {
    for (Json& element : *value) convert_to_integer(element);
  }
  return *value;
}

DictReader DictReader::get_dict_reader(const std::string& key) {
  Json* value = find(key);
  // Passing owner_ on keeps an owned map alive even when the parent reader ends first.
  if (value && value->is_object()) return DictReader(owner_, value, type_error_);
  if (value) note_type_error();
  DictReader empty;
  // Without the shared flag, had_type_error() on the returned reader would be false right after
  // the mismatch noted above.
  empty.type_error_ = type_error_;
  return empty;
}

CardList DictReader::get_card_data_list(const std::string& key) {
  CardList cards;
  for (const Json& dict : get_array(key, JsonType::OBJECT)) {
    // A null card is dropped without noting an error here, so the list can be shorter than the
    // saved array.
    if (CardDataPtr card = CardData::from_dict(dict)) cards.push_back(std::move(card));
  }
  return cards;
}

std::vector<std::shared_ptr<HatData>> DictReader::get_hat_data_list(const std::string& key) {
  std::vector<std::shared_ptr<HatData>> hats;
  for (const Json& dict : get_array(key, JsonType::OBJECT)) {
    // Null hats are left out as well, so positions in the result need not match those in the
    // array.
    if (auto hat = HatData::from_dict(dict)) hats.push_back(std::move(hat));
  }
  return hats;
}
