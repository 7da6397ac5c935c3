// GameRoom: the room a continued run resumes in, saved in the run file as its number.
#pragma once

enum class GameRoom {
  HAT_SELECT = 0,      // the level's hat room: a new offer, or the saved one in room_data
  MATCH = 1,           // the level's match room, started over
  SHOP = 2,            // the shop: a new one, or the saved one in room_data
  MATCH_GAME_WON = 3,  // the round was won and its hat and cards were given
};
