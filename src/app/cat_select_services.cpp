/*
 * Fills the cat selection's services with pointers into whichever context is current at the time
 * of the call, so that context has to outlive the screen that uses them. The hat stack's services
 * are not built here but at each call of the stored function.
 */
#include "app/cat_select_services.h"

#include <utility>

#include "app/app.h"
#include "app/view_services.h"

CatSelectServices cat_select_services(ScreenMake game_make, ScreenMake main_menu_make) {
  AppContext& app = AppContext::current();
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
