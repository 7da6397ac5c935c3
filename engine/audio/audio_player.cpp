/*
 * Turns the calls on one sound into calls on one backend source, created with the player and
 * destroyed with it. Settings are kept in the player as well as sent on, and play() sends gain,
 * pitch and looping again. The server drives the rest: it reports changes of pause and bus volume,
 * polls for the end of the sound, and detaches the player when it goes away. After that, calls
 * change only the player's own fields.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/audio_server.h"
#include "engine/audio/volume.h"
#include "engine/audio/wav_stream.h"

namespace engine {

AudioPlayer::AudioPlayer(AudioServer& server) : server_(&server) {
  source_ = server_->backend().source_create();
  server_->player_add(this);
}

AudioPlayer::~AudioPlayer() {
  if (!server_) return;
  server_->player_remove(this);
  if (source_) server_->backend().source_destroy(source_);
}

void AudioPlayer::set_stream(const std::string& path) {
  stop();
  stream_path_ = path;
  streamed_ = false;
  // The path is kept even when loading fails, so get_stream() can name a sound while has_stream()
  // is false.
  buffer_ = (path.empty() || !server_) ? nullptr : server_->sound_load(path);
  if (server_ && source_) server_->backend().source_set_buffer(source_, buffer_ ? buffer_->id : 0);
}

void AudioPlayer::stream_from_file(const std::string& path) {
  stop();
  stream_path_ = path;
  buffer_ = nullptr;
  streamed_ = false;
  if (!server_ || !source_) return;
  auto stream = path.empty() ? nullptr : server_->stream_open(path);
  // Must be read before the move below, which leaves the pointer null.
  streamed_ = stream != nullptr;
  server_->backend().source_set_stream(source_, std::move(stream));
}

void AudioPlayer::set_bus(std::string_view bus) {
  bus_ = std::string(bus);
  gain_update();
}

void AudioPlayer::set_volume_db(float db) {
  volume_db_ = db;
  gain_update();
}

void AudioPlayer::set_pitch_scale(float pitch) {
  pitch_ = std::max(pitch, 0.01f);
  if (server_ && source_) server_->backend().source_set_pitch(source_, pitch_);
}

void AudioPlayer::set_looping(bool looping) {
  looping_ = looping;
  if (server_ && source_) server_->backend().source_set_looping(source_, looping_);
}

void AudioPlayer::set_process_always(bool always) {
  process_always_ = always;
  pause_update();
}

void AudioPlayer::play() {
  if (!server_ || !source_ || !has_stream()) return;
  AudioBackend& backend = server_->backend();
  gain_update();
  backend.source_set_pitch(source_, pitch_);
  backend.source_set_looping(source_, looping_);
  backend.source_play(source_);
  playing_ = true;
  // A fresh start is not held yet. If the server is paused, pause_update() then sees the change
  // and pauses the source at once, while is_playing() stays true.
  held_ = false;
  pause_update();
}

void AudioPlayer::stop() {
  if (server_ && source_) server_->backend().source_stop(source_);
  playing_ = false;
  held_ = false;
}

float AudioPlayer::effective_gain() const {
  float bus = server_ ? server_->bus_get_volume(bus_) : 1.0f;
  return db_to_linear(volume_db_) * bus;
}

void AudioPlayer::gain_update() {
  if (server_ && source_) server_->backend().source_set_gain(source_, effective_gain());
}

void AudioPlayer::pause_update() {
  if (!server_ || !source_ || !playing_) return;
  bool hold = server_->is_paused() && !process_always_;
  // Acts only on a change, so the source gets one pause and one resume for each hold.
  if (hold == held_) return;
  held_ = hold;
  if (hold) {
    server_->backend().source_pause(source_);
  } else {
    server_->backend().source_resume(source_);
  }
}

bool AudioPlayer::poll_finished() {
  // A held sound is never reported as ended. Clearing playing_ below makes each end count once.
  if (!playing_ || held_ || !server_ || !source_) return false;
  if (server_->backend().source_active(source_)) return false;
  playing_ = false;
  return true;
}

void AudioPlayer::detach() {
  server_ = nullptr;
  source_ = 0;
  buffer_ = nullptr;
  streamed_ = false;
  playing_ = false;
}

}  // namespace engine
