// AudioStreamPlayer: a sound player that stands in the scene tree, so that it pauses the way
// its node does: under a node that processes always (the pause menu) it plays on through a
// pause; under a pausable one it holds still until the pause ends. Leaving the tree stops it.
//
//   auto* click = view->add_child(std::make_unique<AudioStreamPlayer>(audio, "SoundClick"));
//   click->set_stream("audio/ui_button_click_2.wav");
//   click->play();
//
// The frame loop tells the audio server about the tree's pause: audio.set_paused(paused).
#pragma once

#include <string>

#include "engine/audio/audio_player.h"
#include "engine/scene/node.h"

namespace engine {

class AudioServer;

class AudioStreamPlayer : public Node {
 public:
  explicit AudioStreamPlayer(AudioServer& server, std::string name = "AudioStreamPlayer");

  // Settings and playback, as AudioPlayer has them
  void set_stream(const std::string& path) { player_.set_stream(path); }
  void set_bus(std::string_view bus) { player_.set_bus(bus); }
  void set_volume_db(float db) { player_.set_volume_db(db); }
  void set_pitch_scale(float pitch) { player_.set_pitch_scale(pitch); }
  void set_looping(bool looping) { player_.set_looping(looping); }
  void play();
  void stop() { player_.stop(); }
  bool is_playing() const { return player_.is_playing(); }
  // The player itself, for everything else (its `finished` signal among them).
  AudioPlayer& player() { return player_; }

  // Node
  void on_enter_tree() override;
  void on_exit_tree() override;

 private:
  // Whether this node would process while its tree is paused: the nearest pause mode that is
  // set, up the tree.
  bool plays_through_pause() const;

  AudioPlayer player_;
};

}  // namespace engine
