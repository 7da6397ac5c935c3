// The rooms the run screen is given: the match room and the shop, each made anew over the
// context's run whenever the run screen asks.
#pragma once

#include "screens/rooms/run_rooms.h"

class AppContext;

// `app` must have a stage and outlive the makers.
RunRoomMakers run_room_makers(AppContext& app);
