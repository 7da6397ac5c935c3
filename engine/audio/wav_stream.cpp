/*
 * Reads a WAV file piece by piece, so that a long sound need not sit whole in memory. open() walks
 * the file's chunks, checks the format and settles the output: integer samples of 8 or 16 bits in
 * one or two channels keep their form, and the rest become 16-bit mono or stereo. read() fills the
 * caller's buffer through read_once() and rewinds at the end when looping. position_ and the
 * file's own read position have to move together, so rewind() sets both.
 */
#include "engine/audio/wav_stream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;  // the real format sits in its sub-format

// WAV is little-endian whatever the machine.
std::uint16_t u16_at(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32_at(const std::uint8_t* p) {
  // Each byte is widened before its shift, as a byte of 128 or more shifted by 24 would not fit a
  // signed int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// One sample of the file as -1..1.
double integer_sample(const std::uint8_t* p, int bytes) {
  switch (bytes) {
    case 1:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 about 0.99.
      return (p[0] - 128) / 128.0;
    case 2:
      return static_cast<std::int16_t>(u16_at(p)) / 32768.0;
    case 3:
      // The three bytes go to the top of the word, so their sign bit becomes its sign bit and the
      // 32-bit divisor fits: bytes 00 00 80 give -1.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                       static_cast<std::uint32_t>(p[2]) << 24) /
             2147483648.0;
    default:
      return static_cast<std::int32_t>(u32_at(p)) / 2147483648.0;
  }
}

double float_sample(const std::uint8_t* p, int bytes) {
  if (bytes == 4) {
    std::uint32_t bits = u32_at(p);
    return static_cast<double>(std::bit_cast<float>(bits));
  }
  // open() admits floats of 32 and 64 bits only, so eight bytes are present here.
  std::uint64_t bits =
      static_cast<std::uint64_t>(u32_at(p)) | static_cast<std::uint64_t>(u32_at(p + 4)) << 32;
  return std::bit_cast<double>(bits);
}

std::int16_t to_s16(double v) {
  if (!(v == v)) return 0;  // NaN
  // Clamping first keeps loud float samples in range: 1.5 becomes 32767 instead of overflowing.
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

}  // namespace

std::unique_ptr<WavStream> WavStream::open(const std::string& path) {
  auto fail = [&path](const std::string& why) {
    log_error("[audio] cannot stream sound " + path + ": " + why);
    return std::unique_ptr<WavStream>();
  };
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return fail(std::strerror(errno));
  std::unique_ptr<WavStream> stream(new WavStream());
  // The stream owns the file from here on, so each failure below closes it by destroying the
  // stream.
  stream->file_ = file;
  stream->path_ = path;
  // When the size cannot be found it is -1, and the data chunk then counts as empty.
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;

  std::uint8_t riff[12];
  if (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(riff, 1, 12, file) != 12 ||
      std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return fail("not a RIFF WAVE file");
  }
  // Walk the chunks for the format and the data, whatever else stands between them.
  bool have_format = false, have_data = false;
  std::uint16_t format = 0, channels = 0, block = 0, bits = 0;
  std::uint32_t rate = 0;
  std::uint64_t data_bytes = 0;
  long at = 12;
  // The two chunks may come in either order; running out of file ends the walk too, and the checks
  // after the loop tell which one was missing.
  while (!(have_format && have_data)) {
    std::uint8_t head[8];
    if (std::fseek(file, at, SEEK_SET) != 0 || std::fread(head, 1, 8, file) != 8) break;
    std::uint32_t length = u32_at(head + 4);
    long body = at + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      std::uint8_t fmt[40] = {};
      std::size_t want = std::min<std::uint32_t>(length, sizeof fmt);
      // The basic fields take 16 bytes. Longer chunks are read up to 40, which the extensible form
      // needs in full because its real format code stands at byte 24.
      if (length < 16 || std::fread(fmt, 1, want, file) != want) {
        return fail("its format chunk is cut short");
      }
      format = u16_at(fmt);
      channels = u16_at(fmt + 2);
      rate = u32_at(fmt + 4);
      block = u16_at(fmt + 12);
      bits = u16_at(fmt + 14);
      if (format == kFormatExtensible) {
        if (want < sizeof fmt) return fail("its format chunk is cut short");
        format = u16_at(fmt + 24);
      }
      have_format = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // Writers that could not go back to fill in the size leave it too large: trust the file.
      stream->data_offset_ = body;
      // A length of 0xFFFFFFFF with 1000 bytes left in the file gives 1000.
      data_bytes = std::min<std::uint64_t>(length, size > body ? size - body : 0);
      have_data = true;
    }
    // A chunk at 12 with length 5 has its body at 20, and the next chunk starts at 26.
    at = body + static_cast<long>(length) + static_cast<long>(length & 1);  // chunks are padded
  }
  if (!have_format) return fail("it has no format chunk");
  if (!have_data) return fail("it has no sound data");
  // A zero rate would make duration() divide by zero, and zero channels would make a frame of no
  // bytes.
  if (channels == 0 || rate == 0 || rate > 1'000'000)
    return fail("its format names no channels or rate");
  if (format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
    stream->encoding_ = Encoding::INTEGER;
  } else if (format == kFormatFloat && (bits == 32 || bits == 64)) {
    stream->encoding_ = Encoding::FLOAT;
  } else {
    return fail("its samples are in a format it cannot read (format " + std::to_string(format) +
                ", " + std::to_string(bits) + " bits)");
  }
  // Reading steps by channels times sample bytes, so any other frame size would put it out of
  // step: 24-bit stereo must say 6.
  if (block != channels * (bits / 8)) return fail("its frame size does not match its format");

  stream->in_channels_ = channels;
  stream->in_bytes_ = bits / 8;
  stream->frequency_ = static_cast<int>(rate);
  stream->frames_ = data_bytes / block;
  // Depends on the encoding, channels and sample size set above, so it can be asked only now.
  if (stream->passes_through()) {
    stream->out_channels_ = channels;
    stream->out_bits_ = bits;
  } else {
    stream->out_channels_ = std::min<int>(channels, 2);
    stream->out_bits_ = 16;
  }
  // The walk may have left the file position at another chunk.
  stream->rewind();
  return stream;
}

WavStream::~WavStream() {
  if (file_) std::fclose(file_);
}

double WavStream::duration() const {
  return static_cast<double>(frames_) / frequency_;
}

bool WavStream::passes_through() const {
  return encoding_ == Encoding::INTEGER && in_bytes_ <= 2 && in_channels_ <= 2;
}

void WavStream::rewind() {
  position_ = 0;
  std::fseek(file_, data_offset_, SEEK_SET);
}

std::size_t WavStream::read(std::uint8_t* out, std::size_t frames, bool looping) {
  std::size_t done = 0;
  while (done < frames) {
    done += read_once(out + done * frame_bytes(), frames - done);
    // With 100 frames in the file and 250 wanted, looping reads 100, 100 and 50. A stream without
    // frames must leave here, or the loop would never end.
    if (done == frames || !looping || frames_ == 0) break;
    rewind();
  }
  return done;
}

std::size_t WavStream::read_once(std::uint8_t* out, std::size_t frames) {
  // position_ never passes frames_, so the unsigned difference cannot wrap.
  std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(frames, frames_ - position_));
  if (want == 0) return 0;
  std::size_t in_block = static_cast<std::size_t>(in_channels_ * in_bytes_);
  std::size_t got = 0;
  if (passes_through()) {
    // Counts whole frames only, so a frame cut off by the end of the file is left out.
    got = std::fread(out, in_block, want, file_);
    if constexpr (std::endian::native == std::endian::big) {
      if (in_bytes_ == 2) {
        for (std::size_t i = 0; i + 1 < got * in_block; i += 2) std::swap(out[i], out[i + 1]);
      }
    }
  } else {
    raw_.resize(want * in_block);
    got = std::fread(raw_.data(), in_block, want, file_);
    convert(raw_.data(), got, out);
  }
  position_ += got;
  // The file ends before its data did: what was read is all there is.
  if (got < want) frames_ = position_;
  return got;
}

void WavStream::convert(const std::uint8_t* raw, std::size_t frames, std::uint8_t* out) const {
  auto sample = [this](const std::uint8_t* p) {
    return encoding_ == Encoding::FLOAT ? float_sample(p, in_bytes_) : integer_sample(p, in_bytes_);
  };
  // Beyond the front pair every channel goes to both sides at half weight, scaled so that
  // nothing clips.
  const int extra = std::max(in_channels_ - 2, 0);
  // With six channels extra is 4 and the scale 1/3: a full front sample plus four at half weight
  // makes 3, scaled back to 1.
  const double scale = 1.0 / (1.0 + 0.5 * extra);
  std::int16_t frame_out[2];
  for (std::size_t f = 0; f < frames; ++f) {
    const std::uint8_t* in = raw + f * static_cast<std::size_t>(in_channels_ * in_bytes_);
    if (in_channels_ == 1) {
      frame_out[0] = to_s16(sample(in));
    } else {
      double shared = 0.0;
      for (int c = 2; c < in_channels_; ++c) shared += 0.5 * sample(in + c * in_bytes_);
      frame_out[0] = to_s16((sample(in) + shared) * scale);
      frame_out[1] = to_s16((sample(in + in_bytes_) + shared) * scale);
    }
    std::memcpy(out + f * frame_bytes(), frame_out, frame_bytes());
  }
}

}  // namespace engine
