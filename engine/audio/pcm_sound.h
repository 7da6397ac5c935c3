// PcmSound: decoded sound samples as the device takes them (8-bit unsigned or 16-bit signed
// native-endian, mono or stereo), read from WAV files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
  std::vector<std::uint8_t> data;
  int channels = 1;       // 1 or 2
  int bits = 16;          // 8 or 16
  int frequency = 44100;  // samples per second and channel

  // Seconds of sound at pitch 1.
  double duration() const;
};

// Reads a WAV file through SDL and converts any other sample format to 16 bits, and more than
// two channels to two. nullopt when the file is missing or unreadable (the reason is logged).
std::optional<PcmSound> pcm_load_wav(const std::string& path);

}  // namespace engine
