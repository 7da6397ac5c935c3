/*
 * Turns the standard monotonic clock into fractional seconds; a zero, negative or NaN sleep
 * returns at once.
 */
#include "engine/scene/clock.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyClock::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleep_for(double seconds) {
  if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
