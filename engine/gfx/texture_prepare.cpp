/*
 * Collects the distinct pending textures, then lets the calling thread and its helpers take
 * indices from one shared counter until none is left.
 */
#include "engine/gfx/texture_prepare.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace engine {

namespace {

// A frame rarely shows more new pictures than this at once; more threads would mostly wait.
constexpr unsigned kMostThreads = 8;

}  // namespace

void textures_prepare(const std::vector<Texture>& textures) {
  std::vector<Texture> pending;
  for (const Texture& texture : textures) {
    // Handles to one picture compare equal; keeping both would let two threads prepare the same
    // Resource at once.
    if (texture.is_pending() && std::find(pending.begin(), pending.end(), texture) == pending.end())
      pending.push_back(texture);
  }
  if (pending.size() < 2) return;
  // 3 pending textures on 8 cores give 3 threads: two helpers and the caller.
  // hardware_concurrency() may return 0, hence the 1.
  const unsigned threads =
      std::min<unsigned>({static_cast<unsigned>(pending.size()),
                          std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
  std::atomic<std::size_t> next{0};
  const auto work = [&pending, &next] {
    for (std::size_t i = next++; i < pending.size(); i = next++) pending[i].prepare();
  };
  std::vector<std::future<void>> helpers;
  for (unsigned i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, work));
  work();
  for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace engine
