// What the match room reaches: the run and the player's files, the stage, sound, input and
// the views' services. Everything given must outlive the room.
//
//   MatchRoomServices services = ...;  // the wiring's match_room_services(app)
//   auto room = std::make_unique<MatchRoom>(services);
#pragma once

#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class AudioServer;
}
class Analytics;
class Background;
class InputExt;
class PlayerProfile;
class PlayerRun;
class PlayerSettings;
class Stage;

struct MatchRoomServices {
  Stage* stage = nullptr;                // never none
  engine::AudioServer* audio = nullptr;  // never none
  PlayerRun* run = nullptr;              // never none
  PlayerProfile* profile = nullptr;      // never none
  // The tutorials already shown, and where the tutorial overlay marks its own; none: no
  // tutorial is shown.
  PlayerSettings* settings = nullptr;
  InputExt* input_ext = nullptr;     // never none: buttons and focus follow it
  Analytics* analytics = nullptr;    // the round's usage event; none: nothing is sent
  Background* background = nullptr;  // flashed at the round's result; none: nothing flashes
  CardServices cards;
  HatServices hats;
  TooltipsServices tooltips;
  bool editor_keys = false;  // the developer's keys 7 and 8
};
