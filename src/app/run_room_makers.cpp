/*
 * Puts both rooms' makers over one context; the match room is built only when its maker is called.
 */
#include "app/run_room_makers.h"

#include "app/match_room_services.h"
#include "app/shop_room_services.h"

RunRoomMakers run_room_makers(AppContext& app) {
  RunRoomMakers makers;
  makers.match_room_make = match_room_maker(app);
  makers.shop_make = shop_room_maker(app);
  return makers;
}
