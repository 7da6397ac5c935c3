/*
 * Turns tone recipes into samples and samples into WAV bytes. add_tone steps a phase through the
 * wave's cycle, filters the value, scales it by envelope and gain, and adds it to what the buffer
 * already holds, so tones can overlap. Such sums may pass 1: normalise rescales a finished mix,
 * and wav_bytes clips what still lies outside the range.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A xorshift step. The state must not be zero, as zero would stay zero; dividing by 2^31 and
// subtracting 1 maps it to -1 to 1.
float next_noise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float wave_value(Wave wave, float phase, float duty, uint32_t& noise) {
  switch (wave) {
    case Wave::sine:
      return std::sin(kTau * phase);
    case Wave::triangle:
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case Wave::square:
      return phase < duty ? 0.8f : -0.8f;
    case Wave::saw:
      return 2.0f * phase - 1.0f;
    case Wave::noise:
      return next_noise(noise);
  }
  return 0.0f;
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

float envelope_level(const Envelope& e, float t, float held) {
  if (t < 0.0f) return 0.0f;
  // The level the note has reached at time x while still held.
  const auto held_level = [&](float x) {
    if (x < e.attack) return e.attack > 0.0f ? x / e.attack : 1.0f;
    const float d = x - e.attack;
    if (d < e.decay) return 1.0f + (e.sustain - 1.0f) * (d / e.decay);
    return e.sustain;
  };
  if (t < held) return held_level(t);
  const float r = t - held;
  if (r >= e.release || e.release <= 0.0f) return 0.0f;
  // The release fades from the level reached at `held`, not from sustain, so a note let go in
  // mid-decay does not jump. The default envelope held for 0.1 s releases from about 0.05.
  return held_level(held) * (1.0f - r / e.release);
}

float tone_length(const Tone& tone) {
  return tone.held + tone.envelope.release;
}

void add_tone(std::vector<float>& buffer, float at, const Tone& tone) {
  const float length = tone_length(tone);
  // A negative start moves to 0, so the tone plays whole instead of losing its beginning.
  const size_t first = static_cast<size_t>(std::max(0.0f, at) * kSampleRate);
  const size_t count = static_cast<size_t>(length * kSampleRate);
  if (buffer.size() < first + count) buffer.resize(first + count, 0.0f);
  uint32_t noise = tone.seed == 0 ? 1u : tone.seed;
  float phase = 0.0f;
  float filtered = 0.0f;
  // Share of the gap to the raw wave closed per sample: about 0.13 for a 1000 Hz cutoff, while 1
  // passes the wave unchanged.
  const float smoothing =
      tone.lowpass_hz > 0.0f ? 1.0f - std::exp(-kTau * tone.lowpass_hz / kSampleRate) : 1.0f;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float progress = length > 0.0f ? t / length : 0.0f;
    // Exponential glide, so that sweeps sound even across octaves.
    float hz = tone.start_hz * std::pow(tone.end_hz / tone.start_hz, progress);
    if (tone.vibrato_hz > 0.0f)
      hz *= 1.0f + tone.vibrato_depth * std::sin(kTau * tone.vibrato_hz * t);
    // Adding up the phase keeps the wave continuous while the pitch changes, and dropping whole
    // cycles keeps float precision in long tones.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    const float raw = wave_value(tone.wave, phase, tone.duty, noise);
    filtered += (raw - filtered) * smoothing;
    buffer[first + i] += filtered * envelope_level(tone.envelope, t, tone.held) * tone.gain;
  }
}

float note_hz(int note) {
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

void normalise(std::vector<float>& buffer, float peak) {
  float loudest = 0.0f;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  // A silent or empty buffer is left as it is, which avoids dividing by zero.
  if (loudest <= 1e-9f) return;
  const float scale = peak / loudest;
  for (float& s : buffer) s *= scale;
}

std::vector<uint8_t> wav_bytes(const std::vector<float>& buffer, int sample_rate) {
  const uint32_t data_size = static_cast<uint32_t>(buffer.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data_size);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out the first 8 bytes: 100 samples make 200 data bytes, 236 here and 244
  // in all.
  put_u32(out, 36 + data_size);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put_u32(out, 16);  // size of the format block
  put_u16(out, 1);   // PCM
  put_u16(out, 1);   // mono
  put_u32(out, static_cast<uint32_t>(sample_rate));
  put_u32(out, static_cast<uint32_t>(sample_rate * 2));
  put_u16(out, 2);   // bytes per frame
  put_u16(out, 16);  // bits per sample
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put_u32(out, data_size);
  for (float s : buffer) {
    const float clipped = std::clamp(s, -1.0f, 1.0f);
    put_u16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0f))));
  }
  return out;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; its result counts
  // because buffered bytes may only fail then.
  return std::fclose(file) == 0 && ok;
}

}  // namespace assetgen
