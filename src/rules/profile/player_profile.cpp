/*
 * Builds a profile with first-start values, returns one to that state, and records its statistics.
 * The statistic writers change memory through ProfileStats and then call queue_save(), so several
 * calls in a frame share one write of the file. The readers go straight to ProfileStats and queue
 * nothing. The argument order flips on the way: this class takes the statistic first, ProfileStats
 * the bucket.
 */
#include "rules/profile/player_profile.h"

#include <utility>

#include "engine/io/json.h"
#include "rules/content/content_services.h"
#include "rules/core/damaged_file.h"
#include "rules/platform/platform.h"
#include "rules/profile/content_profile_link.h"

const std::vector<std::string>& PlayerProfile::type_unlocks_default() {
  static const std::vector<std::string> types{"t_fruit",   "t_food",    "t_produce",  "t_animal",
                                              "t_finance", "t_trinket", "t_clothing", "t_shiny"};
  return types;
}

// services_ is declared before the paths, so they can read it; its platform must already be set.
// The link is made before the install that points to it and destroyed after it.
PlayerProfile::PlayerProfile(const PlayerProfileServices& services)
    : services_(services),
      profile_path_(services_.platform->profile_dir() + "profile.json"),
      backup_dir_path_(services_.platform->profile_dir() + "profile_backups/"),
      content_profile_link_(std::make_unique<ContentProfileLink>(*this)),
      content_profile_install_(
          std::make_unique<ContentServiceInstall<ContentProfile>>(content_profile_link_.get())) {
  first_start_values();
}

// Defined here, where ContentProfileLink is a complete type, as unique_ptr needs to delete it.
PlayerProfile::~PlayerProfile() = default;

std::string PlayerProfile::date_today() const {
  return services_.date_today ? services_.date_today() : damaged_file_date_today();
}

void PlayerProfile::first_start_values() {
  cat_unlocks.clear();
  type_unlocks.clear();
  condition_unlocks.clear();
  discovery.clear();
  achievements.clear();
  notifications.clear();
  stats.clear();
  defaults_ensure();
}

// A loaded "orange" keeps its difficulty, while a default type stored as false becomes true again.
// Keys already present hold their place in the order; missing ones are appended.
void PlayerProfile::defaults_ensure() {
  if (!cat_unlocks.contains("orange")) cat_unlocks["orange"] = 0;
  for (const std::string& type : type_unlocks_default()) type_unlocks[type] = true;
}

void PlayerProfile::profile_reset() {
  first_start_values();
  locked_lists_derive();
  achievements_send();
  queue_save();
}

// --- Statistics ---

void PlayerProfile::stat_add(const std::string& stat_key, const std::string& cat_key,
                             std::int64_t value) {
  // `cat_key` must not be "TOTAL" here: adding 3 would then raise the total by 6.
  stats.add(ProfileStats::TOTAL, stat_key, value);
  stats.add(cat_key, stat_key, value);
  queue_save();
}

void PlayerProfile::stat_max(const std::string& stat_key, const std::string& cat_key,
                             std::int64_t value) {
  // The total keeps the best of any cat, not a sum: 7 for one cat and 5 for another leave 7.
  stats.max(ProfileStats::TOTAL, stat_key, value);
  stats.max(cat_key, stat_key, value);
  queue_save();
}

void PlayerProfile::stat_dict_add(const std::string& stat_key, const std::string& dict_key,
                                  const std::string& cat_key, std::int64_t value) {
  stats.dict_add(ProfileStats::TOTAL, stat_key, dict_key, value);
  stats.dict_add(cat_key, stat_key, dict_key, value);
  queue_save();
}

void PlayerProfile::stat_set(const std::string& stat_key, const std::string& cat_key,
                             const engine::Json& value) {
  stats.set(cat_key, stat_key, value);
  queue_save();
}

engine::Json PlayerProfile::stat_get(const std::string& stat_key,
                                     const std::string& cat_key) const {
  return stats.get(cat_key, stat_key, engine::Json());
}

engine::Json PlayerProfile::stat_get(const std::string& stat_key, const std::string& cat_key,
                                     const engine::Json& fallback) const {
  return stats.get(cat_key, stat_key, fallback);
}

std::int64_t PlayerProfile::stat_get_int(const std::string& stat_key, const std::string& cat_key,
                                         std::int64_t fallback) const {
  return stats.get_int(cat_key, stat_key, fallback);
}
