/*
 * Picks the bar's look from the multiplier alone and writes that look as rich-text tags. A
 * multiplier of 1 or less gives the empty bar's colour with no text, 2 to 7 come from a table, and
 * from 8 on one fixed rainbow look holds.
 */
#include "views/match/multi_bar_look.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct LevelLook {
  engine::Color colour;
  int wave_amplitude;
  int particle_count;
};

// Levels 2 to 7.
const std::array<LevelLook, 6> kLevels{{
    {engine::Color(0.408f, 0.796f, 0.243f), 5, 10},
    {engine::Color(0.611f, 0.472f, 0.974f), 10, 15},
    {engine::Color(0.995f, 0.0f, 0.703f), 15, 20},
    {engine::Color(0.996f, 0.423f, 0.204f), 20, 20},
    {engine::Color(0.949f, 0.843f, 0.0f), 25, 25},
    {engine::Color(0.928f, 0.0f, 0.428f), 30, 25},
}};
const engine::Color kEmptyColour(0.281f, 0.371f, 0.962f);
constexpr int kRainbowFrom = 8;
constexpr int kRainbowWave = 35;
constexpr int kRainbowParticles = 30;

int channel(float value) {
  return static_cast<int>(std::lround(value * 255.0f));
}

}  // namespace

MultiBarLook multi_bar_look(int multi) {
  MultiBarLook look;
  if (multi <= 1) {
    look.colour = kEmptyColour;
    return look;
  }
  look.text = true;
  if (multi >= kRainbowFrom) {
    look.rainbow = true;
    look.wave_amplitude = kRainbowWave;
    look.particle_count = kRainbowParticles;
    return look;
  }
  // The returns above leave 2 to 7 here, so the index runs from 0 to 5; moving kRainbowFrom up
  // needs a new row in kLevels for each added level.
  const LevelLook& level = kLevels[static_cast<std::size_t>(multi - 2)];
  look.colour = level.colour;
  look.wave_amplitude = level.wave_amplitude;
  look.particle_count = level.particle_count;
  return look;
}

std::string multi_bar_hex(const engine::Color& colour) {
  // Six digits and the terminator take 7 of the 8 bytes while the channels lie between 0 and 1.
  // The colour of level 2 gives 104, 203 and 62, written 68cb3e.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", channel(colour.r), channel(colour.g),
                channel(colour.b));
  return hex;
}

std::string multi_bar_markup(const MultiBarLook& look, const std::string& multi_text) {
  if (!look.text) return "";
  const std::string wave = "[wave amp=" + std::to_string(look.wave_amplitude) + "]";
  if (look.rainbow)
    return wave + "[rainbow freq=1.0 sat=0.9 val=0.9 speed=0.5]" + multi_text + "[/rainbow][/wave]";
  return wave + "[color=#" + multi_bar_hex(look.colour) + "]" + multi_text + "[/color][/wave]";
}
