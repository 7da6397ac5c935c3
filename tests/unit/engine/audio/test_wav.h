// Writers of WAV files for the sound tests: the tests make the files they load.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// A folder of its own for the running test under the test output: ctest runs the tests side by
// side, and a file rewritten under a reader would look broken to it.
inline std::filesystem::path test_sound_folder(const char* group) {
  std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / group /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(folder);
  return folder;
}

// Appends `v` to `out` little-endian, in `bytes` bytes.
inline void put_le(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// The bytes of a WAV file holding `samples` as they are (already in the file's encoding):
// `format` 1 is integer samples, 3 is float.
inline std::string wav_bytes(int channels, int bits, int frequency, const std::string& samples,
                             int format = 1) {
  std::string out = "RIFF";
  put_le(out, 36 + samples.size(), 4);
  out += "WAVEfmt ";
  put_le(out, 16, 4);
  put_le(out, static_cast<std::uint64_t>(format), 2);
  put_le(out, static_cast<std::uint64_t>(channels), 2);
  put_le(out, static_cast<std::uint64_t>(frequency), 4);
  put_le(out, static_cast<std::uint64_t>(frequency * channels * bits / 8), 4);
  put_le(out, static_cast<std::uint64_t>(channels * bits / 8), 2);
  put_le(out, static_cast<std::uint64_t>(bits), 2);
  out += "data";
  put_le(out, samples.size(), 4);
  return out + samples;
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes a silent PCM WAV file: `format` 1 is integer samples, 3 is 32-bit float.
inline void write_wav(const std::filesystem::path& path, int channels, int bits, int frequency,
                      double seconds, int format = 1) {
  auto frames = static_cast<std::size_t>(frequency * seconds);
  std::string silence(frames * static_cast<std::size_t>(channels * bits / 8),
                      bits == 8 ? static_cast<char>(0x80) : 0);
  write_file(path, wav_bytes(channels, bits, frequency, silence, format));
}

}  // namespace engine
