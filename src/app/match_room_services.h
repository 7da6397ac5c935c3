// The match room's services from a context, and the maker the run screen is given.
//
//   RunRoomMakers makers;
//   makers.match_room_make = match_room_maker(app);
#pragma once

#include <functional>
#include <memory>

#include "screens/match_room/match_room_services.h"
#include "screens/rooms/run_rooms.h"

class AppContext;

// `app` must have a stage.
MatchRoomServices match_room_services(AppContext& app);
// A new match room over the context's run each time it is called.
std::function<std::unique_ptr<MatchRoomBase>()> match_room_maker(AppContext& app);
