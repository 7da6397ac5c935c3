/*
 * Collects the shop room's services from the context and wraps that step in a maker for the run
 * screen.
 */
#include "app/shop_room_services.h"

#include "app/app.h"
#include "app/view_services.h"

ShopRoomServices shop_room_services(AppContext& app) {
  return ShopRoomServices{
      .stage = &app.stage(),
      .audio = &app.audio_server(),
      .input_ext = &app.input_ext(),
      .run = &app.player_run(),
      .profile = &app.player_profile(),
      .settings = &app.player_settings(),
      .cards = card_services(app),
      .paints = paint_services(app),
      .boosters = BoosterItemServices{.run = &app.player_run(), .tooltips = tooltips_services(app)},
  };
}

std::function<std::unique_ptr<ShopRoomBase>()> shop_room_maker(AppContext& app) {
  // Only the reference is captured, so the services are gathered anew at each call, not when the
  // maker is made.
  return [&app]() -> std::unique_ptr<ShopRoomBase> {
    return std::make_unique<ShopRoom>(shop_room_services(app));
  };
}
