/*
 * Keeps playback as bookkeeping alone: a buffer is reduced to its length in seconds, and a source
 * is a record in a map. The setters and the play, pause, resume and stop calls change that record,
 * and update() moves playing sources on until they end or wrap. Time passes only in update(), so a
 * sound's end shows only after it. A call for an unknown source changes nothing.
 */
#include "engine/audio/null_audio_backend.h"

#include <cmath>

#include "engine/audio/pcm_sound.h"
#include "engine/audio/wav_stream.h"

namespace engine {

AudioBufferId NullAudioBackend::buffer_create(const PcmSound& sound) {
  // Buffers and sources draw on one counter that starts at 1, which leaves 0 free to mean no
  // buffer.
  AudioBufferId id = next_id_++;
  buffers_[id] = sound.duration();
  return id;
}

void NullAudioBackend::buffer_destroy(AudioBufferId buffer) {
  buffers_.erase(buffer);
}

AudioSourceId NullAudioBackend::source_create() {
  AudioSourceId id = next_id_++;
  sources_[id] = Source{};
  return id;
}

void NullAudioBackend::source_destroy(AudioSourceId source) {
  sources_.erase(source);
}

void NullAudioBackend::source_set_buffer(AudioSourceId source, AudioBufferId buffer) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.buffer = buffer;
  it->second.streamed = false;
  it->second.state = State::STOPPED;
  it->second.position = 0.0;
}

void NullAudioBackend::source_set_stream(AudioSourceId source, std::unique_ptr<WavStream> stream) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.buffer = 0;
  it->second.streamed = stream != nullptr;
  // Only the length is kept: the stream itself is destroyed when the call ends.
  it->second.stream_length = stream ? stream->duration() : 0.0;
  it->second.state = State::STOPPED;
  it->second.position = 0.0;
}

void NullAudioBackend::source_set_gain(AudioSourceId source, float gain) {
  if (auto it = sources_.find(source); it != sources_.end()) it->second.gain = gain;
}

void NullAudioBackend::source_set_pitch(AudioSourceId source, float pitch) {
  if (auto it = sources_.find(source); it != sources_.end()) it->second.pitch = pitch;
}

void NullAudioBackend::source_set_looping(AudioSourceId source, bool looping) {
  if (auto it = sources_.find(source); it != sources_.end()) it->second.looping = looping;
}

void NullAudioBackend::source_play(AudioSourceId source) {
  auto it = sources_.find(source);
  // A source with nothing to play stays as it is; one already playing or paused starts over from
  // 0.
  if (it == sources_.end() || (it->second.buffer == 0 && !it->second.streamed)) return;
  it->second.state = State::PLAYING;
  it->second.position = 0.0;
}

void NullAudioBackend::source_stop(AudioSourceId source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.state = State::STOPPED;
  it->second.position = 0.0;
}

void NullAudioBackend::source_pause(AudioSourceId source) {
  auto it = sources_.find(source);
  if (it != sources_.end() && it->second.state == State::PLAYING) it->second.state = State::PAUSED;
}

void NullAudioBackend::source_resume(AudioSourceId source) {
  auto it = sources_.find(source);
  if (it != sources_.end() && it->second.state == State::PAUSED) it->second.state = State::PLAYING;
}

bool NullAudioBackend::source_active(AudioSourceId source) {
  auto it = sources_.find(source);
  return it != sources_.end() && it->second.state != State::STOPPED;
}

void NullAudioBackend::update(double delta) {
  for (auto& [id, source] : sources_) {
    if (source.state != State::PLAYING) continue;
    double length = length_of(source);
    source.position += delta * source.pitch;
    if (source.position < length) continue;
    // Taking the remainder keeps the overshoot: at length 2 a position of 2.5 becomes 0.5, and a
    // step over several rounds wraps as well. A looping source of zero length has to stop here,
    // since fmod by 0 gives NaN.
    if (source.looping && length > 0.0) {
      source.position = std::fmod(source.position, length);
    } else {
      source.state = State::STOPPED;
      source.position = 0.0;
    }
  }
}

double NullAudioBackend::length_of(const Source& source) const {
  if (source.streamed) return source.stream_length;
  // A buffer destroyed while a source still names it counts as zero seconds long.
  auto buffer = buffers_.find(source.buffer);
  return buffer == buffers_.end() ? 0.0 : buffer->second;
}

const NullAudioBackend::Source* NullAudioBackend::source(AudioSourceId source) const {
  auto it = sources_.find(source);
  // The pointer holds until this source is destroyed, as a map does not move its entries when
  // others come and go.
  return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace engine
