// The settings' volumes on the sound server: the game's context wires its settings to the
// buses "Music" and "Sound", and the applier sets exactly those two.
#include "media/audio/bus_volumes.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "support/app_fixture.h"

namespace {

TEST_F(AppTest, TheSettingsSetTheSoundServersBusesAtStartAndThroughTheApplier) {
  engine::AudioServer& audio = app_.context().audio_server();
  // A first start: the settings screen shows 50, and the buses play at it.
  EXPECT_FLOAT_EQ(audio.bus_get_volume("Music"), 0.5f);
  EXPECT_FLOAT_EQ(audio.bus_get_volume("Sound"), 0.5f);

  bus_volumes_of(audio)(0.2f, 0.705f);
  EXPECT_FLOAT_EQ(audio.bus_get_volume("Music"), 0.2f);
  EXPECT_FLOAT_EQ(audio.bus_get_volume("Sound"), 0.705f);
}

}  // namespace
