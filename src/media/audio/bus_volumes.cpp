/*
 * Wraps the audio server in a function that sets both buses at each call.
 */
#include "media/audio/bus_volumes.h"

#include "engine/audio/audio_server.h"

BusVolumesApply bus_volumes_of(engine::AudioServer& audio) {
  return [&audio](float music, float sound) {
    audio.bus_set_volume("Music", music);
    audio.bus_set_volume("Sound", sound);
  };
}
