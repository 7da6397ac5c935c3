// Software pictures for the art generator: a coverage mask that shapes are rasterised into
// (anti-aliased, non-zero rule) and an RGBA canvas with premultiplied colours that masks,
// gradients and other canvases are composited onto. No window and no GPU are needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/assetgen/geometry.h"

namespace assetgen {

// A colour with straight (not premultiplied) alpha, components 0 to 1.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

// "#rrggbb" or "#rrggbbaa" as a colour; false when the text is not such a colour.
bool parse_colour(const char* text, Rgba& out);
Rgba hex(uint32_t rgb, float alpha = 1.0f);
Rgba mix(Rgba a, Rgba b, float t);
Rgba darker(Rgba c, float amount);   // towards black
Rgba lighter(Rgba c, float amount);  // towards white
Rgba with_alpha(Rgba c, float alpha);

// How a shape is coloured: a linear gradient from `from` at p0 to `to` at p1
// (a solid colour when both ends are equal).
struct Paint {
  Rgba from;
  Rgba to;
  Vec2 p0;
  Vec2 p1;
  static Paint solid(Rgba c) { return {c, c, {0, 0}, {0, 1}}; }
  static Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return {top, bottom, {0, y0}, {0, y1}};
  }
  Rgba at(float x, float y) const;
};

class Mask {
 public:
  Mask(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  float at(int x, int y) const { return values_[static_cast<size_t>(y * width_ + x)]; }
  float& at(int x, int y) { return values_[static_cast<size_t>(y * width_ + x)]; }

  // Adds the shape's coverage (the union with what the mask holds).
  void fill(const Shape& shape);
  // Grows the covered area by radius pixels, with a soft one-pixel edge.
  Mask dilated(float radius) const;
  // Moves the coverage by whole pixels.
  Mask shifted(int dx, int dy) const;
  // Blurs the coverage with a box of the given radius, three times (close to a Gaussian).
  Mask blurred(int radius) const;
  // Keeps only what both masks cover.
  void intersect(const Mask& other);
  // Removes what the other mask covers.
  void subtract(const Mask& other);

 private:
  int width_;
  int height_;
  std::vector<float> values_;
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Premultiplied pixel access.
  Rgba pixel(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  void set_pixel(int x, int y, Rgba premultiplied) {
    pixels_[static_cast<size_t>(y * width_ + x)] = premultiplied;
  }
  // Straight colour at a pixel (alpha undone).
  Rgba straight(int x, int y) const;

  // Paints over what is there, through the mask's coverage.
  void composite(const Mask& mask, const Paint& paint, float opacity = 1.0f);
  void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  void fill(const Shape& shape, Rgba colour) { fill(shape, Paint::solid(colour)); }
  // Makes the pixels that the mask covers transparent.
  void erase(const Mask& mask);
  // Draws another canvas scaled into the rectangle (x, y, w, h), smoothly filtered.
  void draw(const Canvas& image, float x, float y, float w, float h, float opacity = 1.0f);
  // Draws another canvas at its size at a whole-pixel place.
  void draw(const Canvas& image, int x, int y);
  // Coverage mask of the canvas's opacity.
  Mask alpha_mask() const;
  // A copy rotated by the angle around the canvas centre (same size).
  Canvas rotated(float angle) const;
  // Shifts the hue of every pixel by degrees (keeps lightness and saturation).
  void shift_hue(float degrees);
  // The smallest rectangle holding every pixel with some opacity, as a new canvas.
  Canvas cropped_to_content() const;

 private:
  Rgba sample(float x, float y) const;  // bilinear, premultiplied, transparent outside

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace assetgen
