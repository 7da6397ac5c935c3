// Sound synthesis for the generator: tones and noise bursts shaped by envelopes, mixed into
// a mono buffer and written as 16-bit PCM WAV. Deterministic: the same recipe always gives
// the same samples, so the build's sounds do not change between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

enum class Wave { sine, triangle, square, saw, noise };

// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.05f;
};

// The envelope's level at time t of a note held for `held` seconds (release starts then).
float envelope_level(const Envelope& envelope, float t, float held);

// One voice: a wave gliding from start_hz to end_hz over its length.
struct Tone {
  Wave wave = Wave::sine;
  float start_hz = 440.0f;
  float end_hz = 440.0f;
  float held = 0.1f;  // seconds before the release begins
  Envelope envelope;
  float gain = 0.5f;
  float duty = 0.5f;  // pulse width of the square wave
  float vibrato_hz = 0.0f;
  float vibrato_depth = 0.0f;  // fraction of the frequency
  float lowpass_hz = 0.0f;     // 0: no filter
  uint32_t seed = 1;           // noise generator start
};

// Length of the tone including its release.
float tone_length(const Tone& tone);

// Mixes the tone into the buffer from `at` seconds on, growing the buffer as needed.
void add_tone(std::vector<float>& buffer, float at, const Tone& tone);

// MIDI note number to frequency (69 is 440 Hz).
float note_hz(int note);

// Scales the buffer so that its loudest sample has the given peak.
void normalise(std::vector<float>& buffer, float peak);

// The buffer as a complete mono 16-bit PCM WAV file.
std::vector<uint8_t> wav_bytes(const std::vector<float>& buffer, int sample_rate = kSampleRate);

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen
