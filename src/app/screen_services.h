// The screens' services from a context: what the wiring hands each screen it makes. The
// screens never reach the context themselves.
//
//   auto services = codex_services([&] { return std::make_unique<MainMenu>(stage); },
//                                  [&] { return std::make_unique<StatsUI>(...); });
//   app.transition().start(std::make_unique<Codex>(stage, services));
#pragma once

#include <functional>
#include <memory>

#include "screens/codex/codex.h"
#include "screens/feedback/feedback.h"
#include "screens/settings/settings_screen.h"
#include "screens/stats/stats_ui.h"
#include "screens/unlocks/notification_popup.h"

class AppContext;

// The current context's (it must have a stage).
CodexServices codex_services(std::function<std::unique_ptr<engine::Node>()> main_menu_make,
                             std::function<std::unique_ptr<engine::Control>()> stats_make);
// The current context's, with its settings' window (it must have a stage).
SettingsScreenServices settings_screen_services(
    std::function<std::unique_ptr<engine::Node>()> main_menu_make);
// The current context's, with this build's service address and version (it must have a stage).
FeedbackServices feedback_services();

// `app` must have a stage.
NotificationPopupServices notification_popup_services(AppContext& app);
StatsViewServices stats_view_services(AppContext& app);
