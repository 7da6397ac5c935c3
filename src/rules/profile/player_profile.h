// PlayerProfile: what lasts from run to run, and its file "profiles/<id>/profile.json".
//
// The profile knows which cats are unlocked and up to which difficulty, which card types and
// which condition-locked cards and hats are unlocked, which cards, paints and hats were
// discovered and in how many won runs each was held, the achievement flags sent to the Steam
// client, the unlocks not yet shown to the player, and the statistics ("TOTAL" and one bucket
// per cat). It loads once at start-up (keeping a dated backup copy a day), changes in memory
// as the rooms, screens and definitions call it, and writes itself through `queue_save`: one
// save at the end of the frame of any change.
//
// Its definition is split by concern: rules/profile/profile_file.cpp (load and save),
// profile_backups.cpp, profile_statistics.cpp, profile_unlocks.cpp, profile_discovery.cpp,
// profile_notifications.cpp and profile_achievements.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/json_fwd.h"
#include "rules/profile/ordered_map.h"
#include "rules/profile/profile_statistics.h"

namespace engine {
class SceneTree;
}  // namespace engine
class CardData;
class ContentProfile;
class ContentProfileLink;
class HatData;
class MatchGame;
class Platform;
class Shop;
enum class UnlockEvent;
template <class Services>
class ContentServiceInstall;

// The codex's counts over a group of definitions.
struct CodexCount {
  int count = 0;       // definitions in the group
  int unlocked = 0;    // of those, the ones that pass the unlock check
  int discovered = 0;  // of the unlocked ones, those discovered
  bool operator==(const CodexCount&) const = default;
};

// What the profile reaches; the tree and the platform must outlive it.
struct PlayerProfileServices {
  engine::SceneTree* tree = nullptr;   // end-of-frame saves
  const Platform* platform = nullptr;  // the profile folder, and the Steam client's achievements
  // Today's local date as "YYYY-MM-DD" for the dated files (backups, a damaged file set
  // aside); empty: the system clock.
  std::function<std::string()> date_today;
};

class PlayerProfile : public engine::Object {
 public:
  static constexpr int SAVE_VERSION = 2;
  // The card types that are always unlocked.
  static const std::vector<std::string>& type_unlocks_default();

  // Sets the paths from the platform's profile folder; nothing is read until profile_load.
  explicit PlayerProfile(const PlayerProfileServices& services);
  ~PlayerProfile() override;

  // --- File (profile_file.cpp, profile_backups.cpp) ---
  // Loads the profile, keeps today's backup, derives the locked lists, re-sends the
  // achievements on Steam and queues a save. Runs once, at start-up. An unreadable file is
  // first set aside ("profile.json.damaged-<date>"), and the profile starts as a new one.
  void profile_load();
  // Schedules one `save` at the end of the current frame unless one is pending.
  void queue_save();
  // Writes the profile file now.
  void save();
  // Makes today's dated copy of the profile file, at most one a day, keeping five older ones.
  void backup_copy();
  const std::string& profile_path() const { return profile_path_; }
  const std::string& backup_dir_path() const { return backup_dir_path_; }
  bool saving() const { return saving_; }
  // Returns every field to its first start and saves; the backups stay.
  void profile_reset();

  // --- Statistics: every writer but stat_set writes "TOTAL" and then the cat's bucket ---
  void stat_add(const std::string& stat_key, const std::string& cat_key, std::int64_t value);
  void stat_max(const std::string& stat_key, const std::string& cat_key, std::int64_t value);
  void stat_dict_add(const std::string& stat_key, const std::string& dict_key,
                     const std::string& cat_key, std::int64_t value);
  // Writes the one bucket `cat_key` (which may be "TOTAL").
  void stat_set(const std::string& stat_key, const std::string& cat_key, const engine::Json& value);
  // The stored value, or `fallback` (null when not given) when the bucket or the statistic is
  // absent.
  engine::Json stat_get(const std::string& stat_key, const std::string& cat_key = "TOTAL") const;
  engine::Json stat_get(const std::string& stat_key, const std::string& cat_key,
                        const engine::Json& fallback) const;
  // The same read as an integer, for the many callers that want a number.
  std::int64_t stat_get_int(const std::string& stat_key, const std::string& cat_key = "TOTAL",
                            std::int64_t fallback = 0) const;

  // --- Unlocks (profile_unlocks.cpp) ---
  // Whether a card (a hat) is available to a new run; false for a key the registry lacks.
  bool card_unlock_check(const std::string& card_key) const;
  bool hat_unlock_check(const std::string& hat_key) const;
  // Whether a card type is unlocked.
  bool type_unlocked(const std::string& type_key) const;
  // The unlocked card types, in the profile's order (a new run takes this list).
  std::vector<std::string> type_unlock_keys() const;
  // Unlocks a card type and announces it; no save, no test whether it was unlocked already.
  void type_unlock(const std::string& type_key);
  // Records a definition's condition as met, discovers it, announces it and queues a save.
  void condition_unlock(const std::string& key);
  // Asks the waiting definitions, cards and then hats, each list from its last entry to its
  // first, whether `event` meets their condition; those that answer true are unlocked.
  void condition_unlock_event(UnlockEvent event, MatchGame* game = nullptr, Shop* shop = nullptr);
  // The definitions still waiting for their condition, in registry order.
  const std::vector<CardData*>& cards_locked() const { return cards_locked_; }
  const std::vector<HatData*>& hats_locked() const { return hats_locked_; }

  // --- Discovery and the codex (profile_discovery.cpp) ---
  // Marks a card, paint or hat key discovered; the last card of the wizard's deck unlocks it.
  void discovery_set(const std::string& key);
  bool discovered(const std::string& key) const { return discovery.contains(key); }
  // Counts one more won run that held the key.
  void discovery_win(const std::string& key);
  // The codex counts over the cards of a type (all cards for ""), the hats or the paints of a
  // rarity (all for -1).
  CodexCount card_count_type(const std::string& type_str = "") const;
  CodexCount hat_count_rarity(int rarity = -1) const;
  CodexCount paint_count_rarity(int rarity = -1) const;

  // --- Notifications (profile_notifications.cpp) ---
  // Appends an unlock that the player has not been shown yet.
  void notification_add(const std::string& key);

  // --- Achievements (profile_achievements.cpp) ---
  // On Steam, sets every flag that is true as achieved on the Steam client.
  void achievements_send() const;

  // --- What lasts between runs (the screens and the run read and change these) ---
  OrderedMap<int> cat_unlocks;             // cat key: the highest difficulty unlocked
  OrderedMap<bool> type_unlocks;           // card type: unlocked when true
  OrderedMap<bool> condition_unlocks;      // card or hat key: its condition was met
  OrderedMap<int> discovery;               // key: the count of won runs that held it (0: met)
  OrderedMap<bool> achievements;           // achievement flags, re-sent to the Steam client
  std::vector<std::string> notifications;  // "cat_" + cat key, card, hat or type keys
  ProfileStats stats;

 private:
  // --- File details ---
  // Replaces the fields by what the file holds; absent or mistyped keys give empty maps. The
  // keys that were there but refused, in file order of reading.
  std::vector<std::string> file_read(const engine::Json& root);
  // Keeps a copy of a file that loaded only in part (`refused` entries, or a later version)
  // before the first save drops what this game did not read.
  void partly_read_file_keep(const std::vector<std::string>& refused);
  engine::Json file_object() const;
  // Moves an unreadable profile file aside so that no save writes over it.
  void damaged_file_keep();
  // The first-start values of the fields that last.
  void first_start_values();
  // "orange" and the default card types, always present.
  void defaults_ensure();
  // Fills cards_locked and hats_locked from the registry.
  void locked_lists_derive();
  std::string date_today() const;

  PlayerProfileServices services_;
  std::string profile_path_;
  std::string backup_dir_path_;
  bool saving_ = false;
  // The unreadable file could not be moved aside: nothing may write over it.
  bool save_blocked_ = false;
  std::vector<CardData*> cards_locked_;
  std::vector<HatData*> hats_locked_;
  std::unique_ptr<ContentProfileLink> content_profile_link_;
  std::unique_ptr<ContentServiceInstall<ContentProfile>> content_profile_install_;
};
