// The settings' two volumes, applied to the sound server's buses "Music" and "Sound".
#pragma once

#include "rules/settings/player_settings.h"

namespace engine {
class AudioServer;
}  // namespace engine

// Sets the buses of `audio`, which must outlive the function.
BusVolumesApply bus_volumes_of(engine::AudioServer& audio);
