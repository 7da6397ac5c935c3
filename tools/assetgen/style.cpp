/*
 * Builds pictures in layers and saves finished pictures and sounds to disk. The silhouette effects
 * take a layer's alpha mask, widen or blur it, and paint it beneath that layer, so a sticker grows
 * from the glyph outwards. Output joins relative paths to its root, creates folders, writes, then
 * records each outcome under a mutex.
 */
#include "tools/assetgen/style.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tools/assetgen/media.h"
#include "tools/assetgen/png_file.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

Paint shade(Rgba colour, float y0, float y1) {
  return Paint::vertical(lighter(colour, 0.25f), darker(colour, 0.12f), y0, y1);
}

Canvas drawn(const std::function<void(Canvas&)>& draw, float outline, int size) {
  Canvas layer(size, size);
  draw(layer);
  return outlined(layer, outline, kInk);
}

Canvas outlined(const Canvas& layer, float radius, Rgba colour) {
  Canvas out(layer.width(), layer.height());
  // The widened silhouette goes down first and the layer covers its middle, leaving a ring.
  out.composite(layer.alpha_mask().dilated(radius), Paint::solid(colour));
  out.draw(layer, 0, 0);
  return out;
}

void drop_shadow(Canvas& target, const Canvas& layer, int offset, int blur, float opacity) {
  const Mask shadow = layer.alpha_mask().shifted(0, offset).blurred(blur);
  target.composite(shadow, Paint::solid({0.12f, 0.06f, 0.02f, 1.0f}), opacity);
}

void draw_sticker(Canvas& target, const Canvas& glyph, float cx, float cy, float box, float rim,
                  Rgba rim_colour, float shadow, Rgba edge) {
  // The longer side fills the box: a 128 by 64 glyph in a box of 32 becomes 32 by 16.
  const float scale = box / static_cast<float>(std::max(glyph.width(), glyph.height()));
  const float w = static_cast<float>(glyph.width()) * scale;
  const float h = static_cast<float>(glyph.height()) * scale;
  Canvas layer(target.width(), target.height());
  layer.draw(glyph, cx - w * 0.5f, cy - h * 0.5f, w, h);
  if (rim > 0.0f) layer = outlined(layer, rim, rim_colour);
  // Has to follow the rim, because it grows around the silhouette the rim has already widened.
  if (edge.a > 0.0f) layer = outlined(layer, 1.5f, edge);
  // The offset is 4% of the box in whole pixels, at least 2: box 120 gives 4, box 32 gives 2.
  if (shadow > 0.0f)
    drop_shadow(target, layer, std::max(2, static_cast<int>(box * 0.04f)), 2, shadow);
  target.draw(layer, 0, 0);
}

void parallel_for(int count, const std::function<void(int)>& body) {
  // hardware_concurrency may return 0, hence the lower bound of 1; 3 items on 8 cores start 3
  // threads.
  const int workers =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, count));
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      // The shared counter gives each index to one thread, in no fixed finishing order, so body
      // must tolerate concurrent calls.
      for (int i = next++; i < count; i = next++) body(i);
    });
  }
  for (std::thread& t : threads) t.join();
}

bool Output::prepare(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) std::fprintf(stderr, "assetgen: cannot make the folder of %s\n", path.c_str());
  return !error;
}

void Output::record(const std::string& relative_path, bool ok) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (ok) {
    written_.push_back(relative_path);
  } else {
    failed_ = true;
  }
}

std::vector<std::string> Output::written() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return written_;
}

bool Output::failed() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return failed_;
}

bool Output::png(const Canvas& canvas, const std::string& relative_path) {
  const std::string path = root_ + "/" + relative_path;
  // A failed prepare skips the save but is still recorded. Saving happens outside the lock, so
  // threads can write at the same time.
  const bool ok = prepare(path) && save_png(canvas, path);
  record(relative_path, ok);
  return ok;
}

bool Output::wav(const std::vector<float>& samples, const std::string& relative_path) {
  const std::string path = root_ + "/" + relative_path;
  const bool ok = prepare(path) && write_file(path, wav_bytes(samples));
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  record(relative_path, ok);
  return ok;
}

}  // namespace assetgen
