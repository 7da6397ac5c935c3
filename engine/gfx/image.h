// Image: pixels in memory, 8-bit RGBA in byte order R, G, B, A, rows top to bottom.
//
// What the art loader, the screenshot and the feedback form work with on the CPU side:
// loading a PNG (or any format SDL_image reads), saving PNG, scaling, and JPEG encoding into
// memory. Textures are made from images by a Renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, const Color& fill = TRANSPARENT);

  // Size
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Pixels. Reads outside the image give transparent black; writes there are ignored.
  Color get_pixel(int x, int y) const;
  void set_pixel(int x, int y, const Color& color);
  void fill(const Color& color);
  const std::uint8_t* data() const { return pixels_.data(); }
  std::uint8_t* data() { return pixels_.data(); }
  int pitch() const { return width_ * 4; }

  // Files and encodings. Failures log and give nothing / false.
  static std::optional<Image> load_file(const std::string& path);
  // A PNG file through libpng alone, never SDL: safe on any thread (pictures decode side by
  // side); any other file fails.
  static std::optional<Image> load_png_file(const std::string& path);
  // The width and height a PNG file says it has, read from its header alone; nothing for a
  // file that cannot be read or is no PNG (nothing is logged).
  static std::optional<std::pair<int, int>> png_size_read(const std::string& path);
  bool save_png(const std::string& path) const;
  std::vector<std::uint8_t> encode_jpeg(int quality = 90) const;

  // A copy scaled to the given size with bilinear filtering (an empty size gives an empty image).
  Image resized(int width, int height) const;
  // Scaled down to at most `max_width` wide, the height by the same factor, rounded.
  Image fitted_to_width(int max_width) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
