/*
 * Picks out of the context the sets of services that single screens and views take, each returned
 * by value. Most of what a set points to belongs to the context, which must therefore outlive the
 * screen that gets it. Factories for the way to other screens come from the caller and are moved
 * in, so this code does not decide where a screen leads.
 */
#include "app/screen_services.h"

#include <utility>

#include "app/app.h"
#include "app/view_services.h"
#include "build_config.h"
#include "engine/i18n/translation_server.h"
#include "rules/core/game_info.h"
#include "rules/settings/player_settings.h"
#include "views/hat_stack/hat_stack.h"

CodexServices codex_services(AppContext& app,
                             std::function<std::unique_ptr<engine::Node>()> main_menu_make,
                             std::function<std::unique_ptr<engine::Control>()> stats_make) {
  CodexServices services;
  services.game_data = &app.game_data();
  services.profile = &app.player_profile();
  services.settings = &app.player_settings();
  services.audio = &app.audio_server();
  // Comes from the engine's own function and not from the context, unlike the services around it.
  services.translations = &engine::translation_server();
  services.input_ext = &app.input_ext();
  services.transition = &app.transition();
  services.cards = card_services(app);
  services.hats = hat_services(app);
  services.paints = paint_services(app);
  // The factories are taken by value and moved on, so a caller's factory is copied at most once on
  // its way in, with all it has captured.
  services.main_menu_make = std::move(main_menu_make);
  services.stats_make = std::move(stats_make);
  return services;
}

SettingsScreenServices settings_screen_services(
    AppContext& app, std::function<std::unique_ptr<engine::Node>()> main_menu_make) {
  SettingsScreenServices services;
  services.settings = &app.player_settings();
  services.profile = &app.player_profile();
  services.platform = &app.platform();
  // Asked of the settings, not of the context, so the screen gets what the settings give at the
  // time of this call.
  services.window = app.player_settings().window();
  services.tree = &app.scene_tree();
  services.audio = &app.audio_server();
  services.translations = &engine::translation_server();
  services.input_ext = &app.input_ext();
  services.transition = &app.transition();
  services.main_menu_make = std::move(main_menu_make);
  return services;
}

FeedbackServices feedback_services(AppContext& app) {
  FeedbackServices services;
  services.http = &app.http();
  services.profile = &app.player_profile();
  services.run = &app.player_run();
  services.platform = &app.platform();
  services.settings = &app.player_settings();
  services.input_ext = &app.input_ext();
  services.audio = &app.audio_server();
  services.service_url = build_config::service_url;
  services.version_text = game_info::version_text();
  return services;
}

// Designated initializers must follow the order in which the struct declares its members, so
// reordering them there breaks this expression. The hat stack's scene is a factory: each call
// builds a new HatStack from services gathered at that moment, and the context must still exist
// then.
NotificationPopupServices notification_popup_services(AppContext& app) {
  return NotificationPopupServices{
      .stage = app.stage(),
      .audio = app.audio_server(),
      .input_ext = app.input_ext(),
      .cards = card_services(app),
      .hats = hat_services(app),
      .profile = app.player_profile(),
      .data = app.game_data(),
      .hat_stack_scene = [&app] { return std::make_unique<HatStack>(hat_stack_services(app)); },
  };
}

StatsViewServices stats_view_services(AppContext& app) {
  return {.cards = card_services(app), .hats = hat_services(app), .paints = paint_services(app)};
}

// The overload without a context fills the same fields from AppContext::current(), so a field
// added to the services has to be set in both. This one lets the main menu's wiring pass on the
// context it was given.
CatSelectServices cat_select_services(AppContext& app, ScreenMake game_make,
                                      ScreenMake main_menu_make) {
  CatSelectServices services;
  services.game_data = &app.game_data();
  services.profile = &app.player_profile();
  services.run = &app.player_run();
  services.transition = &app.transition();
  services.input_ext = &app.input_ext();
  services.audio = &app.audio_server();
  services.cards = card_services(app);
  services.hat_stack = [&app] { return hat_stack_services(app); };
  services.game_make = std::move(game_make);
  services.main_menu_make = std::move(main_menu_make);
  return services;
}

PauseMenuServices pause_menu_services(AppContext& app) {
  // The values are matched to members by position, here and in the two functions below, so their
  // order must follow the struct's declaration.
  return PauseMenuServices{app.input_ext(), app.audio_server(), app.transition()};
}

TutorialServices tutorial_services(AppContext& app) {
  return TutorialServices{app.player_settings(), app.input_ext(), app.audio_server()};
}

UnlockToastServices unlock_toast_services(AppContext& app) {
  return UnlockToastServices{app.audio_server(), app.player_profile()};
}
