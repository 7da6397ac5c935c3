// The game's sound effects, each a short recipe of tones and noise. The button sounds have
// the names the interface asks for; the others are named after what they accompany.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

using Buffer = std::vector<float>;

// The pitch goes from from_hz to to_hz; equal values keep it steady. Times are in seconds. The
// envelope set here is a default, and recipes that need another contour replace it before calling
// add_tone().
Tone tone(Wave wave, float from_hz, float to_hz, float held, float release, float gain) {
  Tone t;
  t.wave = wave;
  t.start_hz = from_hz;
  t.end_hz = to_hz;
  t.held = held;
  t.envelope = {0.004f, held, 0.0f, release};
  t.gain = gain;
  return t;
}

// A short plucked note.
void pluck(Buffer& b, float at, int note, float length, float gain, Wave wave = Wave::triangle) {
  // Passing the same frequency twice keeps the note steady. The release is 0.6 of the length, so a
  // pluck of 0.5 s has 0.3 s of release and can run into whatever follows.
  Tone t = tone(wave, note_hz(note), note_hz(note), length, length * 0.6f, gain);
  t.envelope = {0.003f, length, 0.15f, length * 0.6f};
  add_tone(b, at, t);
}

// A bell: a few sine partials that ring out.
void bell(Buffer& b, float at, int note, float length, float gain) {
  // The upper partials are not whole multiples of the first, which gives the metallic colour of a
  // bell instead of a plain harmonic tone.
  const float partials[3] = {1.0f, 2.76f, 5.4f};
  const float levels[3] = {1.0f, 0.4f, 0.15f};
  for (int i = 0; i < 3; ++i) {
    // Higher partials are softer and shorter: a length of 0.6 and a gain of 0.3 give releases of
    // 0.6, 0.3 and 0.2 with gains of 0.3, 0.12 and 0.045.
    Tone t = tone(Wave::sine, note_hz(note) * partials[i], note_hz(note) * partials[i], 0.01f,
                  length / static_cast<float>(i + 1), gain * levels[i]);
    add_tone(b, at, t);
  }
}

// `length` is the release; the held part is a fixed 5 ms, so the burst is nearly all tail. Calls
// that name no seed share seed 7.
void noise(Buffer& b, float at, float length, float lowpass_hz, float gain, uint32_t seed = 7) {
  Tone t = tone(Wave::noise, 1, 1, 0.005f, length, gain);
  t.lowpass_hz = lowpass_hz;
  t.seed = seed;
  add_tone(b, at, t);
}

// Callers pass a from_hz above to_hz, and the falling sine gives the sense of something landing.
void thud(Buffer& b, float at, float from_hz, float to_hz, float length, float gain) {
  add_tone(b, at, tone(Wave::sine, from_hz, to_hz, 0.01f, length, gain));
}

void arpeggio(Buffer& b, float at, std::initializer_list<int> notes, float step, float gain) {
  float t = at;
  for (int n : notes) {
    // Each note is longer than the step, so neighbours overlap and the run sounds joined: a step
    // of 0.05 gives notes of 0.08.
    pluck(b, t, n, step * 1.6f, gain, Wave::square);
    t += step;
  }
}

// A cat's meow: a nasal saw that rises, then falls with a slight wobble.
void meow(Buffer& b, float peak_hz, float end_hz, float length) {
  // The rise takes the first 30 percent of the length. For a peak of 750 Hz and a length of 0.45
  // it starts at 525 Hz and is held for 0.135 s.
  Tone rise = tone(Wave::saw, peak_hz * 0.7f, peak_hz, length * 0.3f, 0.02f, 0.45f);
  rise.lowpass_hz = 2200;
  add_tone(b, 0, rise);
  Tone fall = tone(Wave::saw, peak_hz, end_hz, length * 0.7f, length * 0.3f, 0.45f);
  fall.envelope = {0.01f, length * 0.7f, 0.8f, length * 0.3f};
  fall.vibrato_hz = 7;
  fall.vibrato_depth = 0.02f;
  fall.lowpass_hz = 2200;
  // The fall starts when the rise's held part ends, and at the same peak pitch. The rise's 0.02 s
  // release covers the fall's 0.01 s attack, so the join leaves no gap.
  add_tone(b, length * 0.3f, fall);
}

// One output file: `make` mixes its layers into an empty buffer, and `peak` is handed to
// normalise() afterwards. An entry that gives no peak gets 0.8.
struct Recipe {
  const char* path;
  std::function<void(Buffer&)> make;
  float peak = 0.8f;  // loudness; small frequent sounds stay softer
};

// The table is built once, on the first call, and the returned reference stays valid until the
// program ends. Paths must be unique, because make_sounds() writes one file per entry.
const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> kRecipes = {
      // Buttons.
      {"audio/ui_button_hover_2.wav", [](Buffer& b) { pluck(b, 0, 84, 0.05f, 0.5f, Wave::sine); },
       0.5f},
      {"audio/ui_button_click_2.wav",
       [](Buffer& b) {
         noise(b, 0, 0.02f, 3000, 0.4f);
         pluck(b, 0, 76, 0.05f, 0.6f, Wave::triangle);
         // The second note enters while the first, 0.05 long, is still sounding, so the two read
         // as one click.
         pluck(b, 0.035f, 83, 0.06f, 0.5f, Wave::triangle);
       }},
      // Match room.
      {"audio/sfx/deal_card.wav",
       [](Buffer& b) {
         noise(b, 0, 0.07f, 2500, 0.6f, 3);
         thud(b, 0, 300, 160, 0.05f, 0.3f);
       }},
      {"audio/sfx/match.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {72, 76, 79, 84}, 0.06f, 0.45f);
       }},
      {"audio/sfx/coin.wav",
       [](Buffer& b) {
         pluck(b, 0, 88, 0.04f, 0.4f, Wave::square);
         // Up a fourth from the first note; the coin_spent recipe goes down a fourth instead.
         pluck(b, 0.045f, 93, 0.12f, 0.4f, Wave::square);
       },
       0.5f},
      {"audio/sfx/identify.wav",
       [](Buffer& b) {
         add_tone(b, 0, tone(Wave::sine, 600, 1800, 0.25f, 0.1f, 0.35f));
         // The bell enters before the 0.25 s glide is over, so the rise leads into it.
         bell(b, 0.18f, 91, 0.5f, 0.3f);
       }},
      {"audio/sfx/ignite.wav",
       [](Buffer& b) {
         noise(b, 0, 0.45f, 1400, 0.8f, 11);
         add_tone(b, 0, tone(Wave::saw, 90, 220, 0.3f, 0.15f, 0.2f));
       }},
      {"audio/sfx/milk.wav",
       [](Buffer& b) {
         // Four blips that start at 320, 380, 440 and 500 Hz, each heading for 700. Each lasts
         // 0.05 + 0.03 = 0.08 s against a spacing of 0.09, so they stay separate.
         for (int i = 0; i < 4; ++i) {
           add_tone(
               b, static_cast<float>(i) * 0.09f,
               tone(Wave::sine, 320.0f + 60.0f * static_cast<float>(i), 700, 0.05f, 0.03f, 0.5f));
         }
       }},
      {"audio/sfx/dog.wav",
       [](Buffer& b) {
         // Two barks: the first is over after about 0.15 s, which leaves a short pause before the
         // second at 0.22.
         for (float at : {0.0f, 0.22f}) {
           Tone woof = tone(Wave::saw, 420, 190, 0.1f, 0.05f, 0.6f);
           woof.lowpass_hz = 900;
           add_tone(b, at, woof);
           noise(b, at, 0.06f, 1200, 0.25f);
         }
       }},
      {"audio/sfx/goat.wav",
       [](Buffer& b) {
         Tone meh = tone(Wave::saw, 440, 400, 0.45f, 0.12f, 0.5f);
         meh.envelope = {0.03f, 0.4f, 0.7f, 0.12f};
         meh.vibrato_hz = 9;
         // Two and a half times the depth used in meow(), and faster, so the voice bleats instead
         // of wobbling slightly.
         meh.vibrato_depth = 0.05f;
         meh.lowpass_hz = 1600;
         add_tone(b, 0, meh);
       }},
      {"audio/sfx/rain.wav",
       [](Buffer& b) {
         Tone hiss = tone(Wave::noise, 1, 1, 3.6f, 0.4f, 0.35f);
         // The slow 0.4 s start and equal release let the rain fade in and out.
         hiss.envelope = {0.4f, 3.6f, 1.0f, 0.4f};
         hiss.lowpass_hz = 1800;
         add_tone(b, 0, hiss);
         uint32_t seed = 12345;
         for (int i = 0; i < 40; ++i) {
           // A linear congruential generator; unsigned overflow wraps, as it needs to. The
           // starting value is fixed and local, so each run places the same drops whatever other
           // recipes do.
           seed = seed * 1664525u + 1013904223u;
           // Starts fall between 0.2 and 3.599 s, so even the last drop ends before the hiss has
           // faded out.
           const float at = 0.2f + static_cast<float>(seed % 3400) / 1000.0f;
           // Notes 84 to 95, one octave. The shift skips the low bits, which repeat with short
           // periods in this kind of generator.
           const int note = 84 + static_cast<int>((seed >> 12) % 12);
           add_tone(b, at,
                    tone(Wave::sine, note_hz(note), note_hz(note) * 0.7f, 0.01f, 0.05f, 0.15f));
         }
       }},
      {"audio/sfx/chest.wav",
       [](Buffer& b) {
         Tone creak = tone(Wave::saw, 140, 220, 0.2f, 0.05f, 0.2f);
         creak.lowpass_hz = 700;
         add_tone(b, 0, creak);
         // The notes begin as the creak's held part ends, with its release fading beneath them.
         arpeggio(b, 0.2f, {79, 84, 88, 91, 96}, 0.05f, 0.3f);
       }},
      {"audio/sfx/tombstone.wav",
       [](Buffer& b) {
         thud(b, 0, 120, 50, 0.35f, 0.8f);
         noise(b, 0, 0.15f, 500, 0.4f);
         pluck(b, 0.15f, 57, 0.3f, 0.25f);
         pluck(b, 0.35f, 53, 0.5f, 0.25f);
       }},
      {"audio/sfx/emerald.wav",
       [](Buffer& b) {
         bell(b, 0, 88, 0.7f, 0.35f);
         bell(b, 0.08f, 95, 0.7f, 0.3f);
       }},
      {"audio/sfx/armor.wav",
       [](Buffer& b) {
         noise(b, 0, 0.08f, 6000, 0.5f);
         // The upper three are not multiples of 820 Hz, so they ring like struck metal and do not
         // merge into one pitch.
         for (float hz : {820.0f, 1235.0f, 1690.0f, 2310.0f})
           add_tone(b, 0, tone(Wave::sine, hz, hz, 0.01f, 0.3f, 0.18f));
       }},
      // Board slots and cards.
      {"audio/sfx/slot_start.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::sine, 300, 520, 0.08f, 0.04f, 0.35f)); }},
      {"audio/sfx/slot_end.wav",
       [](Buffer& b) {
         thud(b, 0, 260, 140, 0.08f, 0.5f);
         noise(b, 0, 0.03f, 2000, 0.2f);
       }},
      {"audio/sfx/card_hover.wav", [](Buffer& b) { noise(b, 0, 0.05f, 3500, 0.35f, 5); }, 0.5f},
      {"audio/sfx/card_reveal.wav",
       [](Buffer& b) {
         noise(b, 0, 0.09f, 4000, 0.4f, 9);
         add_tone(b, 0.02f, tone(Wave::sine, 500, 900, 0.05f, 0.04f, 0.2f));
       }},
      {"audio/sfx/card_intro.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::triangle, 400, 800, 0.1f, 0.08f, 0.4f)); }},
      {"audio/sfx/paint_applied.wav",
       [](Buffer& b) {
         noise(b, 0, 0.2f, 900, 0.5f, 21);
         add_tone(b, 0, tone(Wave::sine, 200, 600, 0.15f, 0.05f, 0.25f));
       }},
      {"audio/sfx/paint_applied_post.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {84, 88, 91, 96}, 0.045f, 0.3f);
       }},
      // Hats.
      {"audio/sfx/hat_selected.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {67, 72, 76, 79, 84}, 0.07f, 0.4f);
       }},
      {"audio/sfx/hat_fall.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::triangle, 900, 200, 0.35f, 0.1f, 0.35f)); }},
      {"audio/sfx/hat_drop.wav",
       [](Buffer& b) {
         thud(b, 0, 220, 90, 0.1f, 0.6f);
         noise(b, 0, 0.05f, 1500, 0.25f);
       }},
      {"audio/sfx/hat_add.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::sine, 500, 1200, 0.12f, 0.05f, 0.35f)); }},
      // The cat under the hat stack: a short mew, a long one, and a grumble.
      {"audio/sfx/meow_1.wav", [](Buffer& b) { meow(b, 900, 700, 0.18f); }},
      {"audio/sfx/meow_2.wav", [](Buffer& b) { meow(b, 750, 520, 0.45f); }},
      {"audio/sfx/meow_3.wav", [](Buffer& b) { meow(b, 420, 300, 0.5f); }},
      // Match views opening and closing.
      {"audio/sfx/view_expand.wav",
       [](Buffer& b) {
         pluck(b, 0, 72, 0.06f, 0.35f, Wave::triangle);
         pluck(b, 0.05f, 79, 0.08f, 0.3f, Wave::triangle);
       },
       0.5f},
      {"audio/sfx/view_collapse.wav",
       [](Buffer& b) {
         // The two notes of view_expand in reverse order; keep the pair matched when changing
         // either.
         pluck(b, 0, 79, 0.06f, 0.3f, Wave::triangle);
         pluck(b, 0.05f, 72, 0.08f, 0.3f, Wave::triangle);
       },
       0.5f},
      // Multiplier bar and end of round.
      {"audio/sfx/multi_tick.wav", [](Buffer& b) { pluck(b, 0, 79, 0.03f, 0.4f, Wave::square); },
       0.5f},
      {"audio/sfx/countdown.wav", [](Buffer& b) { pluck(b, 0, 91, 0.025f, 0.35f, Wave::square); },
       0.5f},
      {"audio/sfx/woosh.wav",
       [](Buffer& b) {
         Tone air = tone(Wave::noise, 1, 1, 0.25f, 0.15f, 0.6f);
         // A slow 0.12 s start makes the noise swell like passing air; the default 0.004 s would
         // make it begin as a hit.
         air.envelope = {0.12f, 0.25f, 0.3f, 0.15f};
         air.lowpass_hz = 1200;
         add_tone(b, 0, air);
       }},
      {"audio/sfx/victory.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {72, 76, 79}, 0.1f, 0.4f);
         // Three steps of 0.1 s bring the run to 0.3, so this long note lands in time as its
         // fourth.
         pluck(b, 0.3f, 84, 0.5f, 0.45f, Wave::square);
         pluck(b, 0.3f, 76, 0.5f, 0.25f);
       }},
      {"audio/sfx/run_win.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {67, 72, 76, 79, 84, 88}, 0.09f, 0.4f);
         // The run's last note starts at 0.45 s. After a slight wait the whole chord and a bell
         // enter together at 0.6.
         for (int n : {72, 76, 79, 84}) pluck(b, 0.6f, n, 0.9f, 0.2f, Wave::square);
         bell(b, 0.6f, 96, 1.2f, 0.25f);
       }},
      {"audio/sfx/defeat.wav",
       [](Buffer& b) {
         pluck(b, 0, 67, 0.25f, 0.4f, Wave::square);
         pluck(b, 0.25f, 63, 0.25f, 0.4f, Wave::square);
         // With the two notes before it this completes a descending C minor triad, G, E flat and
         // C, then sags a whole tone from 60 to 58.
         Tone sad = tone(Wave::square, note_hz(60), note_hz(58), 0.6f, 0.3f, 0.35f);
         sad.vibrato_hz = 6;
         sad.vibrato_depth = 0.02f;
         add_tone(b, 0.5f, sad);
       }},
      // Shop and boosters.
      {"audio/sfx/shop_open.wav",
       [](Buffer& b) {
         bell(b, 0, 84, 0.5f, 0.3f);
         bell(b, 0.12f, 88, 0.6f, 0.3f);
       }},
      {"audio/sfx/coin_spent.wav",
       [](Buffer& b) {
         pluck(b, 0, 84, 0.05f, 0.35f, Wave::square);
         pluck(b, 0.05f, 79, 0.1f, 0.35f, Wave::square);
         noise(b, 0, 0.05f, 5000, 0.15f);
       }},
      {"audio/sfx/drag_start.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::sine, 400, 700, 0.06f, 0.03f, 0.35f)); }},
      {"audio/sfx/drag_end.wav",
       [](Buffer& b) { add_tone(b, 0, tone(Wave::sine, 700, 380, 0.06f, 0.03f, 0.35f)); }},
      {"audio/sfx/litter.wav",
       [](Buffer& b) {
         noise(b, 0, 0.18f, 2200, 0.5f, 17);
         // The thump comes 0.05 s in, beneath the longer scatter of noise.
         thud(b, 0.05f, 180, 80, 0.15f, 0.4f);
       }},
      {"audio/sfx/booster_drop.wav",
       [](Buffer& b) {
         thud(b, 0, 160, 60, 0.2f, 0.7f);
         noise(b, 0, 0.1f, 800, 0.3f);
       }},
      {"audio/sfx/booster_click.wav",
       [](Buffer& b) {
         noise(b, 0, 0.04f, 4000, 0.4f, 13);
         thud(b, 0, 400, 250, 0.04f, 0.3f);
       }},
      {"audio/sfx/booster_open_1.wav",
       [](Buffer& b) {
         noise(b, 0, 0.3f, 3000, 0.7f, 19);
         thud(b, 0, 200, 50, 0.25f, 0.6f);
       }},
      {"audio/sfx/booster_open_2.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {76, 81, 84, 88, 93}, 0.05f, 0.3f);
       }},
      // Menus.
      {"audio/sfx/new_game.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {60, 64, 67, 72}, 0.08f, 0.35f);
         // The glide starts just after the second note and is held until 0.5 s, past the start of
         // the last one at 0.24.
         add_tone(b, 0.1f, tone(Wave::sine, 300, 1200, 0.4f, 0.2f, 0.2f));
       }},
      {"audio/sfx/unlock.wav",
       [](Buffer& b) {
         bell(b, 0, 84, 0.8f, 0.3f);
         bell(b, 0.1f, 88, 0.8f, 0.3f);
         // The last bell rings longest, so the chord of 84, 88 and 91 thins out to its top note.
         bell(b, 0.2f, 91, 1.0f, 0.3f);
       }},
      {"audio/sfx/notification.wav",
       [](Buffer& b) {
         arpeggio(b, 0, {79, 84}, 0.08f, 0.35f);
       }},
  };
  return kRecipes;
}

}  // namespace

void make_sounds(Output& out) {
  const std::vector<Recipe>& all = recipes();
  // Each index has its own buffer, and the shared table is only read. The recipes capture nothing
  // and keep no state between calls, so the order in which they run does not affect the samples. A
  // new recipe must keep to that.
  parallel_for(static_cast<int>(all.size()), [&](int i) {
    Buffer samples;
    all[static_cast<size_t>(i)].make(samples);
    // Runs after all layers are mixed, because only then is the loudest sample known. The gains
    // inside a recipe therefore set the balance between its layers, and `peak` sets the level of
    // the file.
    normalise(samples, all[static_cast<size_t>(i)].peak);
    out.wav(samples, all[static_cast<size_t>(i)].path);
  });
}

}  // namespace assetgen
