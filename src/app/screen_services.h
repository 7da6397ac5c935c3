// The screens' services from a context: what the wiring hands each screen it makes. The
// screens never reach the context themselves.
//
//   auto services = codex_services([&] { return std::make_unique<MainMenu>(stage); },
//                                  [&] { return std::make_unique<StatsUI>(...); });
//   app.transition().start(std::make_unique<Codex>(stage, services));
#pragma once

#include <functional>
#include <memory>

#include "screens/cat_select/cat_select_services.h"
#include "screens/codex/codex.h"
#include "screens/feedback/feedback.h"
#include "screens/pause/pause_menu.h"
#include "screens/settings/settings_screen.h"
#include "screens/stats/stats_ui.h"
#include "screens/tutorial/tutorial.h"
#include "screens/unlocks/notification_popup.h"
#include "screens/unlocks/unlock_toast.h"

class AppContext;

// Each takes what it can from `app`, which must have a stage.
CodexServices codex_services(AppContext& app,
                             std::function<std::unique_ptr<engine::Node>()> main_menu_make,
                             std::function<std::unique_ptr<engine::Control>()> stats_make);
// With the settings' window.
SettingsScreenServices settings_screen_services(
    AppContext& app, std::function<std::unique_ptr<engine::Node>()> main_menu_make);
// With this build's service address and version.
FeedbackServices feedback_services(AppContext& app);

NotificationPopupServices notification_popup_services(AppContext& app);
StatsViewServices stats_view_services(AppContext& app);
// New game leads to `game_make`'s screen, the way back to `main_menu_make`'s.
CatSelectServices cat_select_services(AppContext& app, ScreenMake game_make,
                                      ScreenMake main_menu_make);
PauseMenuServices pause_menu_services(AppContext& app);
TutorialServices tutorial_services(AppContext& app);
UnlockToastServices unlock_toast_services(AppContext& app);
