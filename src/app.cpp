#include "app.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "game_data.h"
#include "platform.h"
#include "player_run.h"
#include "timings.h"

namespace {

AppContext* current_context = nullptr;

// The user data folder each living context found when it started, innermost last; contexts
// nest, so the one that ends is the innermost.
std::vector<std::string>& user_data_dirs_before() {
  static std::vector<std::string> dirs;
  return dirs;
}

// Runs the services' per-frame work. It sits first under the root, before any screen, and
// keeps running while the tree is paused.
class ServicesFrameNode : public engine::Node {
 public:
  explicit ServicesFrameNode(AppContext& app) : engine::Node("Services"), app_(app) {
    set_pause_mode(engine::PauseMode::ALWAYS);
  }
  void process(double) override { app_.platform().process_frame(); }

 private:
  AppContext& app_;
};

}  // namespace

AppContext::AppContext(const AppOptions& options) : previous_(current_context) {
  current_context = this;
  user_data_dirs_before().push_back(engine::user_data_dir_override());
  if (!options.user_data_dir.empty()) engine::user_data_dir_set(options.user_data_dir);
  // Class-wide durations start from their base values in every context.
  Timings::animation_speed_update();
  scene_tree_ = std::make_unique<engine::SceneTree>();
  platform_ = std::make_unique<Platform>();
  // The settings come between the platform and the registry, the profile after it.
  game_data_ = std::make_unique<GameData>();
  game_data_->load_defs();
  // The profile comes before the run; the run only sets its file path here.
  player_run_ = std::make_unique<PlayerRun>();
  scene_tree_->get_root()->add_child(std::make_unique<ServicesFrameNode>(*this));
}

AppContext::~AppContext() {
  // Services go in the reverse order of their start; the screens in the tree go last.
  player_run_.reset();
  game_data_.reset();
  platform_.reset();
  scene_tree_.reset();
  engine::user_data_dir_set(user_data_dirs_before().back());
  user_data_dirs_before().pop_back();
  if (current_context == this) {
    current_context = previous_;
  } else {
    engine::log_error("[app] an application context ended while it was not the current one");
  }
}

AppContext& AppContext::current() {
  if (!current_context) {
    engine::log_error(
        "[app] no application context: create an AppContext before using the game's services");
    std::abort();
  }
  return *current_context;
}

bool AppContext::has_current() {
  return current_context != nullptr;
}
