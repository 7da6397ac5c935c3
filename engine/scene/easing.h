// Easing curves of tweens: a transition (the curve's shape) and an ease (which end it bends).
//
//   ease(Trans::BACK, Ease::OUT, 0.5)   // past 1 before settling: the "overshoot" of the rules
//
// Every curve maps 0 to 0 and 1 to 1. IN bends the start, OUT the end (the mirror image of IN),
// IN_OUT runs IN over the first half and OUT over the second, OUT_IN the other way round. BACK,
// ELASTIC and SPRING leave [0, 1] on the way; BOUNCE touches 1 several times.
#pragma once

namespace engine {

enum class Trans {
  LINEAR,
  SINE,
  QUAD,
  CUBIC,
  QUART,
  QUINT,
  EXPO,
  CIRC,
  BACK,
  ELASTIC,
  BOUNCE,
  SPRING
};
enum class Ease { IN, OUT, IN_OUT, OUT_IN };

// The eased value of `progress` (clamped to [0, 1]).
double ease(Trans trans, Ease ease, double progress);

}  // namespace engine
