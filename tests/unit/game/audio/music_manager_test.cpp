// The music from start-up on, against the null sound device: on the bus "Music", looping,
// playing through a pause, streamed rather than loaded, and harmless when its file is missing.
#include "media/audio/music_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/volume.h"
#include "engine/core/log.h"
#include "unit/engine/audio/test_wav.h"

namespace {

namespace fs = std::filesystem;
using engine::NullAudioBackend;

class MusicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine::test_sound_folder("music_manager");
    fs::create_directories(root_ / "audio/music");
    auto backend = std::make_unique<NullAudioBackend>();
    null_ = backend.get();
    audio_ = std::make_unique<engine::AudioServer>(std::move(backend), root_.string());
  }
  void TearDown() override { engine::log_sink_set(nullptr); }

  void write_tune(double seconds) {
    engine::write_wav(root_ / MusicManager::kMainMusicPath, 1, 16, 8000, seconds);
  }
  // The music's player is the first one made: its source is the first one.
  const NullAudioBackend::Source& source() const { return *null_->source(1); }

  fs::path root_;
  NullAudioBackend* null_ = nullptr;
  std::unique_ptr<engine::AudioServer> audio_;
};

TEST_F(MusicManagerTest, TheTuneStartsOnTheMusicBusAndLoopsThroughPauses) {
  write_tune(1.0);
  audio_->bus_set_volume("Music", 0.5f);
  MusicManager music(*audio_);
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(music.player().get_bus(), "Music");
  EXPECT_NEAR(source().gain, engine::db_to_linear(MusicManager::kVolumeDb) * 0.5f, 1e-6);
  EXPECT_EQ(null_->buffer_count(), 0u);  // streamed, not held whole

  audio_->set_paused(true);
  for (int frame = 0; frame < 25; ++frame) audio_->update(0.1);
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(source().state, NullAudioBackend::State::PLAYING);
  EXPECT_NEAR(source().position, 0.5, 1e-6);  // 2.5 s into a one-second loop
}

TEST_F(MusicManagerTest, StopAndPlayAgainWithoutRestartingATunePlaying) {
  write_tune(1.0);
  MusicManager music(*audio_);
  audio_->update(0.4);
  music.play_main_music();  // already playing: goes on where it is
  EXPECT_NEAR(source().position, 0.4, 1e-9);

  music.stop_music();
  EXPECT_FALSE(music.is_playing());
  EXPECT_EQ(source().state, NullAudioBackend::State::STOPPED);
  music.play_main_music();
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(source().position, 0.0);
}

TEST_F(MusicManagerTest, AMissingTuneIsLoggedOnceAndStaysSilent) {
  std::vector<std::string> errors;
  engine::log_sink_set([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::ERROR) errors.emplace_back(message);
  });
  MusicManager music(*audio_);
  music.play_main_music();
  audio_->update(0.1);
  EXPECT_FALSE(music.is_playing());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(MusicManager::kMainMusicPath), std::string::npos);
}

}  // namespace
