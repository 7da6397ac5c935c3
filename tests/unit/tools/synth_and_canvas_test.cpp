// The picture generator's rasteriser and the sound generator's envelopes and WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/synth.h"

namespace {

using namespace assetgen;

// Adds up the coverage of all pixels. A full pixel counts 1 and an edge pixel its fraction, so the
// sum is the filled area in square pixels.
float coverage(const Mask& mask) {
  float sum = 0.0f;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) sum += mask.at(x, y);
  }
  return sum;
}

TEST(Canvas, ACircleCoversItsArea) {
  Mask mask(64, 64);
  Shape disc;
  disc.add(circle({32, 32}, 20));
  mask.fill(disc);
  // The expected area is pi times 20 squared, about 1257 pixels, with one percent (about 12.6)
  // allowed for flattened curves and edge sampling.
  EXPECT_NEAR(coverage(mask), 3.14159f * 400.0f, 3.14159f * 400.0f * 0.01f);
  EXPECT_FLOAT_EQ(mask.at(32, 32), 1.0f);
  EXPECT_FLOAT_EQ(mask.at(2, 2), 0.0f);
}

TEST(Canvas, OverlappingContoursOfOneShapeMergeWhicheverWayTheyRun) {
  // The rectangles span x 0 to 30 and 10 to 40. If their opposite directions were simply summed,
  // the windings would cancel in the overlap from 10 to 30 and leave a hole at x 20.
  Mask mask(40, 20);
  Shape two;
  two.add(polygon({{0, 0}, {30, 0}, {30, 20}, {0, 20}}));
  Contour reversed = {{10, 0}, {10, 20}, {40, 20}, {40, 0}};  // the other way round
  two.add(reversed);
  mask.fill(two);
  EXPECT_FLOAT_EQ(mask.at(20, 10), 1.0f);  // the overlap stays filled
  EXPECT_NEAR(coverage(mask), 40.0f * 20.0f, 1.0f);
}

TEST(Canvas, DilationGrowsByTheRadius) {
  Mask mask(41, 41);
  Shape dot;
  // The dot fills just pixel (20, 20), so distances count from there: (23, 23) is about 4.24 away
  // and full, (20, 25) exactly 5 and half covered, (20, 26) beyond the edge.
  dot.add(rounded_rect(20, 20, 1, 1, 0));
  mask.fill(dot);
  const Mask grown = mask.dilated(5.0f);
  EXPECT_FLOAT_EQ(grown.at(20, 24), 1.0f);
  EXPECT_FLOAT_EQ(grown.at(23, 23), 1.0f);
  EXPECT_FLOAT_EQ(grown.at(20, 25), 0.5f);  // the soft edge, one pixel wide, at the radius
  EXPECT_FLOAT_EQ(grown.at(20, 26), 0.0f);
  EXPECT_FLOAT_EQ(grown.at(0, 0), 0.0f);
}

TEST(Canvas, CompositingIsPremultiplied) {
  Canvas canvas(4, 4);
  Shape all;
  all.add(rounded_rect(0, 0, 4, 4, 0));
  canvas.fill(all, Rgba{1, 0, 0, 1});
  // Blue at half opacity over opaque red leaves 0.5 of each, and alpha stays 0.5 + 1 * 0.5 = 1.
  canvas.fill(all, Paint::solid({0, 0, 1, 1}), 0.5f);
  const Rgba p = canvas.straight(1, 1);
  EXPECT_NEAR(p.r, 0.5f, 1e-4f);
  EXPECT_NEAR(p.b, 0.5f, 1e-4f);
  EXPECT_NEAR(p.a, 1.0f, 1e-4f);
}

TEST(Canvas, ColoursParseFromHexText) {
  Rgba c;
  ASSERT_TRUE(parse_colour("#ff8000", c));
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_NEAR(c.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // Two further digits give the alpha: 0x80 is 128 of 255.
  ASSERT_TRUE(parse_colour("#00000080", c));
  EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
  // Rejected in turn: no leading #, too few digits, and digits that are not hexadecimal.
  EXPECT_FALSE(parse_colour("ff8000", c));
  EXPECT_FALSE(parse_colour("#ff80", c));
  EXPECT_FALSE(parse_colour("#gg8000", c));
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
  // In order: attack, decay, sustain level, release. At 0.2 s the decay is half done, so the level
  // is 0.75; at 1.2 s, 0.2 s into the release of a note held for 1 s, half of the sustain level is
  // left.
  const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
  EXPECT_FLOAT_EQ(envelope_level(e, 0.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(envelope_level(e, 0.05f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(envelope_level(e, 0.1f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(envelope_level(e, 0.2f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(envelope_level(e, 0.8f, 1.0f), 0.5f);
  EXPECT_NEAR(envelope_level(e, 1.2f, 1.0f), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(envelope_level(e, 1.5f, 1.0f), 0.0f);
  // Released during the attack: it fades from where it got to.
  EXPECT_NEAR(envelope_level(e, 0.25f, 0.05f), 0.5f * 0.5f, 1e-5f);
}

TEST(Synth, ToneLastsItsLengthAndStaysInRange) {
  std::vector<float> buffer;
  Tone t;
  t.held = 0.1f;
  t.envelope = {0.01f, 0.05f, 0.5f, 0.1f};
  t.gain = 0.5f;
  add_tone(buffer, 0.5f, t);
  // The buffer holds 0.5 s of silence before the tone, then 0.1 s held plus 0.1 s of release.
  // Start and length are cut to whole samples separately, as the expected sum does.
  EXPECT_EQ(buffer.size(),
            static_cast<size_t>(0.5f * kSampleRate) + static_cast<size_t>(0.2f * kSampleRate));
  float loudest = 0.0f;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.3f);
  EXPECT_LE(loudest, 0.5f);
  EXPECT_FLOAT_EQ(buffer[100], 0.0f);  // silent before it starts
}

TEST(Synth, NoteNumbersFollowEqualTemperament) {
  // Note 69 is the A at 440 Hz. Twelve semitones up double it, and note 60 lies nine semitones
  // down, at 440 * 2^(-9/12).
  EXPECT_FLOAT_EQ(note_hz(69), 440.0f);
  EXPECT_NEAR(note_hz(81), 880.0f, 1e-3f);
  EXPECT_NEAR(note_hz(60), 261.6256f, 1e-3f);
}

TEST(Synth, WavFilesAreMono16BitPcm) {
  const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 2.0f};
  const std::vector<uint8_t> wav = wav_bytes(samples, 44100);
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  // WAV numbers are little-endian, so they are put together byte by byte, whatever the byte order
  // of the machine.
  const auto u16 = [&](size_t at) { return static_cast<unsigned>(wav[at] | (wav[at + 1] << 8)); };
  const auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  // The RIFF size leaves out the first 8 bytes of the file, so it is 36 header bytes plus the
  // data.
  EXPECT_EQ(u32(4), 36u + 8u);
  EXPECT_EQ(u16(20), 1u);  // PCM
  EXPECT_EQ(u16(22), 1u);  // mono
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u16(34), 16u);  // bits
  EXPECT_EQ(u32(40), 8u);   // data size
  // Samples start at byte 44, so this is the second one. Full scale is 32767 both ways, which is
  // why -1 gives -32767 and not -32768.
  EXPECT_EQ(static_cast<int16_t>(u16(46)), 32767);
  EXPECT_EQ(static_cast<int16_t>(u16(48)), -32767);
  EXPECT_EQ(static_cast<int16_t>(u16(50)), 32767);  // clipped
}

}  // namespace
