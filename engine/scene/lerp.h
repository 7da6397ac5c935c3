// Lerp<T>: how a tween blends two values of type T.
//
// The general form, from + (to - from) * weight, serves every type with those operators (real
// numbers, and the vector and colour types of the canvas layer). A type that blends in another
// way specializes Lerp; integers round to the nearest whole number.
#pragma once

#include <cmath>
#include <type_traits>

namespace engine {

template <class T, class Enable = void>
struct Lerp {
  static T apply(const T& from, const T& to, double weight) { return from + (to - from) * weight; }
};

template <class T>
struct Lerp<T, std::enable_if_t<std::is_integral_v<T>>> {
  static T apply(T from, T to, double weight) {
    return static_cast<T>(
        std::llround(static_cast<double>(from) +
                     (static_cast<double>(to) - static_cast<double>(from)) * weight));
  }
};

template <>
struct Lerp<float> {
  static float apply(float from, float to, double weight) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * weight);
  }
};

}  // namespace engine
