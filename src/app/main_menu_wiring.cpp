/*
 * Wires the main menu and the run screen to the screens around them: their services hold pointers
 * into the context and factories that build the next screen when called. The factories lead back
 * to main_menu_make and game_make, so menu and run form a cycle; it does not recurse, because
 * those calls sit inside lambdas and gathering the services builds no screen. The lambdas hold the
 * context by reference and the room makers by value, so the context must outlive the services
 * while the caller's `rooms` need not.
 */
#include "app/main_menu_wiring.h"

#include "app/app.h"
#include "app/screen_services.h"
#include "app/view_services.h"
#include "build_config.h"
#include "engine/io/browser.h"
#include "engine/scene/scene_tree.h"
#include "rules/core/game_info.h"
#include "screens/cat_select/cat_select.h"
#include "screens/codex/codex.h"
#include "screens/feedback/feedback.h"
#include "screens/game/game.h"
#include "screens/main_menu/main_menu.h"
#include "screens/settings/settings_screen.h"
#include "screens/stats/stats_ui.h"
#include "screens/unlocks/notification_popup.h"
#include "views/widgets/button_ext.h"

MainMenuServices main_menu_services(AppContext& app, const RunRoomMakers& rooms) {
  // One factory is shared by the cat selection, the codex, the settings and the menu's own
  // services, so each way back carries the same room makers.
  auto menu = [&app, rooms] { return main_menu_make(app, rooms); };
  MainMenuServices services;
  services.run = &app.player_run();
  services.profile = &app.player_profile();
  services.settings = &app.player_settings();
  services.game_data = &app.game_data();
  services.platform = &app.platform();
  services.transition = &app.transition();
  services.input_ext = &app.input_ext();
  services.audio = &app.audio_server();
  services.hat_stack = [&app] { return hat_stack_services(app); };
  services.game_make = [&app, rooms] { return game_make(app, rooms); };
  // The inner lambda captures `rooms` again because it is stored in the cat selection's services
  // and must not depend on the outer factory still existing.
  services.cat_select_make = [&app, rooms, menu] {
    return std::make_unique<CatSelect>(
        app.stage(), cat_select_services(
                         app, [&app, rooms] { return game_make(app, rooms); }, menu));
  };
  services.codex_make = [&app, menu] {
    // Handed over as a factory, so gathering the codex's services does not yet build the stats
    // view.
    auto stats = [&app]() -> std::unique_ptr<engine::Control> {
      return std::make_unique<StatsUI>(app.stage(), app.audio_server(), stats_view_services(app),
                                       app.player_profile(), app.game_data());
    };
    return std::make_unique<Codex>(app.stage(), codex_services(app, menu, stats));
  };
  services.settings_make = [&app, menu] {
    return std::make_unique<SettingsScreen>(app.stage(), settings_screen_services(app, menu));
  };
  services.main_menu_make = menu;
  services.notification_make = [&app] {
    return std::make_unique<NotificationPopup>(notification_popup_services(app));
  };
  services.quit = [&app] { app.scene_tree().quit(); };
  // The function itself is stored, not called.
  services.url_open = engine::url_open_in_browser;
  services.version_text = game_info::version_text();
  services.store_url = build_config::store_url;
  services.demo = build_config::demo;
  services.editor = build_config::editor;
  return services;
}

std::unique_ptr<engine::Node> main_menu_make(AppContext& app, const RunRoomMakers& rooms) {
  return std::make_unique<MainMenu>(app.stage(), main_menu_services(app, rooms));
}

bool main_menu_takes_input(const engine::Node* screen) {
  const auto* menu = dynamic_cast<const MainMenu*>(screen);
  // The cast gives null both for a null `screen` and for another kind of screen. The tree and
  // ready checks come before the menu's parts are read, and the button may still be null after
  // them.
  if (!menu || !menu->is_inside_tree() || !menu->is_ready()) return false;
  const ButtonExt* button = menu->parts().new_game;
  // A button whose mouse filter is IGNORE gets no pointer input, yet counts here while it has the
  // focus. Visibility is asked for the whole tree, so a hidden parent also makes the answer false.
  return button && button->is_visible_in_tree() && !button->is_disabled() &&
         (button->get_mouse_filter() != engine::MouseFilter::IGNORE || button->has_focus());
}

GameServices game_services(AppContext& app, const RunRoomMakers& rooms) {
  GameServices services;
  services.audio = &app.audio_server();
  services.input_ext = &app.input_ext();
  services.run = &app.player_run();
  services.settings = &app.player_settings();
  services.platform = &app.platform();
  services.analytics = &app.analytics();
  services.transition = &app.transition();
  services.hats = hat_services(app);
  services.cards = card_services(app);
  // The hat stack's and pause menu's services are gathered anew at each call, while the hat and
  // card services above are gathered once, here.
  services.hat_stack = [&app] { return hat_stack_services(app); };
  services.pause_menu = [&app] { return pause_menu_services(app); };
  services.feedback_open = [&app] { app.feedback().display(); };
  services.rooms = rooms;
  services.main_menu_make = [&app, rooms] { return main_menu_make(app, rooms); };
  services.editor = build_config::editor;
  return services;
}

std::unique_ptr<engine::Node> game_make(AppContext& app, const RunRoomMakers& rooms) {
  return std::make_unique<Game>(app.stage(), game_services(app, rooms));
}
