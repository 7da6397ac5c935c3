#include "app.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "platform.h"
#include "timings.h"

namespace {

AppContext* current_context = nullptr;

// The user data folder each living context found when it started, innermost last; contexts
// nest, so the one that ends is the innermost.
std::vector<std::string>& user_data_dirs_before() {
  static std::vector<std::string> dirs;
  return dirs;
}

}  // namespace

AppContext::AppContext(const AppOptions& options) : previous_(current_context) {
  current_context = this;
  user_data_dirs_before().push_back(engine::user_data_dir_override());
  if (!options.user_data_dir.empty()) engine::user_data_dir_set(options.user_data_dir);
  // Class-wide durations start from their base values in every context.
  Timings::animation_speed_update();
  platform_ = std::make_unique<Platform>();
}

AppContext::~AppContext() {
  platform_.reset();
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
