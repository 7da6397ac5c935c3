// DictReader: the one way the game reads what it saved.
//
// A reader wraps a JSON object (a whole file, or a part of one) and offers getters that each
// check the type of one entry and fall back to a default when the entry is missing or of
// another type, so a damaged or older file still loads. Integers are read exactly: a saved
// generator state above 2^53 comes back unchanged. Reals asked for as integers are cut toward
// zero; reals beyond the 64-bit range give the nearest 64-bit bound.
//
// A reader also remembers whether any getter fell back because an entry had the wrong type
// (a missing entry is not counted: writers leave out entries that hold their default). The
// flag is shared with the readers made by get_dict_reader; nothing in play depends on it.
//
// The maps and lists that getters hand out, and the readers made by get_dict_reader, point
// into the read map: they stay valid while no key is added to or removed from the map that
// holds them (JSON objects keep their entries in insertion order, in one block).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"
#include "rules/content/card_list.h"

class HatData;

// The kind of value that get_dict and get_array accept for every element.
enum class JsonType {
  ANY,      // any value
  STRING,   // a string
  NUMBER,   // a number, integer or real
  INTEGER,  // a number; reals are converted to integers in place
  BOOL,     // true or false
  OBJECT,   // an object
  ARRAY,    // an array
};

class DictReader {
 public:
  // A reader over an empty map.
  DictReader();
  // A reader over its own copy of `root`; anything but an object reads as an empty object.
  explicit DictReader(engine::Json root);

  // A reader over a map that the caller owns and keeps alive for as long as the reader (and
  // the references its getters hand out) are used. Conversions happen in that map.
  static DictReader over(engine::Json& map);

  // A reader over the JSON object in the file at `path`; none when the file is missing,
  // unreadable, does not parse, or holds anything but an object at the top.
  static std::optional<DictReader> from_json(const std::string& path);

  // Plain entries: the entry when it has the asked type, else `fallback`.
  std::string get_string(const std::string& key, const std::string& fallback = "") const;
  double get_float(const std::string& key, double fallback = 0.0) const;
  std::int64_t get_int(const std::string& key, std::int64_t fallback = 0) const;
  bool get_bool(const std::string& key, bool fallback = false) const;
  // An integer entry that must lie in [min, max] (the range of the field it goes into): one
  // outside it is refused as an entry of the wrong type is, instead of wrapping round.
  std::int64_t get_int_in(const std::string& key, std::int64_t min, std::int64_t max,
                          std::int64_t fallback = 0) const;

  // Containers: the entry itself (a reference into this reader's map, valid while the reader
  // lives), when every key is of `key_type` and every element of `value_type`; else an empty
  // container. One wrong key or element refuses the whole container. JSON keys are strings,
  // so a `key_type` other than STRING or ANY refuses every map that is not empty.
  engine::Json& get_dict(const std::string& key, JsonType key_type = JsonType::STRING,
                         JsonType value_type = JsonType::ANY);
  engine::Json& get_array(const std::string& key, JsonType value_type = JsonType::ANY);

  // A reader over the object at `key` (sharing this reader's map), or over an empty map
  // when the entry is missing or not an object.
  DictReader get_dict_reader(const std::string& key);

  // The array at `key` read as saved cards or hats (CardData::from_dict, HatData::from_dict),
  // in its order, leaving out those whose key is no longer a definition. An array that holds
  // anything but objects reads as empty.
  CardList get_card_data_list(const std::string& key);
  std::vector<std::shared_ptr<HatData>> get_hat_data_list(const std::string& key);

  // Whether the key is present, whatever its value.
  bool has(const std::string& key) const;

  // The map that this reader reads.
  const engine::Json& root() const;

  // True once any getter of this reader (or of a reader made from it) fell back because an
  // entry had the wrong type.
  bool had_type_error() const { return *type_error_; }

 private:
  DictReader(std::shared_ptr<engine::Json> owner, engine::Json* root,
             std::shared_ptr<bool> type_error);

  // The entry at `key`, or nullptr when missing.
  const engine::Json* find(const std::string& key) const;
  engine::Json* find(const std::string& key);
  // The entry at `key` when `accepts` it; nullptr when missing or refused (noted as an error).
  const engine::Json* find_typed(const std::string& key,
                                 bool (*accepts)(const engine::Json&)) const;
  void note_type_error() const { *type_error_ = true; }

  std::shared_ptr<engine::Json> owner_;  // keeps an owned map alive; null over a borrowed one
  engine::Json* root_ = nullptr;         // always an object
  std::shared_ptr<bool> type_error_;
  // Handed out when a map or a list is refused. Owned apart, so that copies of a reader
  // and the references they handed out stay valid.
  std::shared_ptr<engine::Json> refused_map_;
  std::shared_ptr<engine::Json> refused_list_;
};

// A JSON number as a 64-bit integer: integers exactly (an unsigned value above the signed
// range keeps its 64 bits), reals cut toward zero and held to the 64-bit range; NaN gives 0.
std::int64_t json_number_to_int(const engine::Json& number);
