// PlayerProfile: loading and saving the profile file.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/dict_reader.h"
#include "rules/core/damaged_file.h"
#include "rules/core/player_file_read.h"
#include "rules/profile/player_profile.h"

namespace {

// The entry `key` of the file as the reader handed it out; its key joins `refused` when the
// file holds it but the reader refused it (handing out an empty container of its own).
const engine::Json& noted(const DictReader& reader, const std::string& key,
                          const engine::Json& read, std::vector<std::string>& refused) {
  const auto found = reader.root().find(key);
  if (found != reader.root().end() && &*found != &read) refused.push_back(key);
  return read;
}

// A map of the file whose values are all of one JSON type; anything else reads as empty.
template <class V>
OrderedMap<V> map_read(DictReader& reader, const std::string& key, JsonType value_type,
                       std::vector<std::string>& refused) {
  OrderedMap<V> map;
  const engine::Json& read = reader.get_dict(key, JsonType::STRING, value_type);
  for (const auto& [entry_key, value] : noted(reader, key, read, refused).items()) {
    if constexpr (std::is_same_v<V, bool>) {
      map[entry_key] = value.template get<bool>();
    } else {
      map[entry_key] =
          static_cast<V>(std::clamp<std::int64_t>(json_number_to_int(value), INT32_MIN, INT32_MAX));
    }
  }
  return map;
}

template <class V>
engine::Json map_object(const OrderedMap<V>& map) {
  engine::Json object = engine::Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

}  // namespace

void PlayerProfile::profile_load() {
  if (engine::path_exists(profile_path_)) {
    std::string error;
    PlayerFileFailure failure = PlayerFileFailure::NONE;
    auto root = player_file_object_read(profile_path_, error, &failure);
    if (!root) {
      engine::log_error("[profile] fail to open profile file: " + error);
      // Set aside, the file is no longer there and the profile goes on as a new one. When it
      // could not be moved, the game still goes on as a new profile but writes nothing over it.
      // A file that could not even be read may be whole: it stays, and is not written over.
      if (failure == PlayerFileFailure::UNREADABLE) {
        save_blocked_ = true;
      } else {
        damaged_file_keep();
      }
    } else {
      const std::vector<std::string> refused = file_read(*root);
      if (!refused.empty() || player_file_is_newer(*root, SAVE_VERSION)) {
        partly_read_file_keep(refused);
      }
      defaults_ensure();
      backup_copy();
    }
  }
  locked_lists_derive();
  achievements_send();
  // Written at every start, which creates the file on the first.
  queue_save();
}

void PlayerProfile::damaged_file_keep() {
  std::string error;
  const auto moved = damaged_file_set_aside(profile_path_, date_today(), &error);
  if (!moved) {
    save_blocked_ = true;
    engine::log_error("[profile] cannot set the damaged profile file aside: " + error);
    return;
  }
  engine::log_warning("[profile] damaged profile file set aside as " + *moved);
}

void PlayerProfile::partly_read_file_keep(const std::vector<std::string>& refused) {
  std::string why = "it was written by a later version of the game";
  if (!refused.empty()) {
    why = "these entries hold a value of the wrong type and start empty:";
    for (const std::string& key : refused) why += " " + key;
  }
  std::string error;
  const auto copy = damaged_file_copy_aside(profile_path_, date_today(), &error);
  if (!copy) {
    // Better no save than the only copy of what was dropped written over.
    save_blocked_ = true;
    engine::log_error("[profile] cannot keep a copy of the profile file (" + why + "): " + error);
    return;
  }
  engine::log_warning("[profile] profile file kept as " + *copy + ": " + why);
}

void PlayerProfile::queue_save() {
  if (saving_) return;
  saving_ = true;
  services_.tree->call_deferred(this, [this] { save(); });
}

void PlayerProfile::save() {
  saving_ = false;
  if (save_blocked_) {
    engine::log_error("[profile] fail to save profile file: " + profile_path_ +
                      " could not be read or set aside and is kept as it is");
    return;
  }
  if (!engine::json_write_file(profile_path_, file_object())) {
    engine::log_error("[profile] fail to save profile file: " + profile_path_ +
                      " cannot be written");
  }
}

std::vector<std::string> PlayerProfile::file_read(const engine::Json& root) {
  DictReader reader(root);
  std::vector<std::string> refused;
  cat_unlocks = map_read<int>(reader, "cat_unlocks", JsonType::INTEGER, refused);
  type_unlocks = map_read<bool>(reader, "type_unlocks", JsonType::BOOL, refused);
  condition_unlocks = map_read<bool>(reader, "condition_unlocks", JsonType::BOOL, refused);
  discovery = map_read<int>(reader, "discovery", JsonType::INTEGER, refused);
  achievements = map_read<bool>(reader, "achievements", JsonType::BOOL, refused);
  notifications.clear();
  const engine::Json& keys = reader.get_array("notifications", JsonType::STRING);
  for (const engine::Json& key : noted(reader, "notifications", keys, refused)) {
    notifications.push_back(key.get<std::string>());
  }
  const engine::Json& buckets = reader.get_dict("stats", JsonType::STRING, JsonType::OBJECT);
  stats.buckets_set(noted(reader, "stats", buckets, refused));
  return refused;
}

engine::Json PlayerProfile::file_object() const {
  engine::Json root = engine::Json::object();
  root["save_version"] = SAVE_VERSION;
  root["cat_unlocks"] = map_object(cat_unlocks);
  root["type_unlocks"] = map_object(type_unlocks);
  root["condition_unlocks"] = map_object(condition_unlocks);
  root["discovery"] = map_object(discovery);
  root["achievements"] = map_object(achievements);
  root["notifications"] = notifications;
  root["stats"] = stats.buckets();
  return root;
}
