#include "engine/scene/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double PI = std::numbers::pi;

// Overshoot of BACK: the usual 1.70158 gives a 10% overshoot.
constexpr double BACK_C1 = 1.70158;
constexpr double BACK_C3 = BACK_C1 + 1.0;

// A ball dropped on the floor, losing energy at each bounce; lands on 1 at the end.
double bounce_out(double t) {
  constexpr double n1 = 7.5625;
  constexpr double d1 = 2.75;
  if (t < 1.0 / d1) return n1 * t * t;
  if (t < 2.0 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}

// A damped spring released towards 1: it shoots past, swings back and settles. The damping
// (e^-6t) and the swing (two and a quarter periods) put it at rest exactly at t = 1.
double spring_out(double t) {
  if (t >= 1.0) return 1.0;
  return 1.0 - std::exp(-6.0 * t) * std::cos(4.5 * PI * t);
}

double ease_in(Trans trans, double t) {
  switch (trans) {
    case Trans::LINEAR:
      return t;
    case Trans::SINE:
      return 1.0 - std::cos(t * PI / 2.0);
    case Trans::QUAD:
      return t * t;
    case Trans::CUBIC:
      return t * t * t;
    case Trans::QUART:
      return t * t * t * t;
    case Trans::QUINT:
      return t * t * t * t * t;
    case Trans::EXPO:
      return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Trans::CIRC:
      return 1.0 - std::sqrt(1.0 - t * t);
    case Trans::BACK:
      return BACK_C3 * t * t * t - BACK_C1 * t * t;
    case Trans::ELASTIC:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * PI / 3.0));
    case Trans::BOUNCE:
      return 1.0 - bounce_out(1.0 - t);
    case Trans::SPRING:
      return 1.0 - spring_out(1.0 - t);
  }
  return t;
}

double ease_out(Trans trans, double t) {
  switch (trans) {
    case Trans::BOUNCE:
      return bounce_out(t);
    case Trans::SPRING:
      return spring_out(t);
    default:
      return 1.0 - ease_in(trans, 1.0 - t);
  }
}

}  // namespace

double ease(Trans trans, Ease ease, double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  switch (ease) {
    case Ease::IN:
      return ease_in(trans, t);
    case Ease::OUT:
      return ease_out(trans, t);
    case Ease::IN_OUT:
      return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 0.5 + ease_out(trans, 2.0 * t - 1.0) / 2.0;
    case Ease::OUT_IN:
      return t < 0.5 ? ease_out(trans, 2.0 * t) / 2.0 : 0.5 + ease_in(trans, 2.0 * t - 1.0) / 2.0;
  }
  return t;
}

}  // namespace engine
