// The multiplier bar's look for each shown multiplier: the colour of its fill, glow, text and
// particles, the wave of its text and how many particles circle the text.
#pragma once

#include <string>

#include "engine/core/color.h"

struct MultiBarLook {
  bool text = false;     // the multiplier's text and particles show (from 2)
  bool rainbow = false;  // from 8: the rainbow text, colours left as they were
  engine::Color colour;  // applied unless `rainbow`
  int wave_amplitude = 0;
  int particle_count = 0;
};

MultiBarLook multi_bar_look(int multi);
// The colour as six hexadecimal digits, each channel times 255, rounded.
std::string multi_bar_hex(const engine::Color& colour);
// The text shown above the bar for the look; `multi_text` is "MULTI_BAR" filled in.
std::string multi_bar_markup(const MultiBarLook& look, const std::string& multi_text);
