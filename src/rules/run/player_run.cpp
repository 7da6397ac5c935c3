#include "rules/run/player_run.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/card_data.h"
#include "rules/content/dict_reader.h"
#include "rules/content/hat_data.h"
#include "rules/core/damaged_file.h"
#include "rules/core/player_file_read.h"
#include "rules/platform/platform.h"
#include "rules/run/content_run_link.h"
#include "rules/run/run_file.h"
#include "rules/run/run_profile.h"

PlayerRun::PlayerRun(const PlayerRunServices& services)
    : run_path(engine::user_data_path("profiles/" + services.platform->profile() + "/run.json")),
      services_(services),
      content_link_(std::make_unique<ContentRunLink>(*this)) {}

PlayerRun::~PlayerRun() = default;

void PlayerRun::profile_set(RunProfile* profile) {
  profile_ = profile;
}

RunProfile& PlayerRun::profile() const {
  return profile_ ? *profile_ : *services_.profile;
}

bool PlayerRun::run_file_exists() const {
  return engine::file_exists(run_path);
}

bool PlayerRun::game_load() {
  if (!run_file_exists()) return false;
  std::string error;
  std::optional<engine::Json> parsed = player_file_object_read(run_path, error);
  if (!parsed) {
    // The file stays as it is; the first save of a later run moves it aside, whatever this
    // session wrote there before.
    engine::log_error("[run] fail to open run file: " + error);
    run_file_checked_ = false;
    return false;
  }
  DictReader reader = DictReader::over(*parsed);
  run_file_read(*this, reader);
  run_begun();
  // The file on disk is this run's own.
  run_file_checked_ = true;
  // Entries of the wrong type were read as defaults: keep the file as it was before the
  // first save writes the defaults over it.
  // So is a file that a later game wrote: it may hold more than this game reads back.
  run_file_set_aside_pending_ =
      reader.had_type_error() || player_file_is_newer(reader.root(), SAVE_VERSION);
  loaded = true;
  return true;
}

void PlayerRun::game_delete() {
  if (run_file_exists()) engine::file_remove(run_path);
  run_file_checked_ = false;
  run_file_set_aside_pending_ = false;
}

void PlayerRun::queue_save() {
  if (saving) return;
  saving = true;
  services_.tree->call_deferred(this, [this] { save(); });
}

void PlayerRun::save() {
  saving = false;
  if (!loaded || lost_) return;
  if (!run_file_clear_for_writing()) return;
  errno = 0;
  if (!engine::json_write_file(run_path, run_file_object(*this))) {
    const int error = errno;
    engine::log_error("[run] fail to save run file: " +
                      std::string(error != 0 ? std::strerror(error) : run_path));
    return;
  }
  run_file_checked_ = true;
}

bool PlayerRun::run_file_clear_for_writing() {
  if (run_file_checked_ && !run_file_set_aside_pending_) return true;
  // A damaged file that is gone by now has nothing left to keep.
  bool damaged = false;
  if (run_file_exists()) {
    std::string error;
    PlayerFileFailure failure = PlayerFileFailure::NONE;
    damaged = run_file_set_aside_pending_ || !player_file_object_read(run_path, error, &failure);
    if (failure == PlayerFileFailure::UNREADABLE) {
      // What it holds is unknown and may be a whole run: neither moved nor written over.
      engine::log_error("[run] fail to save run file: " + error);
      return false;
    }
  }
  if (damaged) {
    std::string error;
    const std::optional<std::string> set_aside = damaged_file_set_aside(run_path, &error);
    if (!set_aside) {
      // Better no save than the only copy of the player's run written over.
      engine::log_error("[run] fail to save run file: the damaged run file cannot be set aside: " +
                        error);
      return false;
    }
    engine::log_error("[run] damaged run file set aside as " + *set_aside);
  }
  run_file_set_aside_pending_ = false;
  run_file_checked_ = true;
  return true;
}

void PlayerRun::run_begun() {
  lost_ = false;
  // What is on disk belongs to an earlier run, or to no run this session can vouch for: the
  // first save looks at it before writing over it.
  run_file_checked_ = false;
}
