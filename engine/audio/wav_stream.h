// WavStream: a WAV file read a little at a time, for sounds too long to hold whole (the music).
//
// The header is parsed once, at open; read() then hands out samples as the device takes them
// (8-bit unsigned or 16-bit signed native-endian, mono or stereo). PCM of 8 or 16 bits passes
// as it is; 24- and 32-bit integer and 32- and 64-bit float samples become 16-bit, and more
// than two channels are folded to two. A data chunk that claims more bytes than the file holds
// is read to the file's end.
//
//   auto music = WavStream::open("assets/audio/music/theme.wav");  // null: logged why
//   std::vector<std::uint8_t> chunk(music->frequency() / 2 * music->frame_bytes());
//   std::size_t frames = music->read(chunk.data(), music->frequency() / 2, /*looping=*/true);
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WavStream {
 public:
  // Null when the file is missing, damaged or holds a sample format it cannot convert (the
  // reason is logged as an error, with the path).
  static std::unique_ptr<WavStream> open(const std::string& path);
  ~WavStream();
  WavStream(const WavStream&) = delete;
  WavStream& operator=(const WavStream&) = delete;

  // What read() hands out
  int channels() const { return out_channels_; }  // 1 or 2
  int bits() const { return out_bits_; }          // 8 or 16
  int frequency() const { return frequency_; }
  std::size_t frame_bytes() const {
    return static_cast<std::size_t>(out_channels_ * out_bits_ / 8);
  }
  std::uint64_t frame_count() const { return frames_; }
  double duration() const;  // seconds at pitch 1

  // Writes up to `frames` frames (frames * frame_bytes() bytes) into `out`, going on from where
  // the last read ended. With `looping` it carries on from the data's start at its end, so
  // that a short answer means the end of a stream that does not loop, an empty stream, or a
  // file that can no longer be read.
  std::size_t read(std::uint8_t* out, std::size_t frames, bool looping);
  void rewind();
  std::uint64_t position() const { return position_; }  // frames into the data

 private:
  enum class Encoding { INTEGER, FLOAT };
  WavStream() = default;
  bool passes_through() const;
  std::size_t read_once(std::uint8_t* out, std::size_t frames);
  void convert(const std::uint8_t* raw, std::size_t frames, std::uint8_t* out) const;

  std::FILE* file_ = nullptr;
  std::string path_;
  Encoding encoding_ = Encoding::INTEGER;
  int in_channels_ = 1;
  int in_bytes_ = 2;  // per sample
  int out_channels_ = 1;
  int out_bits_ = 16;
  int frequency_ = 44100;
  long data_offset_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t position_ = 0;
  std::vector<std::uint8_t> raw_;  // file bytes awaiting conversion
};

}  // namespace engine
