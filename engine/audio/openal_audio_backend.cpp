/*
 * Plays whole buffers by handing them to OpenAL, and streams by feeding a queue of small buffers
 * by hand. A streamed source has an entry in streams_; play, stop, pause, resume, looping and the
 * active query look there first and go straight to the device when there is none. Playing a stream
 * fills its queue from the beginning, and update() then takes back played buffers, refills them
 * and notices the end. OpenAL will not delete a buffer that a source still holds, so teardown
 * detaches or deletes sources before buffers, and the context goes last.
 */
#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>

#include "engine/audio/pcm_sound.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/log.h"

namespace engine {

// The device and its context, current while the backend lives.
struct OpenAlAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  // Runs in this order because a context should not be current when destroyed, and a device closes
  // only once its contexts are gone. Either pointer may be null when open() gave up halfway.
  ~Device() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

// A streamed source's reader and its queue. `state` is what the player asked for: the device's
// own may lag behind it (a source that ran dry stops by itself).
struct OpenAlAudioBackend::Stream {
  enum class State { STOPPED, PLAYING, PAUSED };

  std::unique_ptr<WavStream> reader;
  std::array<ALuint, kStreamBuffers> buffers{};
  std::vector<std::uint8_t> chunk;  // one buffer's samples on their way to the device
  std::size_t chunk_frames = 1;
  ALenum format = AL_FORMAT_MONO16;
  bool looping = false;
  bool drained = false;  // the reader has nothing more for this play
  State state = State::STOPPED;

  // Only once no source holds the buffers any more.
  ~Stream() { alDeleteBuffers(kStreamBuffers, buffers.data()); }

  // Reads the next chunk into `buffer` and queues it; false when there was nothing to read.
  bool queue_next(ALuint source, ALuint buffer) {
    if (drained) return false;
    std::size_t frames = reader->read(chunk.data(), chunk_frames, looping);
    // A short read means the end, since a looping reader wraps round to fill the chunk. The frames
    // it did get are still queued, and the next call returns false. Looping switched on after this
    // point takes effect only with the next play.
    if (frames < chunk_frames) drained = true;
    if (frames == 0) return false;
    // The buffer must not be on a queue while it is filled, so callers pass only fresh or unqueued
    // ones.
    alBufferData(buffer, format, chunk.data(), static_cast<ALsizei>(frames * reader->frame_bytes()),
                 reader->frequency());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
  }
};

namespace {

// Any channel count but 2 is taken as mono, and any sample size but 8 as 16 bits.
ALenum format_of(int channels, int bits) {
  if (channels == 2) return bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  return bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
}

// Stops the source and lets go of every buffer queued on it.
void source_unqueue_all(ALuint source) {
  // The stop comes first because OpenAL refuses to change the buffer of a playing source; setting
  // buffer 0 then releases the whole queue, played or not.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

void erase_id(std::vector<std::uint32_t>& ids, std::uint32_t id) {
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open() {
  // Owns the handles from the start, so each early return below releases what was made so far.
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
  // Deleting the sources frees the buffers they hold, both the streams' and the plain ones. The
  // context is still current here, as device_ is destroyed only after this body.
  for (AudioSourceId source : sources_) {
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  streams_.clear();
  for (AudioBufferId buffer : buffers_) {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
  }
}

AudioBufferId OpenAlAudioBackend::buffer_create(const PcmSound& sound) {
  // Clears any error left by an earlier call, so that the checks below see only this one's.
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(id, format_of(sound.channels, sound.bits), sound.data.data(),
               static_cast<ALsizei>(sound.data.size()), sound.frequency);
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
  // Has to come before the source is deleted, because dropping the stream detaches its buffers
  // through the source's id.
  stream_drop(source);
  ALuint id = source;
  alSourceStop(id);
  alDeleteSources(1, &id);
  erase_id(sources_, source);
}

void OpenAlAudioBackend::source_set_buffer(AudioSourceId source, AudioBufferId buffer) {
  // A stream left in streams_ would go on steering the source, since stream_of() is asked first.
  stream_drop(source);
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlAudioBackend::source_set_stream(AudioSourceId source,
                                           std::unique_ptr<WavStream> stream) {
  stream_drop(source);
  // Needed besides the drop: a plain buffer must be detached too, as a source holding one cannot
  // take queued buffers. A null stream thus leaves the source empty.
  source_unqueue_all(source);
  if (!stream) return;
  auto queue = std::make_unique<Stream>();
  alGetError();
  alGenBuffers(kStreamBuffers, queue->buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    // The failed call made no buffers, and OpenAL ignores buffer 0 on deletion, so the Stream's
    // destructor then deletes nothing.
    queue->buffers = {};
    log_error("[audio] the sound device refused the buffers of a stream");
    return;
  }
  queue->format = format_of(stream->channels(), stream->bits());
  // At 44100 Hz a chunk is 22050 frames, or 88200 bytes in 16-bit stereo. The minimum of one frame
  // matters at a rate of 1 Hz, where half a second rounds down to none.
  queue->chunk_frames = std::max<std::size_t>(
      1, static_cast<std::size_t>(stream->frequency() * kStreamBufferSeconds));
  queue->chunk.resize(queue->chunk_frames * stream->frame_bytes());
  queue->reader = std::move(stream);
  // The device would loop the queue, not the sound: the stream loops by reading on.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  streams_[source] = std::move(queue);
}

void OpenAlAudioBackend::source_set_gain(AudioSourceId source, float gain) {
  alSourcef(source, AL_GAIN, gain);
}

void OpenAlAudioBackend::source_set_pitch(AudioSourceId source, float pitch) {
  alSourcef(source, AL_PITCH, pitch);
}

void OpenAlAudioBackend::source_set_looping(AudioSourceId source, bool looping) {
  if (Stream* stream = stream_of(source)) {
    // The flag belongs to the stream and starts false, so looping has to be set after the stream
    // is attached.
    stream->looping = looping;
    return;
  }
  alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::source_play(AudioSourceId source) {
  if (Stream* stream = stream_of(source)) {
    stream_start(source, *stream);
    return;
  }
  // Without the rewind, playing a paused source would carry on from the pause.
  alSourceRewind(source);
  alSourcePlay(source);
}

void OpenAlAudioBackend::source_stop(AudioSourceId source) {
  if (Stream* stream = stream_of(source)) {
    source_unqueue_all(source);
    stream->state = Stream::State::STOPPED;
    return;
  }
  alSourceStop(source);
}

void OpenAlAudioBackend::source_pause(AudioSourceId source) {
  if (Stream* stream = stream_of(source)) {
    if (stream->state != Stream::State::PLAYING) return;
    // Pausing does nothing to a source that ran dry, but this state keeps stream_refill() from
    // starting it again.
    stream->state = Stream::State::PAUSED;
    alSourcePause(source);
    return;
  }
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) alSourcePause(source);
}

void OpenAlAudioBackend::source_resume(AudioSourceId source) {
  if (Stream* stream = stream_of(source)) {
    if (stream->state != Stream::State::PAUSED) return;
    stream->state = Stream::State::PLAYING;
    stream_refill(source, *stream);  // plays on from where the pause held it
    return;
  }
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // The check matters because alSourcePlay would also start a stopped source.
  if (state == AL_PAUSED) alSourcePlay(source);
}

bool OpenAlAudioBackend::source_active(AudioSourceId source) {
  // Goes by what was asked for, so a stream that ran dry between updates still counts as active.
  if (Stream* stream = stream_of(source)) return stream->state != Stream::State::STOPPED;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlAudioBackend::update(double delta) {
  (void)delta;
  for (auto& [source, stream] : streams_) {
    // Paused streams are refilled as well, which has their queue full for the resume;
    // stream_refill() does not start them.
    if (stream->state != Stream::State::STOPPED) stream_refill(source, *stream);
  }
}

OpenAlAudioBackend::Stream* OpenAlAudioBackend::stream_of(AudioSourceId source) {
  auto it = streams_.find(source);
  return it == streams_.end() ? nullptr : it->second.get();
}

void OpenAlAudioBackend::stream_drop(AudioSourceId source) {
  auto it = streams_.find(source);
  if (it == streams_.end()) return;
  // Must precede the erase, whose destructor deletes the buffers.
  source_unqueue_all(source);
  streams_.erase(it);
}

void OpenAlAudioBackend::stream_start(AudioSourceId source, Stream& stream) {
  // Frees all the buffers for refilling, even when the stream is started again in the middle of a
  // play.
  source_unqueue_all(source);
  stream.reader->rewind();
  stream.drained = false;
  for (ALuint buffer : stream.buffers) {
    // A short sound leaves buffers unused: 0.8 seconds fills one with 0.5 and a second with 0.3,
    // and the third call finds the reader drained.
    if (!stream.queue_next(source, buffer)) break;
  }
  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  // A stream with no frames queues nothing and stays stopped.
  stream.state = queued > 0 ? Stream::State::PLAYING : Stream::State::STOPPED;
  if (queued > 0) alSourcePlay(source);
}

void OpenAlAudioBackend::stream_refill(AudioSourceId source, Stream& stream) {
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  std::array<ALuint, kStreamBuffers> played{};
  processed = std::clamp<ALint>(processed, 0, kStreamBuffers);
  // Buffers come off in the order they were played, and refilling them in that order keeps the
  // sound in sequence. The clamp keeps the count within the array.
  if (processed > 0) alSourceUnqueueBuffers(source, processed, played.data());
  for (ALint i = 0; i < processed; ++i) {
    // Once the reader is drained the remaining buffers stay off the queue, which shrinks until it
    // is empty and the end is seen below.
    if (!stream.queue_next(source, played[static_cast<std::size_t>(i)])) break;
  }
  if (stream.state != Stream::State::PLAYING) return;
  ALint state = 0, queued = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return;
  // A source that ran dry counts all its buffers as processed, so an empty queue here means the
  // reader had nothing more to give.
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  if (queued > 0) {
    alSourcePlay(source);  // ran dry in a long frame, or held by a pause: go on
  } else {
    stream.state = Stream::State::STOPPED;  // played to its end
  }
}

}  // namespace engine
