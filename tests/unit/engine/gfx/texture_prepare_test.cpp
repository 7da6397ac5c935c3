#include "engine/gfx/texture_prepare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Deferred pictures whose making only counts: prepared, made, and how many were prepared at
// the same moment (each preparation waits a while for a second one to join it).
struct Pictures {
  std::shared_ptr<int> renderer_life = std::make_shared<int>(0);
  std::atomic<int> prepared{0}, made{0};
  std::mutex mutex;
  std::condition_variable joined;
  int running = 0, most_running = 0;

  Texture deferred() {
    return Texture::make_deferred(
        4, 4,
        [this]() -> SDL_Texture* {
          ++made;
          return nullptr;
        },
        renderer_life,
        [this] {
          ++prepared;
          std::unique_lock<std::mutex> lock(mutex);
          most_running = std::max(most_running, ++running);
          joined.notify_all();
          joined.wait_for(lock, std::chrono::seconds(2), [this] { return running > 1; });
          --running;
        });
  }
};

TEST(TexturePrepare, PreparesEachPendingPictureOnceSideBySide) {
  Pictures pictures;
  std::vector<Texture> frame;
  for (int i = 0; i < 6; ++i) frame.push_back(pictures.deferred());
  frame.push_back(frame[2]);   // drawn twice in the frame
  frame.push_back(Texture());  // an empty handle draws nothing
  textures_prepare(frame);
  EXPECT_EQ(pictures.prepared, 6);
  EXPECT_EQ(pictures.made, 0);  // uploads stay with the renderer
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_GT(pictures.most_running, 1);
  }

  // Prepared once: again, nothing; made, no longer pending.
  textures_prepare(frame);
  EXPECT_EQ(pictures.prepared, 6);
  for (const Texture& texture : frame) texture.native();
  EXPECT_EQ(pictures.made, 6);
  for (const Texture& texture : frame) EXPECT_FALSE(texture.is_pending());
}

TEST(TexturePrepare, ALonePictureIsLeftToBeMadeAtOnce) {
  Pictures pictures;
  const Texture lone = pictures.deferred();
  textures_prepare({lone, lone});
  EXPECT_EQ(pictures.prepared, 0);
  EXPECT_TRUE(lone.is_pending());
  lone.native();
  EXPECT_EQ(pictures.made, 1);
  // Made without being prepared: preparing it later does nothing.
  lone.prepare();
  EXPECT_EQ(pictures.prepared, 0);
}

}  // namespace
}  // namespace engine
