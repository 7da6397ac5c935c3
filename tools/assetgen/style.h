// The house style shared by every picture: dark outlines around whole silhouettes, emoji
// drawn as stickers (a white rim and a soft shadow), and where files go.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// The dark brown of outlines and ink lines.
inline const Rgba kInk = {0.227f, 0.141f, 0.094f, 1.0f};

// A colour lit from above: lighter at y0, darker at y1.
Paint shade(Rgba colour, float y0 = 6, float y1 = 58);

// A picture drawn by `draw` on a transparent square (64 px by default) and outlined in ink.
Canvas drawn(const std::function<void(Canvas&)>& draw, float outline = 3.0f, int size = 64);

// The layer with an outline of the given colour grown around its opaque pixels.
Canvas outlined(const Canvas& layer, float radius, Rgba colour);

// Draws a soft shadow of the layer's silhouette, offset downwards, onto the target.
void drop_shadow(Canvas& target, const Canvas& layer, int offset, int blur, float opacity);

// Draws the glyph fitted into a square box centred at (cx, cy), with a rim of `rim` pixels
// in the rim colour (none when 0), a hairline of the edge colour around the rim (none when
// its alpha is 0), and a soft shadow below it.
void draw_sticker(Canvas& target, const Canvas& glyph, float cx, float cy, float box, float rim,
                  Rgba rim_colour = {1, 1, 1, 1}, float shadow = 0.25f, Rgba edge = {0, 0, 0, 0});

// Runs body(0) to body(count - 1) spread over the machine's cores.
void parallel_for(int count, const std::function<void(int)>& body);

// Writes the generator's files below one folder and remembers what it wrote.
// Safe to use from several threads.
class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  bool png(const Canvas& canvas, const std::string& relative_path);
  bool wav(const std::vector<float>& samples, const std::string& relative_path);
  std::vector<std::string> written() const;
  bool failed() const;

 private:
  bool prepare(const std::string& path);
  void record(const std::string& relative_path, bool ok);

  std::string root_;
  mutable std::mutex mutex_;
  std::vector<std::string> written_;
  bool failed_ = false;
};

}  // namespace assetgen
