/*
 * Loads the settings file, applies it and writes it back. The constructor drives start-up:
 * file_load hands a readable object to file_apply, which fills the fields and passes them on to
 * the window, buses, frame cap and timings. Saves requested through queue_save end in one deferred
 * save, which writes what to_json builds from the fields; process_frame requests one once the
 * window has come to rest. When save_blocked_ is set, save logs an error and leaves the file
 * alone.
 */
#include "rules/settings/player_settings.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/dict_reader.h"
#include "rules/core/damaged_file.h"
#include "rules/core/player_file_read.h"
#include "rules/core/timings.h"
#include "rules/platform/platform.h"
#include "rules/settings/settings_window.h"
#include "rules/settings/window_restore.h"

namespace {

// Clamps before narrowing, so a huge number in the file cannot wrap: 3000000000 becomes
// 2147483647.
int to_int(const engine::Json& number) {
  return static_cast<int>(std::clamp<std::int64_t>(json_number_to_int(number),
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

PlayerSettings::PlayerSettings(const PlayerSettingsServices& services) : services_(services) {
  settings_path = services_.platform->profile_dir() + "settings.json";
  // Stands when there is no file or a damaged one; file_apply replaces it with the file's locale.
  locale = check_locale(services_.system_locale);
  english_catalogues_find();
  if (engine::path_exists(settings_path)) {
    if (!file_load()) return;
  } else {
    // The settings screen shows the first-start volumes: the buses play at them too.
    bus_volumes_apply();
  }
  services_.translations->set_locale(locale);
  // From here on resizes start the save countdown too; moves do so regardless of this flag.
  watch_resize_ = true;
  queue_save();  // the file is written at every start
}

PlayerSettings::~PlayerSettings() = default;

bool PlayerSettings::file_load() {
  std::string error;
  PlayerFileFailure failure = PlayerFileFailure::NONE;
  if (std::optional<engine::Json> object =
          player_file_object_read(settings_path, error, &failure)) {
    // Tested before the object is moved into the reader, and copied before the start-up save can
    // replace the file. The settings are applied even when the copy fails; only saving is then
    // blocked.
    if (player_file_is_newer(*object, kSaveVersion)) newer_file_keep();
    DictReader file(std::move(*object));
    file_apply(file);
    return true;
  }
  engine::log_error("[settings] fail to open settings file: " + error);
  // As on a first start, the buses play at the volumes the settings screen shows.
  bus_volumes_apply();
  // A file that could not even be read may be whole: it stays, and nothing writes over it.
  if (failure == PlayerFileFailure::UNREADABLE) {
    save_blocked_ = true;
    return false;
  }
  // Saves would write over the player's file: keep it beside, then start as on a first start.
  std::string move_error;
  // Once the file is moved aside its path is free, so returning true lets the constructor queue a
  // save of the current fields there.
  const std::optional<std::string> aside = damaged_file_set_aside(settings_path, &move_error);
  if (!aside) {
    engine::log_error("[settings] cannot set the damaged settings file aside: " + move_error);
    save_blocked_ = true;
    return false;
  }
  engine::log_warning("[settings] damaged settings file set aside as " + *aside);
  return true;
}

void PlayerSettings::newer_file_keep() {
  std::string error;
  const std::optional<std::string> copy =
      damaged_file_copy_aside(settings_path, damaged_file_date_today(), &error);
  if (!copy) {
    engine::log_error("[settings] cannot keep a copy of the settings file of a later version: " +
                      error);
    save_blocked_ = true;
    return;
  }
  engine::log_warning("[settings] settings file of a later version of the game kept as " + *copy);
}

void PlayerSettings::file_apply(DictReader& file) {
  // Set before window_apply, which branches on it. A platform that only runs fullscreen overrides
  // the file.
  fullscreen = services_.platform->fullscreen_only() || file.get_bool("fullscreen");
  window_apply(file);
  locale = check_locale(file.get_string("locale", "en"));
  // Out-of-range values are pulled to the nearest bound: 140 becomes 100, -5 becomes 0.
  music = std::clamp(file.get_float("music", 50.0), 0.0, 100.0);
  sound = std::clamp(file.get_float("sound", 50.0), 0.0, 100.0);
  bus_volumes_apply();
  power_saving = file.get_bool("power_saving");
  if (power_saving) services_.tree->set_max_fps(kPowerSavingMaxFps);
  animation_speed = std::clamp(file.get_float("animation_speed", 0.25), 0.25, 2.0);
  Timings::animation_speed_update(animation_speed);
  discovery = file.get_bool("discovery");
  tutorials.clear();
  for (const auto& [key, shown] :
       file.get_dict("tutorials", JsonType::STRING, JsonType::BOOL).items()) {
    tutorials[key] = shown.get<bool>();
  }
  send_analytics = file.get_bool("send_analytics");
  load_mods = file.get_bool("load_mods");
  dev_popup = file.get_bool("dev_popup");
  translator = file.get_bool("translator");
}

// Fullscreen wins over any stored rectangle. An embedded window is left as it is, and so is a
// window whose stored rectangle does not have exactly four entries.
void PlayerSettings::window_apply(DictReader& file) {
  SettingsWindow* window = services_.window;
  if (!window) return;
  if (fullscreen) {
    window->set_fullscreen(true);
    return;
  }
  if (window->is_embedded()) {
    engine::log_info("[settings] embedded window, running in the editor?");
    return;
  }
  const engine::Json& rect = file.get_array("window_rect", JsonType::INTEGER);
  if (rect.size() != 4) return;
  window_rect_restore(*window,
                      {to_int(rect[0]), to_int(rect[1]), to_int(rect[2]), to_int(rect[3])});
}

void PlayerSettings::bus_volumes_apply() {
  if (!services_.bus_volumes) return;
  services_.bus_volumes(static_cast<float>(music / 100.0), static_cast<float>(sound / 100.0));
}

// Recognises each English catalogue by a key it holds, testing cards, then hats, then paints. A
// catalogue fills one role at most, and a later one of the same kind replaces an earlier one.
void PlayerSettings::english_catalogues_find() {
  for (const auto& catalogue : services_.translations->get_translations()) {
    if (engine::locale_language(catalogue->get_locale()) != "en") continue;
    if (catalogue->has_message("c001")) {
      cards_en = catalogue;
    } else if (catalogue->has_message("h001")) {
      hats_en = catalogue;
    } else if (catalogue->has_message("p001")) {
      paints_en = catalogue;
    }
  }
}

std::string PlayerSettings::english_card_name(const std::string& key) const {
  return cards_en ? cards_en->get_message(key) : "";
}

std::string PlayerSettings::english_hat_name(const std::string& key) const {
  return hats_en ? hats_en->get_message(key) : "";
}

// An exact match comes first; the fallbacks are returned without checking that their catalogue is
// loaded. Without a catalogue of its own, "zh_TW" gives "zh_CN" and "fr_FR" gives "en".
std::string PlayerSettings::check_locale(const std::string& wanted) const {
  for (const auto& catalogue : services_.translations->get_translations()) {
    if (catalogue->get_locale() == wanted) return wanted;
  }
  if (wanted.starts_with("zh")) return "zh_CN";
  if (wanted.starts_with("ja")) return "ja";
  return "en";
}

void PlayerSettings::queue_save() {
  if (saving) return;
  saving = true;
  services_.tree->call_deferred(this, [this] { save(); });
}

void PlayerSettings::save() {
  // This save records the window's present rectangle, so a countdown still running is dropped.
  window_rect_save_delay = 0.0;
  // Cleared before the blocked check, or queue_save would ignore every later request.
  saving = false;
  if (save_blocked_) {
    engine::log_error("[settings] fail to save settings file: " + settings_path +
                      " could not be read or set aside and is kept as it is");
    return;
  }
  if (!engine::json_write_file(settings_path, to_json())) {
    engine::log_error("[settings] fail to save settings file");
  }
}

void PlayerSettings::process_frame(double delta) {
  if (services_.window) {
    // Taken every frame, even while resizes are not watched, so that an early resize is used up
    // here and not reported later.
    const WindowChanges changes = services_.window->take_changes();
    if (changes.moved || (changes.resized && watch_resize_)) {
      // Each further change restarts the delay, so dragging a window does not save over and over.
      // With frames of 0.5 seconds, the frame of the last change leaves 1.5 and the third after it
      // reaches 0 and queues the save.
      window_rect_save_delay = kWindowRectSaveDelay;
    }
  }
  if (window_rect_save_delay > 0.0) {
    window_rect_save_delay -= delta;
    if (window_rect_save_delay <= 0.0) queue_save();
  }
}

engine::Json PlayerSettings::to_json() const {
  engine::Json shown = engine::Json::object();
  for (const auto& [key, value] : tutorials) shown[key] = value;
  engine::Json file = {
      {"save_version", kSaveVersion},
      {"fullscreen", fullscreen},
      {"music", music},
      {"sound", sound},
      {"locale", locale},
      {"animation_speed", animation_speed},
      {"power_saving", power_saving},
      {"discovery", discovery},
      {"tutorials", shown},
      {"dev_popup", dev_popup},
      {"send_analytics", send_analytics},
      {"load_mods", load_mods},
      {"translator", translator},
  };
  // The rectangle of a fullscreen window is not one to restore, and window_apply reads none when
  // the file says fullscreen.
  if (!fullscreen && services_.window) {
    const WindowRect rect = services_.window->get_rect();
    file["window_rect"] = {rect.x, rect.y, rect.width, rect.height};
  }
  return file;
}
