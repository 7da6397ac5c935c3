/*
 * Loads a whole WAV file into memory through SDL. Samples the device can take are copied as they
 * are; others pass through an SDL converter that makes them 16-bit with at most two channels and
 * keeps the rate.
 */
#include "engine/audio/pcm_sound.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

// Frees what SDL_LoadWAV hands out, on every way out.
struct WavBuffer {
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~WavBuffer() {
    if (bytes) SDL_FreeWAV(bytes);
  }
};

bool device_ready(const SDL_AudioSpec& spec) {
  return (spec.format == AUDIO_U8 || spec.format == AUDIO_S16SYS) && spec.channels <= 2;
}

}  // namespace

double PcmSound::duration() const {
  std::size_t frame = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
  // Guards the divisions below. In 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz
  // are 44100 frames, or one second; an incomplete last frame is not counted.
  if (frame == 0 || frequency <= 0) return 0.0;
  return static_cast<double>(data.size() / frame) / frequency;
}

std::optional<PcmSound> pcm_load_wav(const std::string& path) {
  SDL_AudioSpec spec;
  WavBuffer wav;
  if (!SDL_LoadWAV(path.c_str(), &spec, &wav.bytes, &wav.length)) {
    log_error("[audio] cannot load sound " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  PcmSound sound;
  sound.frequency = spec.freq;
  if (device_ready(spec)) {
    sound.channels = spec.channels;
    sound.bits = spec.format == AUDIO_U8 ? 8 : 16;
    sound.data.assign(wav.bytes, wav.bytes + wav.length);
    return sound;
  }
  Uint8 channels = spec.channels > 2 ? 2 : spec.channels;
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels,
                        spec.freq) < 0) {
    log_error("[audio] cannot convert sound " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  // SDL converts in place and may need more room on the way than the source takes, hence the
  // length times len_mult.
  std::vector<std::uint8_t> work(static_cast<std::size_t>(wav.length) *
                                 static_cast<std::size_t>(convert.len_mult));
  std::memcpy(work.data(), wav.bytes, wav.length);
  convert.buf = work.data();
  convert.len = static_cast<int>(wav.length);
  if (SDL_ConvertAudio(&convert) < 0) {
    log_error("[audio] cannot convert sound " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  // Cuts the work space to the converted length: 8000 bytes of stereo float end as 4000.
  work.resize(static_cast<std::size_t>(convert.len_cvt));
  sound.channels = channels;
  sound.bits = 16;
  sound.data = std::move(work);
  return sound;
}

}  // namespace engine
