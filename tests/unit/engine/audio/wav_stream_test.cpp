// The WAV stream reader on small files written here: what it hands the device for each sample
// format, how it walks the chunks and trusts the file over a size that lies, what it refuses,
// and how reads go on across the end of a looping stream.
#include "engine/audio/wav_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "unit/engine/audio/test_wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and a way to put bytes there as a file that WavStream can open by
// path.
class WavStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_sound_folder("wav_stream"); }
  // Takes away a log sink that a test left behind when an ASSERT ended it early; the sink refers
  // to that test's local variables.
  void TearDown() override { log_sink_set(nullptr); }

  std::string write(const std::string& name, const std::string& bytes) {
    fs::path path = dir_ / name;
    write_file(path, bytes);
    return path.string();
  }

  fs::path dir_;
};

// Samples of `bytes` bytes each, little-endian.
std::string samples(std::initializer_list<std::int64_t> values, int bytes) {
  std::string out;
  // The cast extends the sign and put_le keeps the low bytes, which gives two's complement at any
  // width: -1000 in 2 bytes is 0xFC18, stored as 18 FC.
  for (std::int64_t v : values) put_le(out, static_cast<std::uint64_t>(v), bytes);
  return out;
}
std::string floats(std::initializer_list<float> values) {
  std::string out;
  // The bit pattern is written, not the rounded value: 0.25f is 0x3E800000, stored as 00 00 80 3E.
  for (float v : values) put_le(out, std::bit_cast<std::uint32_t>(v), 4);
  return out;
}
std::string doubles(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) put_le(out, std::bit_cast<std::uint64_t>(v), 8);
  return out;
}

// A mono 16-bit file whose frame i holds the sample i.
std::string ramp(int frames) {
  std::string data;
  for (int i = 0; i < frames; ++i) put_le(data, static_cast<std::uint64_t>(i), 2);
  return wav_bytes(1, 16, 8000, data);
}

// Reads the bytes as samples in the machine's own byte order. They are copied, since a byte buffer
// may not be read through an int16 pointer; an odd last byte is dropped.
std::vector<std::int16_t> as_s16(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

TEST_F(WavStreamTest, SamplesComeOutAsTheDeviceTakesThem) {
  struct Case {
    const char* name;
    int channels, bits, format;
    std::string data;
    int out_channels, out_bits;
    std::vector<int> out;  // samples as handed out, 8-bit ones unsigned
  };
  // Mono and stereo at 8 or 16 bits keep their layout; the other cases come out as 16 bits with at
  // most two channels. 24-bit samples lose their low byte (0x400000 / 256 = 16384), and floats are
  // clamped to -1..1 before scaling, so -1.5 gives -32767. In quad16 the left side is (8000 + 4000
  // / 2 + 4000 / 2) / 2 = 6000 and the right (-8000 + 4000) / 2 = -2000. In quad8, 0xC0 is 64
  // above the 0x80 midpoint: 64 * 256 / 2 = 8192.
  const Case cases[] = {
      {"mono8", 1, 8, 1, samples({0x00, 0x80, 0xFF}, 1), 1, 8, {0x00, 0x80, 0xFF}},
      {"stereo16",
       2,
       16,
       1,
       samples({1000, -1000, 32767, -32768}, 2),
       2,
       16,
       {1000, -1000, 32767, -32768}},
      {"mono24",
       1,
       24,
       1,
       samples({0x400000, -0x400000, 0x7FFFFF}, 3),
       1,
       16,
       {16384, -16384, 32767}},
      {"mono32", 1, 32, 1, samples({0x40000000, INT32_MIN}, 4), 1, 16, {16384, -32767}},
      {"float32", 1, 32, 3, floats({0.25f, -1.5f, 0.0f}), 1, 16, {8192, -32767, 0}},
      {"float64_stereo", 2, 64, 3, doubles({0.5, -0.5}), 2, 16, {16384, -16384}},
      // The back pair goes to both sides at half weight, all of it scaled down to fit.
      {"quad16", 4, 16, 1, samples({8000, -8000, 4000, 4000}, 2), 2, 16, {6000, -2000}},
      {"quad8", 4, 8, 1, samples({0xC0, 0x40, 0x80, 0x80}, 1), 2, 16, {8192, -8192}},
  };
  for (const Case& c : cases) {
    auto stream = WavStream::open(write(std::string(c.name) + ".wav",
                                        wav_bytes(c.channels, c.bits, 11025, c.data, c.format)));
    ASSERT_NE(stream, nullptr) << c.name;
    EXPECT_EQ(stream->channels(), c.out_channels) << c.name;
    EXPECT_EQ(stream->bits(), c.out_bits) << c.name;
    EXPECT_EQ(stream->frequency(), 11025) << c.name;
    std::size_t frames = c.out.size() / static_cast<std::size_t>(c.out_channels);
    ASSERT_EQ(stream->frame_count(), frames) << c.name;
    // Four guard bytes follow the expected data, and the read asks for three frames too many. It
    // has to return the true count and leave the first guard byte as it was.
    std::vector<std::uint8_t> out(frames * stream->frame_bytes() + 4, 0xEE);
    EXPECT_EQ(stream->read(out.data(), frames + 3, false), frames) << c.name;
    EXPECT_EQ(out[frames * stream->frame_bytes()], 0xEE) << c.name << ": wrote past the end";
    out.resize(frames * stream->frame_bytes());
    std::vector<int> got;
    if (c.out_bits == 8) {
      got.assign(out.begin(), out.end());
    } else {
      for (std::int16_t s : as_s16(out)) got.push_back(s);
    }
    ASSERT_EQ(got.size(), c.out.size()) << c.name;
    // A difference of 1 is allowed, so scaling by 32767 passes as well as by 32768: 0.25 gives
    // 8191.75 or 8192.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.out[i], 1) << c.name << i;
  }
}

TEST_F(WavStreamTest, ChunksAreWalkedAndTheFileIsTrustedOverItsDataSize) {
  const std::string good = ramp(10);  // 44 bytes of header, 20 of samples
  // The RIFF header takes bytes 0 to 11, the format chunk 12 to 35 (8 of chunk header, 16 of
  // fields) and the data chunk's header 36 to 43.
  const std::string fmt = good.substr(12, 24);
  const std::string samples20 = good.substr(44);
  // The claimed size is separate from the bytes that follow, so a case can make the header lie.
  auto data_chunk = [&](std::uint64_t claimed, const std::string& bytes) {
    std::string out = "data";
    put_le(out, claimed, 4);
    return out + bytes;
  };
  auto riff = [](const std::string& chunks) {
    std::string out = "RIFF";
    put_le(out, 4 + chunks.size(), 4);
    return out + "WAVE" + chunks;
  };
  // The long form of the format chunk: 16 common bytes, then 2 + 2 + 4 + 2 + 14 more, which makes
  // the 40 written as its size. The format tag at offset 8 becomes 0xFFFE, so the real format has
  // to come from the sub-format further on.
  std::string extensible = "fmt ";
  put_le(extensible, 40, 4);
  extensible += fmt.substr(8, 16);  // PCM, mono, 8000 Hz, 16 bits
  extensible.replace(8, 2, samples({0xFFFE}, 2));
  put_le(extensible, 22, 2);   // extension size
  put_le(extensible, 16, 2);   // valid bits
  put_le(extensible, 0x4, 4);  // the front centre speaker
  put_le(extensible, 1, 2);    // the sub-format: PCM
  // Filler for the rest of the sub-format field. The case still has to open, so the reader may go
  // only by the two bytes before it.
  extensible += std::string(14, '\x01');

  struct Case {
    const char* name;
    std::string bytes;
    std::uint64_t frames;
  };
  // The LIST chunk of 3 bytes is followed by a pad byte, since chunks start at even offsets;
  // without skipping it the reader would miss the format. The two oversized claims are cut to the
  // 20 bytes present, and 21 bytes still make 10 whole frames. In the last case the claim of 12
  // bytes is true and gives 6 frames: reading on to the end of the file would play the LIST chunk
  // as sound.
  const Case cases[] = {
      {"odd_chunk_before_format",
       riff("LIST" + samples({3}, 4) + "abc" + '\0' + fmt + data_chunk(20, samples20)), 10},
      {"extensible_format", riff(extensible + data_chunk(20, samples20)), 10},
      {"data_before_format", riff(data_chunk(20, samples20) + fmt), 10},
      {"size_left_unwritten", riff(fmt + data_chunk(0xFFFFFFFF, samples20)), 10},
      {"size_past_the_end", riff(fmt + data_chunk(1000, samples20)), 10},
      {"ragged_last_frame", riff(fmt + data_chunk(21, samples20 + 'x')), 10},
      {"chunk_after_the_data",
       riff(fmt + data_chunk(12, samples20.substr(0, 12)) + "LIST" + samples({4}, 4) + "abcd"), 6},
  };
  for (const Case& c : cases) {
    auto stream = WavStream::open(write(std::string(c.name) + ".wav", c.bytes));
    ASSERT_NE(stream, nullptr) << c.name;
    EXPECT_EQ(stream->frame_count(), c.frames) << c.name;
    // Room for 40 frames, more than any case holds, so the count returned comes from the stream
    // and not from the request.
    std::vector<std::uint8_t> out(40 * stream->frame_bytes());
    ASSERT_EQ(stream->read(out.data(), 40, false), c.frames) << c.name;
    std::vector<std::int16_t> got = as_s16(out);
    // Each sample equals its frame number, so data taken from a wrong offset shows up as wrong
    // values.
    for (std::uint64_t i = 0; i < c.frames; ++i) EXPECT_EQ(got[i], static_cast<int>(i)) << c.name;
  }
}

TEST_F(WavStreamTest, MissingAndDamagedFilesAreRefusedWithTheReason) {
  const std::string good = ramp(10);
  // Overwrites bytes in place and keeps the length, so one field changes and the others stay where
  // they were. In the good file the format size is at 16, the format at 20, channels at 22, rate
  // at 24, frame size at 32 and bits at 34.
  auto patched = [&](std::size_t at, const std::string& bytes) {
    std::string out = good;
    out.replace(at, bytes.size(), bytes);
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;  // none: the file is not there
    const char* reason;
  };
  // A cut at 30 leaves 10 of the 16 format bytes, while one at 36 ends just after a whole format
  // chunk. A frame size of 3 contradicts the 2 bytes that one 16-bit channel takes.
  const Case cases[] = {
      {"missing", "", "No such file"},
      {"empty", std::string(1, '\0'), "not a RIFF WAVE"},
      {"big_endian_riff", patched(0, "RIFX"), "not a RIFF WAVE"},
      {"cut_in_the_format", good.substr(0, 30), "cut short"},
      {"format_too_small", patched(16, samples({8}, 4)), "cut short"},
      {"cut_before_the_data", good.substr(0, 36), "no sound data"},
      {"no_format", good.substr(0, 12) + good.substr(36), "no format chunk"},
      {"no_channels", patched(22, samples({0}, 2)), "no channels"},
      {"no_rate", patched(24, samples({0}, 4)), "no channels or rate"},
      {"adpcm", patched(20, samples({2}, 2)), "format 2"},
      {"twelve_bits", patched(34, samples({12}, 2)), "12 bits"},
      {"frame_size_wrong", patched(32, samples({3}, 2)), "frame size"},
  };
  for (const Case& c : cases) {
    fs::path path = dir_ / (std::string(c.name) + ".wav");
    if (!c.bytes.empty()) write_file(path, c.bytes);
    std::vector<std::string> errors;
    log_sink_set([&](LogLevel level, std::string_view message) {
      if (level == LogLevel::ERROR) errors.emplace_back(message);
    });
    EXPECT_EQ(WavStream::open(path.string()), nullptr) << c.name;
    // Removed before the ASSERT below can leave the test, as the sink writes to this round's
    // `errors`.
    log_sink_set(nullptr);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
    // Exactly one error is logged, and it names both the file and the cause, so a refusal for some
    // other reason fails the case.
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
}

TEST_F(WavStreamTest, ReadsGoOnAcrossTheEndOfALoopAndStopAtTheEndOfAStream) {
  auto stream = WavStream::open(write("ramp.wav", ramp(10)));
  ASSERT_NE(stream, nullptr);
  // Looping, in pieces that do not divide the length: every frame follows the one before.
  std::vector<std::int16_t> heard;
  // The pieces end at 7, 14, 21, 25 and 35 frames, so three of them run over the end of the
  // 10-frame data. The second one, for example, has to give 7, 8, 9, 0, 1, 2, 3 in a single read.
  for (std::size_t piece : {7, 7, 7, 4, 10}) {
    std::vector<std::uint8_t> out(piece * 2);
    ASSERT_EQ(stream->read(out.data(), piece, true), piece);
    for (std::int16_t s : as_s16(out)) heard.push_back(s);
  }
  ASSERT_EQ(heard.size(), 35u);
  for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], static_cast<int>(i % 10)) << i;
  // 35 frames are three rounds of 10 and 5 more; the reads below go on from there and find frames
  // 5 to 9 left.
  EXPECT_EQ(stream->position(), 5u);

  // Not looping: the rest of the data, then nothing, until the stream starts again.
  std::vector<std::uint8_t> out(20 * 2);
  EXPECT_EQ(stream->read(out.data(), 20, false), 5u);
  EXPECT_EQ(as_s16(out)[0], 5);
  EXPECT_EQ(stream->read(out.data(), 20, false), 0u);
  stream->rewind();
  EXPECT_EQ(stream->read(out.data(), 3, false), 3u);
  EXPECT_EQ(as_s16(out)[2], 2);

  // A stream with no frames gives nothing, looping or not, and does not spin.
  auto empty = WavStream::open(write("empty.wav", wav_bytes(1, 16, 8000, "")));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->read(out.data(), 20, true), 0u);
  EXPECT_DOUBLE_EQ(empty->duration(), 0.0);
}

}  // namespace
}  // namespace engine
