#include "app/app.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/screen_services.h"
#include "app/translator_reload_key.h"
#include "build_config.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/net/curl_http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "media/audio/bus_volumes.h"
#include "media/audio/music_manager.h"
#include "media/input/input_ext.h"
#include "media/window/sdl_settings_window.h"
#include "rules/analytics/analytics.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"
#include "rules/core/timings.h"
#include "rules/core/translations_load.h"
#include "rules/mods/mods.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile_link.h"
#include "rules/services/rules_services.h"
#include "rules/settings/player_settings.h"
#include "rules/settings/system_locale.h"
#include "screens/feedback/feedback.h"
#include "screens/transition/transition.h"
#include "views/decor/background.h"
#include "views/paints/paint_looks.h"
#include "views/tooltips/tooltips_layer.h"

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
  void process(double delta) override {
    engine::AudioServer& audio = app_.audio_server();
    audio.set_paused(app_.scene_tree().is_paused());
    audio.update(delta);
    app_.platform().process_frame();
    app_.http().poll();
    app_.player_settings().process_frame(delta);
  }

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
  // The desktop's frame cap; power saving lowers it when the settings are read.
  scene_tree_->set_max_fps(60);
  if (options.audio_backend) {
    audio_server_ = std::make_unique<engine::AudioServer>(*options.audio_backend, assets_folder());
  } else {
    audio_server_ = std::make_unique<engine::AudioServer>(
        options.window ? engine::AudioServer::open_backend()
                       : std::make_unique<engine::NullAudioBackend>(),
        assets_folder());
  }
  if (options.stage) stage_ = std::make_unique<Stage>(*scene_tree_, *options.stage);
  if (options.window) settings_window_ = std::make_unique<SdlSettingsWindow>(*options.window);
  // The game's catalogues come first: the settings look for the English name catalogues.
  game_translations_load(engine::translation_server(), assets_path("translations"));
  rules_ = std::make_unique<RulesServices>(RulesSetup{
      scene_tree_.get(),
      options.platform_setup ? options.platform_setup() : platform_setup_default(),
      bus_volumes_of(*audio_server_), settings_window_.get(), system_locale(), options.date_today});
  paint_looks_ = std::make_unique<PaintLooks>();
  paint_looks_->load();
  paint_looks_install_ = std::make_unique<ContentServiceInstall<PaintLooks>>(paint_looks_.get());
  if (options.http) {
    http_ = options.http;
  } else {
    own_http_ = std::make_unique<engine::CurlHttpClient>();
    http_ = own_http_.get();
  }
  analytics_ = std::make_unique<Analytics>(*http_, analytics_environment_of(platform()),
                                           analytics_settings_of(player_settings()));
  player_run().analytics_set(analytics_.get());
  mods_ = std::make_unique<Mods>(engine::translation_server(), engine::user_data_dir());
  mods_->start(mods_settings_of(player_settings()));
  // Services that depend on nothing come last.
  if (stage_) interface_start();
  music_manager_ = std::make_unique<MusicManager>(*audio_server_);
  scene_tree_->get_root()->add_child(std::make_unique<ServicesFrameNode>(*this));
  // In translator mode the key 0 merges the translator's mod again.
  scene_tree_->get_root()->add_child(std::make_unique<TranslatorReloadKey>(*mods_));
}

void AppContext::interface_start() {
  transition_ = stage_->overlays().add_child(std::make_unique<Transition>(*stage_, *audio_server_));
  background_ = stage_->backdrop().add_child(std::make_unique<Background>(*stage_));
  // Below the transition's white, which draws on a layer of its own above it.
  tooltips_layer_ =
      stage_->overlays().add_child(std::make_unique<TooltipsLayer>(stage_->text_services()));
  PlayerSettings& settings = player_settings();
  input_ext_ = scene_tree_->get_root()->add_child(std::make_unique<InputExt>(
      InputExtServices{stage_->input(), nullptr, [&settings] { return settings.locale; }, {}}));
  // Its frame step runs before every other.
  scene_tree_->get_root()->move_child(input_ext_, 0);
  // F7 opens it in every build; its buttons ask the controller layer for their looks.
  feedback_ =
      stage_->overlays().add_child(std::make_unique<Feedback>(*stage_, feedback_services(*this)));
}

AppContext::~AppContext() {
  // The screens leave first, while the services they may call on their way out still stand;
  // then the services go in the reverse order of their start.
  transition_ = nullptr;
  background_ = nullptr;
  tooltips_layer_ = nullptr;
  input_ext_ = nullptr;
  feedback_ = nullptr;
  stage_.reset();
  engine::Node* root = scene_tree_->get_root();
  while (root->get_child_count() > 0)
    root->remove_child(root->get_child(root->get_child_count() - 1));
  music_manager_.reset();
  mods_.reset();
  player_run().analytics_set(nullptr);
  analytics_.reset();
  own_http_.reset();
  paint_looks_install_.reset();
  paint_looks_.reset();
  rules_.reset();
  settings_window_.reset();
  scene_tree_.reset();
  audio_server_.reset();
  engine::user_data_dir_set(user_data_dirs_before().back());
  user_data_dirs_before().pop_back();
  if (current_context == this) {
    current_context = previous_;
  } else {
    engine::log_error("[app] an application context ended while it was not the current one");
  }
}

void AppContext::no_stage(const char* service) {
  engine::log_error(std::string("[app] ") + service +
                    " needs the stage: create the context with AppOptions::stage");
  std::abort();
}

Stage& AppContext::stage() {
  if (!stage_) no_stage("the stage");
  return *stage_;
}
Transition& AppContext::transition() {
  if (!transition_) no_stage("Transition");
  return *transition_;
}
Background& AppContext::background() {
  if (!background_) no_stage("Background");
  return *background_;
}
TooltipsLayer& AppContext::tooltips_layer() {
  if (!tooltips_layer_) no_stage("TooltipsLayer");
  return *tooltips_layer_;
}
InputExt& AppContext::input_ext() {
  if (!input_ext_) no_stage("InputExt");
  return *input_ext_;
}
Feedback& AppContext::feedback() {
  if (!feedback_) no_stage("Feedback");
  return *feedback_;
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
