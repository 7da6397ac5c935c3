/*
 * Keeps the list of live players, the bus volumes and the loaded sounds, all on top of one
 * backend. Players register themselves on construction and reach the backend through the server;
 * changes of pause or bus volume are passed back to them through that list. Once a frame update()
 * moves the backend on first, then looks for sounds that have ended.
 */
#include "engine/audio/audio_server.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/audio/pcm_sound.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/log.h"

namespace engine {

// A null backend is replaced by the silent one. backend_ is read from owned_backend_, so that
// member must stay declared first.
AudioServer::AudioServer(std::unique_ptr<AudioBackend> backend, std::string assets_root)
    : owned_backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      backend_(owned_backend_.get()),
      assets_root_(std::move(assets_root)) {}

AudioServer::AudioServer(AudioBackend& backend, std::string assets_root)
    : backend_(&backend), assets_root_(std::move(assets_root)) {}

AudioServer::~AudioServer() {
  // Players are detached before the buffers go, so one that is still alive makes no further call
  // on the server. The backend itself is destroyed only after this body, as a member.
  for (AudioPlayer* player : players_) player->detach();
  for (const auto& [path, sound] : sounds_) backend_->buffer_destroy(sound->id);
}

std::unique_ptr<AudioBackend> AudioServer::open_backend() {
  if (auto device = OpenAlAudioBackend::open()) return device;
  return std::make_unique<NullAudioBackend>();
}

void AudioServer::bus_set_volume(std::string_view bus, float linear) {
  auto it = buses_.find(bus);
  if (it == buses_.end()) {
    log_warning("[audio] no bus named " + std::string(bus));
    return;
  }
  it->second = std::clamp(linear, 0.0f, 1.0f);
  bus_changed(bus);
}

float AudioServer::bus_get_volume(std::string_view bus) const {
  auto it = buses_.find(bus);
  return it == buses_.end() ? 1.0f : it->second;
}

bool AudioServer::bus_exists(std::string_view bus) const {
  return buses_.find(bus) != buses_.end();
}

std::shared_ptr<const SoundBuffer> AudioServer::sound_load(const std::string& path) {
  if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
  auto pcm = pcm_load_wav(asset_path(path));
  // Failures are not cached: the next call for the same path tries the file again.
  if (!pcm) return nullptr;
  AudioBufferId id = backend_->buffer_create(*pcm);
  if (id == 0) {
    log_error("[audio] the sound device refused " + path);
    return nullptr;
  }
  auto sound = std::make_shared<SoundBuffer>(SoundBuffer{id, pcm->duration()});
  // The cache holds a share of its own, so a sound stays loaded until the server ends, even with
  // no player using it.
  sounds_.emplace(path, sound);
  return sound;
}

std::unique_ptr<WavStream> AudioServer::stream_open(const std::string& path) const {
  return WavStream::open(asset_path(path));
}

void AudioServer::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (AudioPlayer* player : players_) player->pause_update();
}

void AudioServer::update(double delta) {
  backend_->update(delta);
  // Handlers may destroy players or make new ones: hold weak handles, not the list itself.
  std::vector<ObjectRef<AudioPlayer>> ended;
  for (AudioPlayer* player : players_) {
    if (player->poll_finished()) ended.emplace_back(player);
  }
  for (auto& player : ended) {
    // All players are polled before the first signal, so a sound restarted by a handler is not
    // polled again until the next update. A player destroyed by an earlier handler gives null and
    // is skipped.
    if (AudioPlayer* alive = player.get()) alive->finished.emit();
  }
}

void AudioServer::player_add(AudioPlayer* player) {
  players_.push_back(player);
}

void AudioServer::player_remove(AudioPlayer* player) {
  players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

std::string AudioServer::asset_path(const std::string& path) const {
  // With the root "assets", "audio/a.wav" becomes "assets/audio/a.wav"; with an empty root the
  // path is used as it is.
  return assets_root_.empty() ? path : assets_root_ + "/" + path;
}

void AudioServer::bus_changed(std::string_view bus) {
  for (AudioPlayer* player : players_) {
    if (player->get_bus() == bus) player->gain_update();
  }
}

}  // namespace engine
