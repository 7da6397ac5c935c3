// A writer of silent WAV files for the sound tests: the tests make the files they load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

// Writes a silent PCM WAV file: `format` 1 is integer samples, 3 is 32-bit float.
inline void write_wav(const std::filesystem::path& path, int channels, int bits, int frequency,
                      double seconds, int format = 1) {
  auto frames = static_cast<std::uint32_t>(frequency * seconds);
  std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels * bits / 8);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(static_cast<std::uint16_t>(format));
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(frequency));
  u32(static_cast<std::uint32_t>(frequency * channels * bits / 8));
  u16(static_cast<std::uint16_t>(channels * bits / 8));
  u16(static_cast<std::uint16_t>(bits));
  out.write("data", 4);
  u32(bytes);
  std::vector<char> silence(bytes, bits == 8 ? static_cast<char>(0x80) : 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace engine
