/*
 * Checks sound playback from the player down to the device, mostly on a null backend whose clock
 * moves only by the seconds given to the server's update, so endings are worked out instead of
 * waited for. Players register with a server, which owns the backend, and the tests look at both
 * ends: what a player reports and what its source on the backend holds. Bus volume, pause and the
 * end of a sound pass through the server on the way. The last two tests leave the server out and
 * cover WAV conversion and a real OpenAL device.
 */
#include "engine/audio/audio_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/audio/pcm_sound.h"
#include "engine/audio/volume.h"
#include "engine/core/log.h"
#include "unit/engine/audio/test_wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own server over a folder with two short WAV files, one of 1.0 s and one of
// 0.5 s. The server owns the backend, so null_ is valid only as long as server_ is.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_sound_folder("audio_assets");
    fs::create_directories(root_ / "audio");
    write_wav(root_ / "audio/one_second.wav", 1, 16, 8000, 1.0);
    write_wav(root_ / "audio/half_second.wav", 2, 8, 8000, 0.5);
    auto backend = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty.
    null_ = backend.get();
    server_ = std::make_unique<AudioServer>(std::move(backend), root_.string());
  }
  // The sinks set in the tests capture local vectors by reference, so none may stay installed for
  // the next test.
  void TearDown() override { log_sink_set(nullptr); }

  fs::path root_;
  NullAudioBackend* null_ = nullptr;
  std::unique_ptr<AudioServer> server_;
};

// Playback is the same whether the sound is loaded whole or streamed from its file.
class AudioPlayTest : public AudioTest, public ::testing::WithParamInterface<bool> {
 protected:
  void give(AudioPlayer& player, const std::string& path) {
    if (GetParam()) {
      player.stream_from_file(path);
    } else {
      player.set_stream(path);
    }
  }
};

// Each AudioPlayTest runs twice, and the name shows which way of loading failed.
INSTANTIATE_TEST_SUITE_P(LoadedOrStreamed, AudioPlayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Streamed" : "Loaded"; });

TEST(Volume, DecibelsAndLinearGain) {
  struct Case {
    float db, linear;
  };
  // The gain is 10^(dB / 20): -20 dB gives 0.1, and -6.0206 dB gives a half.
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(db_to_linear(c.db), c.linear, 1e-4) << c.db;
    EXPECT_NEAR(linear_to_db(c.linear), c.db, 1e-3) << c.linear;
  }
  // Silence has no finite decibel value, yet it must survive the round trip as exactly 0.
  EXPECT_EQ(linear_to_db(0), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(db_to_linear(linear_to_db(0)), 0.0f);
}

TEST_F(AudioTest, BusesAreGainGroupsWithLinearVolume) {
  EXPECT_TRUE(server_->bus_exists("Music"));
  EXPECT_TRUE(server_->bus_exists("Sound"));
  EXPECT_FLOAT_EQ(server_->bus_get_volume("Music"), 1);

  AudioPlayer music(*server_), click(*server_);
  music.set_bus("Music");
  music.set_volume_db(-8);
  // -6.0206 dB is a gain of 0.5, so the click's effective gain below is simply half its bus
  // volume.
  click.set_volume_db(-6.0206f);  // on "Sound" unless told otherwise
  EXPECT_EQ(click.get_bus(), "Sound");

  server_->bus_set_volume("Music", 0.5f);
  EXPECT_NEAR(music.effective_gain(), db_to_linear(-8) * 0.5f, 1e-6);
  EXPECT_NEAR(click.effective_gain(), 0.5f, 1e-4);  // another bus: untouched

  struct Case {
    float set, read;
  };
  // Volumes are clamped to 0..1: 1.5 reads back as 1 and -1 as 0, and the players' gain follows
  // the clamped value.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
    server_->bus_set_volume("Sound", c.set);
    EXPECT_FLOAT_EQ(server_->bus_get_volume("Sound"), c.read);
    EXPECT_NEAR(click.effective_gain(), 0.5f * c.read, 1e-4);
  }

  std::vector<std::string> warnings;
  log_sink_set([&](LogLevel, std::string_view message) { warnings.emplace_back(message); });
  // Setting an unknown bus does not create it, and reading it gives full volume. The three calls
  // together log one line.
  server_->bus_set_volume("Voices", 0.1f);
  EXPECT_FALSE(server_->bus_exists("Voices"));
  EXPECT_FLOAT_EQ(server_->bus_get_volume("Voices"), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(AudioTest, TheDeviceGetsTheGainWhenTheBusChangesDuringPlay) {
  AudioPlayer music(*server_);
  music.set_stream("audio/one_second.wav");
  music.set_bus("Music");
  music.play();
  // The volume changes after play, so it has to reach a source that is already running. The player
  // is at its default volume, which leaves the bus's 0.2 as the whole gain.
  server_->bus_set_volume("Music", 0.2f);
  EXPECT_NEAR(null_->source(1)->gain, 0.2f, 1e-6);  // the player's source is the first one made
}

TEST_P(AudioPlayTest, SoundsPlayToTheirEndAtTheirPitchAndLoopsGoOn) {
  AudioPlayer once(*server_), looped(*server_);
  int finished = 0;
  once.finished.connect([&] { ++finished; });
  looped.finished.connect([&] { ++finished; });
  give(once, "audio/one_second.wav");
  once.set_pitch_scale(2.0f);
  give(looped, "audio/half_second.wav");
  looped.set_looping(true);
  once.play();
  looped.play();
  // 0.4 s at pitch 2 is 0.8 s of sound, still short of the end.
  for (int frame = 0; frame < 4; ++frame) server_->update(0.1);
  EXPECT_TRUE(once.is_playing());
  server_->update(0.11);  // 0.51 s at pitch 2: past the end of one second
  EXPECT_FALSE(once.is_playing());
  EXPECT_EQ(finished, 1);
  // By now the half-second loop has run for about 3.5 s, some seven passes, and none of them may
  // count as finished.
  for (int frame = 0; frame < 30; ++frame) server_->update(0.1);
  EXPECT_TRUE(looped.is_playing());
  EXPECT_EQ(finished, 1);

  looped.stop();  // stopping is not finishing
  server_->update(0.1);
  EXPECT_FALSE(looped.is_playing());
  EXPECT_EQ(finished, 1);
}

TEST_P(AudioPlayTest, PausableSoundsHoldThroughAPauseAndAlwaysOnesPlayOn) {
  AudioPlayer effect(*server_), music(*server_);
  give(effect, "audio/one_second.wav");
  give(music, "audio/one_second.wav");
  music.set_process_always(true);
  effect.play();
  music.play();
  server_->update(0.5);
  server_->set_paused(true);
  // The effect stays at 0.5 s, while the music goes on to 0.5 + 1.0 s, past its one second.
  for (int frame = 0; frame < 10; ++frame) server_->update(0.1);
  EXPECT_TRUE(effect.is_playing());  // held, still counted as playing
  EXPECT_FALSE(music.is_playing());  // played on to its end during the pause
  EXPECT_EQ(null_->source(1)->state, NullAudioBackend::State::PAUSED);

  server_->set_paused(false);
  EXPECT_EQ(null_->source(1)->state, NullAudioBackend::State::PLAYING);
  // Only time outside the pause counts: 0.5 + 0.4 = 0.9 s, just before the end.
  server_->update(0.4);
  EXPECT_TRUE(effect.is_playing());
  server_->update(0.2);  // 0.5 + 0.6: the half that was left is over
  EXPECT_FALSE(effect.is_playing());

  // Started during a pause: a pausable player waits, an always one plays.
  server_->set_paused(true);
  effect.play();
  music.play();
  // Two seconds would end either sound, so the effect still playing shows that it has not moved.
  server_->update(2.0);
  EXPECT_TRUE(effect.is_playing());
  EXPECT_FALSE(music.is_playing());
}

TEST_F(AudioTest, SoundsLoadOncePerPathAndMissingOnesPlayNothing) {
  auto first = server_->sound_load("audio/one_second.wav");
  auto second = server_->sound_load("audio/one_second.wav");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_NEAR(first->duration, 1.0, 1e-9);
  // One buffer for two loads: the second call returns the sound kept for that path.
  EXPECT_EQ(null_->buffer_count(), 1u);

  std::vector<std::string> errors;
  // Only errors are collected, so other log lines cannot upset the count. The failed load reports
  // once, and playing without a sound adds nothing.
  log_sink_set([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::ERROR) errors.emplace_back(message);
  });
  AudioPlayer player(*server_);
  player.set_stream("audio/missing.wav");
  EXPECT_FALSE(player.has_stream());
  player.play();
  EXPECT_FALSE(player.is_playing());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("audio/missing.wav"), std::string::npos);
}

TEST_F(AudioTest, StreamsAreReadAsTheyPlayNotLoaded) {
  AudioPlayer music(*server_);
  music.stream_from_file("audio/one_second.wav");
  EXPECT_TRUE(music.has_stream());
  EXPECT_EQ(null_->buffer_count(), 0u);  // nothing held whole
  music.play();
  server_->update(0.75);
  EXPECT_NEAR(null_->source(1)->position, 0.75, 1e-9);
  music.play();  // from the start again
  EXPECT_EQ(null_->source(1)->position, 0.0);

  // A loaded sound in its place plays by its own length, and a stream back in place by its.
  music.set_stream("audio/half_second.wav");
  music.play();
  // 0.6 s lies between the two lengths, so it tells which one is in force: the loaded half second
  // is over, while the stream of one second, given the same time below, still plays.
  server_->update(0.6);
  EXPECT_FALSE(music.is_playing());
  music.stream_from_file("audio/one_second.wav");
  music.play();
  server_->update(0.6);
  EXPECT_TRUE(music.is_playing());

  std::vector<std::string> errors;
  log_sink_set([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::ERROR) errors.emplace_back(message);
  });
  // The earlier stream is still playing at this point, so a failed change must both stop it and
  // leave the player without a sound.
  music.stream_from_file("audio/missing.wav");
  EXPECT_FALSE(music.has_stream());
  EXPECT_FALSE(music.is_playing());  // changing the sound stopped the one before
  music.play();
  server_->update(0.1);
  EXPECT_FALSE(music.is_playing());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("audio/missing.wav"), std::string::npos);
}

TEST_F(AudioTest, FinishedHandlersMayDestroyOtherPlayers) {
  auto a = std::make_unique<AudioPlayer>(*server_);
  auto b = std::make_unique<AudioPlayer>(*server_);
  a->set_stream("audio/half_second.wav");
  b->set_stream("audio/half_second.wav");
  int b_finished = 0;
  // Both sounds end in the same update, so b disappears while the server is still dealing with
  // finished players. The count of 0 relies on a being announced before b, the order in which they
  // were made and started.
  a->finished.connect([&] { b.reset(); });
  b->finished.connect([&] { ++b_finished; });
  a->play();
  b->play();
  server_->update(1.0);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(b_finished, 0);
}

TEST_F(AudioTest, PlayersOutlivingTheServerAreLeftHarmless) {
  auto player = std::make_unique<AudioPlayer>(*server_);
  player->set_stream("audio/one_second.wav");
  player->play();
  // From here on the player has no server. Asking, playing, changing the volume and the destructor
  // itself must all cope with that, and null_ may no longer be used.
  server_.reset();
  EXPECT_FALSE(player->is_playing());
  player->play();
  player->set_volume_db(-3);
  player.reset();
}

TEST(PcmSound, WavFormatsBecomeWhatTheDeviceTakes) {
  fs::path dir = fs::path(TEST_OUTPUT_DIR) / "audio_formats";
  fs::create_directories(dir);
  struct Case {
    const char* name;
    int channels, bits, format;
    int expect_channels, expect_bits;
  };
  // Mono and stereo at 8 or 16 bits pass unchanged; 32-bit float samples become 16-bit, and four
  // channels become two.
  const Case cases[] = {
      {"mono8.wav", 1, 8, 1, 1, 8},
      {"stereo16.wav", 2, 16, 1, 2, 16},
      {"float32.wav", 1, 32, 3, 1, 16},
      {"quad16.wav", 4, 16, 1, 2, 16},
  };
  for (const auto& c : cases) {
    write_wav(dir / c.name, c.channels, c.bits, 11025, 0.2, c.format);
    auto sound = pcm_load_wav((dir / c.name).string());
    ASSERT_TRUE(sound.has_value()) << c.name;
    EXPECT_EQ(sound->channels, c.expect_channels) << c.name;
    EXPECT_EQ(sound->bits, c.expect_bits) << c.name;
    EXPECT_NEAR(sound->duration(), 0.2, 1e-3) << c.name;
  }
}

TEST(OpenAlBackend, PlaysAndStopsWhenADeviceOpens) {
  auto backend = OpenAlAudioBackend::open();
  // A machine without an audio device skips the test instead of failing it.
  if (!backend) GTEST_SKIP() << "no OpenAL device here";
  PcmSound sound;
  sound.data.assign(8000 * 2, 0);
  sound.frequency = 8000;
  AudioBufferId buffer = backend->buffer_create(sound);
  AudioSourceId source = backend->source_create();
  ASSERT_NE(buffer, 0u);
  ASSERT_NE(source, 0u);
  backend->source_set_buffer(source, buffer);
  // Looping keeps the short sound from running out between the calls, so the checks do not depend
  // on timing.
  backend->source_set_looping(source, true);
  backend->source_play(source);
  EXPECT_TRUE(backend->source_active(source));
  backend->source_pause(source);
  // A paused source still counts as active, and only the stop below ends that.
  EXPECT_TRUE(backend->source_active(source));
  backend->source_stop(source);
  EXPECT_FALSE(backend->source_active(source));
}

}  // namespace
}  // namespace engine
