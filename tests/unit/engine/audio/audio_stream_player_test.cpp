/*
 * Plays a one-second tone through players in a scene tree and checks that a player holds, goes on
 * and stops with its node. The fixture's server has a silent backend, and time passes only when a
 * test calls frame(), which steps the tree before it hands the pause state to the server and
 * updates the sound.
 */
#include "engine/audio/audio_stream_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/scene/scene_tree.h"
#include "unit/engine/audio/test_wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioStreamPlayerTest : public ::testing::Test {
 protected:
  AudioStreamPlayerTest() {
    fs::path root = fs::path(TEST_OUTPUT_DIR) / "audio_nodes" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(root);
    write_wav(root / "tone.wav", 1, 8, 8000, 1.0);
    audio_ = std::make_unique<AudioServer>(std::make_unique<NullAudioBackend>(), root.string());
  }

  // One frame as the game runs it: the tree steps, the sound follows its pause.
  void frame(double delta) {
    tree_.step(delta);
    audio_->set_paused(tree_.is_paused());
    audio_->update(delta);
  }

  // Declared before the tree, so destroyed after it: the players in the tree were built on this
  // server.
  std::unique_ptr<AudioServer> audio_;
  SceneTree tree_;
};

TEST_F(AudioStreamPlayerTest, PlayersPauseAsTheirNodesDo) {
  auto* menu = tree_.get_root()->add_child(std::make_unique<Node>("PauseMenu"));
  menu->set_pause_mode(PauseMode::ALWAYS);
  auto* menu_click = menu->add_child(std::make_unique<AudioStreamPlayer>(*audio_, "Click"));
  auto* board_sound = tree_.get_root()->add_child(std::make_unique<AudioStreamPlayer>(*audio_));
  menu_click->set_stream("tone.wav");
  board_sound->set_stream("tone.wav");
  menu_click->play();
  board_sound->play();
  tree_.set_paused(true);
  // 12 frames of 0.1 s make 1.2 s, enough to run out the 1.0 s tone. The held player needs the
  // second such run, after the pause.
  for (int k = 0; k < 12; ++k) frame(0.1);
  EXPECT_FALSE(menu_click->is_playing());  // played to its end through the pause
  EXPECT_TRUE(board_sound->is_playing());  // held
  tree_.set_paused(false);
  for (int k = 0; k < 12; ++k) frame(0.1);
  EXPECT_FALSE(board_sound->is_playing());
}

TEST_F(AudioStreamPlayerTest, LeavingTheTreeStops) {
  auto* sound = tree_.get_root()->add_child(std::make_unique<AudioStreamPlayer>(*audio_));
  sound->set_stream("tone.wav");
  sound->set_looping(true);
  sound->play();
  frame(0.1);
  EXPECT_TRUE(sound->is_playing());
  // remove_child hands back ownership, so the player can still be asked. As it loops, it cannot
  // have stopped by reaching its end.
  auto removed = tree_.get_root()->remove_child(sound);
  EXPECT_FALSE(static_cast<AudioStreamPlayer*>(removed.get())->is_playing());
}

}  // namespace
}  // namespace engine
