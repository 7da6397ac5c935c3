// PlayerProfile: the dated backup copies of the profile file, at most one a calendar day.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "rules/profile/player_profile.h"

namespace {

// The copies kept besides today's.
constexpr std::size_t kEarlierBackupsKept = 5;

bool backup_name(const std::string& name) {
  return name.starts_with("profile-") && name.ends_with(".json");
}

}  // namespace

void PlayerProfile::backup_copy() {
  // A folder that cannot be made or opened means no backup, without a message.
  std::error_code ignored;
  std::filesystem::create_directories(backup_dir_path_, ignored);
  const auto listing = engine::dir_list(backup_dir_path_);
  if (!listing) return;

  const std::string today_name = "profile-" + date_today() + ".json";
  if (engine::path_exists(backup_dir_path_ + today_name)) return;

  // Names hold the date, so name order is date order.
  std::vector<std::string> backups;
  for (const std::string& name : listing->files) {
    if (backup_name(name)) backups.push_back(name);
  }
  for (std::size_t i = 0; i + kEarlierBackupsKept < backups.size(); ++i) {
    engine::log_info("[profile] delete old backup " + backups[i]);
    engine::file_remove(backup_dir_path_ + backups[i]);
  }

  engine::log_info("[profile] create new backup");
  // Called before this start's first save, so the file on disk is still the one just read.
  const auto content = engine::file_read_all(profile_path_);
  if (!content || !engine::file_write_atomic(backup_dir_path_ + today_name, *content)) {
    engine::log_error("[profile] cannot create backup: " + backup_dir_path_ + today_name +
                      " could not be written");
  }
}
