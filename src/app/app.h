// AppContext: the game's long-lived services (the "singletons"), owned in one place.
//
// Exactly one context is current at a time. The game creates one in main(); every test
// creates a fresh one (temporary user data folder, fixed seeds, fakes), so no state survives
// from one test to the next. Only the wiring (this folder) reaches the current context: it
// hands each screen and view the services it uses, in a services struct given at construction.
//
// Start-up order (each service reads only those started before it): the scene tree, the audio
// server and, when asked for, the stage (the window's canvas and its layers); then Platform,
// PlayerSettings, GameData, PlayerProfile, PlayerRun, Analytics, the mods loader; then the
// services that depend on nothing: Transition, Background, TooltipsLayer (these three on the
// stage) and the music player; and InputExt, switched off, whose frame step runs first, and
// Feedback (F7), whose buttons need it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "media/stage/stage.h"
#include "rules/services/rules_services.h"

namespace engine {
class AudioBackend;
class AudioServer;
class SceneTree;
class HttpClient;
class Window;
}  // namespace engine
class Analytics;
class Background;
class Feedback;
class GameData;
class InputExt;
class Mods;
class MusicManager;
class PaintLooks;
class Platform;
class PlayerProfile;
class PlayerRun;
class PlayerSettings;
class SettingsWindow;
class TooltipsLayer;
class Transition;
struct PlatformSetup;
template <class Services>
class ContentServiceInstall;

struct AppOptions {
  std::string user_data_dir;  // empty: the platform's user data folder
  // The game's window, made before the context and outliving it. None: a headless run, with
  // no window to apply settings to and the silent sound backend.
  engine::Window* window = nullptr;
  // What the platform reaches outside the game (a fake Steam client in tests); empty: this
  // build's own.
  std::function<PlatformSetup()> platform_setup = nullptr;
  // Today's local date as "YYYY-MM-DD" for the profile's dated files; empty: the system clock.
  std::function<std::string()> date_today = nullptr;
  // The HTTP client the services send through, outliving the context (tests hand in a fake).
  // None: the context makes the real one.
  engine::HttpClient* http = nullptr;
  // The sound device the context plays through, outliving it (the game opens it beside its
  // window). None: the OpenAL device when there is a window, else the null backend.
  engine::AudioBackend* audio_backend = nullptr;
  // The canvas the screens live on (the game's: on its window). None: no screens, and none of
  // the interface's singletons (Transition, Background, TooltipsLayer, InputExt).
  std::optional<StageOptions> stage = std::nullopt;
};

class AppContext {
 public:
  explicit AppContext(const AppOptions& options = {});
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  static AppContext& current();
  static bool has_current();

  // The frame loop every service and screen runs on ("at the end of the frame" means its
  // end-of-frame calls). It comes up first and goes last.
  engine::SceneTree& scene_tree() { return *scene_tree_; }
  // The sound device and its buses; it comes up before the services and goes after them.
  engine::AudioServer& audio_server() { return *audio_server_; }
  Platform& platform() { return rules_->platform(); }
  PlayerSettings& player_settings() { return rules_->settings(); }
  // The content registry: every card, paint, hat and cat definition.
  GameData& game_data() { return rules_->game_data(); }
  // What lasts between runs: unlocks, discovery, statistics.
  PlayerProfile& player_profile() { return rules_->profile(); }
  // The run in progress, and its file.
  PlayerRun& player_run() { return rules_->run(); }
  engine::HttpClient& http() { return *http_; }
  Analytics& analytics() { return *analytics_; }
  Mods& mods() { return *mods_; }
  MusicManager& music_manager() { return *music_manager_; }

  // The interface, when the options asked for a stage; each aborts without one.
  bool has_stage() const { return stage_ != nullptr; }
  Stage& stage();
  Transition& transition();
  Background& background();
  TooltipsLayer& tooltips_layer();
  InputExt& input_ext();
  Feedback& feedback();

 private:
  void interface_start();
  [[noreturn]] static void no_stage(const char* service);

  AppContext* previous_ = nullptr;
  std::unique_ptr<engine::SceneTree> scene_tree_;
  std::unique_ptr<engine::AudioServer> audio_server_;
  std::unique_ptr<Stage> stage_;
  // The interface's singletons are nodes of the stage's layers (InputExt of the root).
  Transition* transition_ = nullptr;
  Background* background_ = nullptr;
  TooltipsLayer* tooltips_layer_ = nullptr;
  InputExt* input_ext_ = nullptr;
  Feedback* feedback_ = nullptr;
  std::unique_ptr<SettingsWindow> settings_window_;  // none in a headless run
  // Platform, settings, registry, profile and run, in their start-up order.
  std::unique_ptr<RulesServices> rules_;
  std::unique_ptr<PaintLooks> paint_looks_;
  std::unique_ptr<ContentServiceInstall<PaintLooks>> paint_looks_install_;
  std::unique_ptr<engine::HttpClient> own_http_;  // when the options gave none
  engine::HttpClient* http_ = nullptr;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Mods> mods_;
  std::unique_ptr<MusicManager> music_manager_;
};
