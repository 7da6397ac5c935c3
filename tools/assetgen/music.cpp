// "Happy Kitties", the game's one piece of music: a 16-bar loop at 100 beats a minute
// (38.4 s) in C major, with an oom-pah accompaniment, a walking bass, a light drum kit and a
// bouncy lead. Notes that ring past the loop's end are folded back onto its start, so the
// file loops without a click.
#include <sstream>
#include <string>
#include <vector>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

constexpr float kBeat = 60.0f / 100.0f;
constexpr float kStep = kBeat / 2.0f;  // the melody is written in eighth notes
constexpr int kBars = 16;

struct Chord {
  int bass;
  int notes[3];
};

// C, Am, F, G and Em as close voicings around middle C.
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kEm{40, {55, 59, 64}};

const Chord kProgression[kBars] = {kC, kAm, kF,  kG,  kC, kAm, kF, kG,
                                   kF, kG,  kEm, kAm, kF, kG,  kC, kC};

// Eight slots a bar: a note ("E5"), "-" to hold the one before, "." for silence.
const char* const kMelody[kBars] = {
    "E5 - G5 - E5 D5 C5 -",  "A4 - C5 - E5 - D5 C5",  "F4 A4 C5 - A4 - F4 -",
    "G4 - B4 D5 - . G4 .",   "E5 - G5 - C6 - G5 -",   "A5 G5 E5 - C5 - E5 -",
    "F5 E5 D5 C5 A4 - C5 -", "D5 - - - G4 . . .",     "A4 C5 F5 - E5 - C5 -",
    "B4 D5 G5 - F5 - D5 -",  "E5 - G5 - B5 - G5 -",   "A5 - E5 - C5 - A4 -",
    "F5 - A5 - G5 F5 E5 D5", "D5 - G5 - F5 E5 D5 B4", "C5 - E5 - G5 - E5 D5",
    "C5 - - - - - . .",
};

// "C5" as a MIDI note (60 is C4); -1 for anything else.
int parse_note(const std::string& name) {
  static const int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '9')
    return -1;
  return 12 * (name[1] - '0' + 1) + kOffsets[name[0] - 'A'];
}

void lead(std::vector<float>& b, float at, int note, float length) {
  Tone t;
  t.wave = Wave::square;
  t.duty = 0.3f;
  t.start_hz = t.end_hz = note_hz(note);
  t.held = length * 0.9f;
  t.envelope = {0.01f, 0.15f, 0.6f, 0.08f};
  t.gain = 0.16f;
  t.vibrato_hz = 5.5f;
  t.vibrato_depth = 0.006f;
  t.lowpass_hz = 3200;
  add_tone(b, at, t);
}

void chord_stab(std::vector<float>& b, float at, const Chord& chord) {
  for (int n : chord.notes) {
    Tone t;
    t.wave = Wave::triangle;
    t.start_hz = t.end_hz = note_hz(n);
    t.held = kBeat * 0.35f;
    t.envelope = {0.005f, 0.2f, 0.3f, 0.1f};
    t.gain = 0.07f;
    add_tone(b, at, t);
  }
}

void bass(std::vector<float>& b, float at, int note, float length) {
  Tone t;
  t.wave = Wave::triangle;
  t.start_hz = t.end_hz = note_hz(note);
  t.held = length * 0.85f;
  t.envelope = {0.005f, 0.3f, 0.5f, 0.06f};
  t.gain = 0.3f;
  add_tone(b, at, t);
}

void kick(std::vector<float>& b, float at) {
  Tone t;
  t.wave = Wave::sine;
  t.start_hz = 130;
  t.end_hz = 45;
  t.held = 0.01f;
  t.envelope = {0.002f, 0.01f, 1.0f, 0.16f};
  t.gain = 0.35f;
  add_tone(b, at, t);
}

void snare(std::vector<float>& b, float at, uint32_t seed) {
  Tone t;
  t.wave = Wave::noise;
  t.held = 0.005f;
  t.envelope = {0.001f, 0.005f, 1.0f, 0.12f};
  t.gain = 0.14f;
  t.lowpass_hz = 5000;
  t.seed = seed;
  add_tone(b, at, t);
}

void hat(std::vector<float>& b, float at, uint32_t seed, float gain) {
  Tone t;
  t.wave = Wave::noise;
  t.held = 0.002f;
  t.envelope = {0.001f, 0.002f, 1.0f, 0.035f};
  t.gain = gain;
  t.seed = seed;
  add_tone(b, at, t);
}

}  // namespace

void make_music(Output& out) {
  std::vector<float> b;
  const float bar_length = kBeat * 4.0f;
  uint32_t seed = 1;
  for (int bar = 0; bar < kBars; ++bar) {
    const float start = static_cast<float>(bar) * bar_length;
    const Chord& chord = kProgression[bar];
    // Bass on one and three, with a fifth leading on.
    bass(b, start, chord.bass, kBeat * 1.5f);
    bass(b, start + kBeat * 1.5f, chord.bass + 7, kBeat * 0.5f);
    bass(b, start + kBeat * 2, chord.bass, kBeat * 1.5f);
    bass(b, start + kBeat * 3.5f, chord.bass + 12, kBeat * 0.5f);
    for (int beat = 0; beat < 4; ++beat) {
      const float at = start + static_cast<float>(beat) * kBeat;
      if (beat % 2 == 0) kick(b, at);
      if (beat % 2 == 1) {
        chord_stab(b, at, chord);
        snare(b, at, ++seed);
      }
      chord_stab(b, at + kBeat * 0.5f, chord);
      hat(b, at, ++seed, 0.05f);
      hat(b, at + kBeat * 0.5f, ++seed, 0.08f);
    }
    // The lead: each note lasts until the next note or rest.
    std::istringstream slots(kMelody[bar]);
    std::vector<std::string> tokens;
    for (std::string token; slots >> token;) tokens.push_back(token);
    for (size_t i = 0; i < tokens.size(); ++i) {
      const int note = parse_note(tokens[i]);
      if (note < 0) continue;
      size_t length = 1;
      while (i + length < tokens.size() && tokens[i + length] == "-") ++length;
      lead(b, start + static_cast<float>(i) * kStep, note, static_cast<float>(length) * kStep);
    }
  }
  // Fold the ringing tail back onto the start, so the loop is seamless.
  const size_t loop = static_cast<size_t>(static_cast<float>(kBars) * bar_length * kSampleRate);
  for (size_t i = loop; i < b.size(); ++i) b[i - loop] += b[i];
  b.resize(loop);
  normalise(b, 0.85f);
  out.wav(b, "audio/music/Happy_Kitties.wav");
}

}  // namespace assetgen
