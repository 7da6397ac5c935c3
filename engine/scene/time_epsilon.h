// The slack used when a countdown or a tween step compares summed frame times with its length.
//
// Frames of 0.1 s add up to 0.30000000000000004 or to 0.7999999999999999; without slack a
// step of 0.8 s would land one frame late. A nanosecond is far below any frame.
#pragma once

namespace engine {

inline constexpr double TIME_EPSILON = 1e-9;

}  // namespace engine
