// The cat selection's services from the current context (it must have a stage).
//
//   auto services = cat_select_services([&] { return std::make_unique<RunScreen>(stage); },
//                                       [&] { return std::make_unique<MainMenu>(stage); });
//   app.transition().start(std::make_unique<CatSelect>(stage, services));
#pragma once

#include "screens/cat_select/cat_select_services.h"

CatSelectServices cat_select_services(ScreenMake game_make, ScreenMake main_menu_make);
