// Pumps an HttpClient the way the frame loop does, until a condition holds or a few seconds
// have passed (so a broken client fails the test instead of hanging it).
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/http_client.h"

namespace peers {

inline bool poll_until(engine::HttpClient& client, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int frame = 0; frame < 100000; ++frame) {
    client.poll();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace peers
