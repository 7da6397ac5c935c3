/*
 * Gathers the match room's services as pointers into the context, and gives a function that builds
 * a new room from a newly gathered set at each call. Both refer to the context without owning it,
 * so it must outlive the function and its rooms.
 */
#include "app/match_room_services.h"

#include "app/app.h"
#include "app/view_services.h"
#include "screens/match_room/match_room.h"

MatchRoomServices match_room_services(AppContext& app) {
  MatchRoomServices services;
  services.stage = &app.stage();
  services.audio = &app.audio_server();
  services.run = &app.player_run();
  services.profile = &app.player_profile();
  services.settings = &app.player_settings();
  services.input_ext = &app.input_ext();
  services.analytics = &app.analytics();
  services.background = &app.background();
  services.cards = card_services(app);
  services.hats = hat_services(app);
  services.tooltips = tooltips_services(app);
  return services;
}

std::function<std::unique_ptr<MatchRoomBase>()> match_room_maker(AppContext& app) {
  return [&app]() -> std::unique_ptr<MatchRoomBase> {
    return std::make_unique<MatchRoom>(match_room_services(app));
  };
}
