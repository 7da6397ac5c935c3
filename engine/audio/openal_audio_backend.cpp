#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/pcm_sound.h"
#include "engine/core/log.h"

namespace engine {

// The device and its context, current while the backend lives.
struct OpenAlAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  ~Device() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

namespace {

ALenum format_of(const PcmSound& sound) {
  if (sound.channels == 2) return sound.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  return sound.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
}

void erase_id(std::vector<std::uint32_t>& ids, std::uint32_t id) {
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open() {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (!device->device) {
    log_warning("[audio] no sound device; playing silently");
    return nullptr;
  }
  device->context = alcCreateContext(device->device, nullptr);
  if (!device->context || !alcMakeContextCurrent(device->context)) {
    log_warning("[audio] cannot start the sound device; playing silently");
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(device)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  for (AudioSourceId source : sources_) {
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  for (AudioBufferId buffer : buffers_) {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
  }
}

AudioBufferId OpenAlAudioBackend::buffer_create(const PcmSound& sound) {
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(id, format_of(sound), sound.data.data(), static_cast<ALsizei>(sound.data.size()),
               sound.frequency);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_.push_back(id);
  return id;
}

void OpenAlAudioBackend::buffer_destroy(AudioBufferId buffer) {
  ALuint id = buffer;
  alDeleteBuffers(1, &id);
  erase_id(buffers_, buffer);
}

AudioSourceId OpenAlAudioBackend::source_create() {
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  // Sounds of the interface: no position, no distance fading.
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
  sources_.push_back(id);
  return id;
}

void OpenAlAudioBackend::source_destroy(AudioSourceId source) {
  ALuint id = source;
  alSourceStop(id);
  alDeleteSources(1, &id);
  erase_id(sources_, source);
}

void OpenAlAudioBackend::source_set_buffer(AudioSourceId source, AudioBufferId buffer) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlAudioBackend::source_set_gain(AudioSourceId source, float gain) {
  alSourcef(source, AL_GAIN, gain);
}

void OpenAlAudioBackend::source_set_pitch(AudioSourceId source, float pitch) {
  alSourcef(source, AL_PITCH, pitch);
}

void OpenAlAudioBackend::source_set_looping(AudioSourceId source, bool looping) {
  alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::source_play(AudioSourceId source) {
  alSourceRewind(source);
  alSourcePlay(source);
}

void OpenAlAudioBackend::source_stop(AudioSourceId source) {
  alSourceStop(source);
}

void OpenAlAudioBackend::source_pause(AudioSourceId source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) alSourcePause(source);
}

void OpenAlAudioBackend::source_resume(AudioSourceId source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(source);
}

bool OpenAlAudioBackend::source_active(AudioSourceId source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace engine
