// AppContext: the game's long-lived services (the "singletons"), owned in one place.
//
// Exactly one context is current at a time. The game creates one in main(); every test
// creates a fresh one (temporary user data folder, fixed seeds, fakes), so no state survives
// from one test to the next. Game code reaches the services through the accessors below,
// e.g. player_run().card_add(card), which always mean "the current context's".
//
// Start-up order (each service reads only those started before it):
//   Platform, PlayerSettings, GameData, PlayerProfile, PlayerRun, Analytics, the mods loader;
//   then the services that depend on nothing (Transition, Background, Feedback,
//   TooltipsLayer, the music player).
#pragma once

#include <memory>
#include <string>

namespace engine {
class SceneTree;
}
class GameData;
class Platform;
class PlayerRun;

struct AppOptions {
  std::string user_data_dir;  // empty: the platform's user data folder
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
  Platform& platform() { return *platform_; }
  // The content registry: every card, paint, hat and cat definition.
  GameData& game_data() { return *game_data_; }
  // The run in progress, and its file.
  PlayerRun& player_run() { return *player_run_; }

 private:
  AppContext* previous_ = nullptr;
  std::unique_ptr<engine::SceneTree> scene_tree_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<GameData> game_data_;
  std::unique_ptr<PlayerRun> player_run_;
};

inline engine::SceneTree& scene_tree() {
  return AppContext::current().scene_tree();
}
inline Platform& platform() {
  return AppContext::current().platform();
}
inline GameData& game_data() {
  return AppContext::current().game_data();
}
inline PlayerRun& player_run() {
  return AppContext::current().player_run();
}
