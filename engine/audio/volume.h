// Volume conversions: players set their volume in decibels, buses in linear gain (0..1).
#pragma once

namespace engine {

// 0 dB is 1, -6.02 dB about 0.5; -infinity dB is silence.
float db_to_linear(float db);
// 1 is 0 dB; 0 (and below) is -infinity dB.
float linear_to_db(float linear);

}  // namespace engine
