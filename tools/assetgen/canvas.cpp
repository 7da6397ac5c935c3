/*
 * Does the colour arithmetic and pixel compositing behind the generated pictures. Paint colours
 * arrive with straight alpha and are multiplied by it on the way into the canvas; from there on
 * pixels stay premultiplied, so layers can be blended and averaged without dividing. Filling a
 * shape goes through a temporary mask to composite(), while scaled drawing and rotation read their
 * source through sample(). Only steps that need the true colour, such as the hue shift, divide the
 * alpha out again.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace assetgen {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Hue comes out as a fraction of a turn, from 0 to 1, not in degrees.
void rgb_to_hsl(float r, float g, float b, float& h, float& s, float& l) {
  const float mx = std::max({r, g, b});
  const float mn = std::min({r, g, b});
  l = (mx + mn) * 0.5f;
  // Greys have no hue, and leaving here avoids dividing by a zero difference below.
  if (mx - mn < 1e-6f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  const float d = mx - mn;
  s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
  if (mx == r) {
    // Adding 6 keeps hues between magenta and red positive: for (1, 0, 0.5) the sum is -0.5 + 6 =
    // 5.5, which becomes 0.917 of a turn.
    h = (g - b) / d + (g < b ? 6.0f : 0.0f);
  } else if (mx == g) {
    h = (b - r) / d + 2.0f;
  } else {
    h = (r - g) / d + 4.0f;
  }
  h /= 6.0f;
}

// One channel's value around the hue circle: it climbs from p to q over the first sixth, stays at
// q until one half, falls back by two thirds and then rests at p. A single wrap is enough because
// callers pass a hue from 0 to 1 moved by at most a third.
float hue_channel(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

void hsl_to_rgb(float h, float s, float l, float& r, float& g, float& b) {
  if (s < 1e-6f) {
    r = g = b = l;
    return;
  }
  const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float p = 2.0f * l - q;
  r = hue_channel(p, q, h + 1.0f / 3.0f);
  g = hue_channel(p, q, h);
  b = hue_channel(p, q, h - 1.0f / 3.0f);
}

}  // namespace

// On failure out is left untouched, since it is written only after every digit has passed.
bool parse_colour(const char* text, Rgba& out) {
  if (text == nullptr || text[0] != '#') return false;
  const size_t length = std::strlen(text + 1);
  if (length != 6 && length != 8) return false;
  // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255 before
  // scaling.
  int values[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < length / 2; ++i) {
    const int hi = hex_digit(text[1 + i * 2]);
    const int lo = hex_digit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    values[i] = hi * 16 + lo;
  }
  out = {values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f};
  return true;
}

Rgba hex(uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The black end carries the colour's own alpha, so mixing leaves the opacity alone; an amount of
// 0.35 keeps 65% of each colour component.
Rgba darker(Rgba c, float amount) {
  return mix(c, {0, 0, 0, c.a}, amount);
}
Rgba lighter(Rgba c, float amount) {
  return mix(c, {1, 1, 1, c.a}, amount);
}
Rgba with_alpha(Rgba c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

// Projects the point onto the line from p0 to p1. Points beyond either end take that end's colour,
// and a gradient of no length gives from. For a vertical gradient from 5 to 57, y = 31 is t = 0.5.
Rgba Paint::at(float x, float y) const {
  const Vec2 d = p1 - p0;
  const float len2 = d.x * d.x + d.y * d.y;
  if (len2 <= 1e-6f) return from;
  const float t = clamp01(((x - p0.x) * d.x + (y - p0.y) * d.y) / len2);
  return mix(from, to, t);
}

// The clear pixel is spelled out because Rgba's default alpha is 1, which would start the canvas
// as opaque black.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width * height), Rgba{0, 0, 0, 0}) {}

Rgba Canvas::straight(int x, int y) const {
  const Rgba p = pixel(x, y);
  if (p.a <= 1e-6f) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// The mask must be at least as large as the canvas, as at() checks no bounds. Painting white at
// half coverage over opaque black gives 0.5 in each colour and an alpha of 0.5 + 1 * 0.5 = 1.
void Canvas::composite(const Mask& mask, const Paint& paint, float opacity) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float coverage = mask.at(x, y) * opacity;
      if (coverage <= 0.0f) continue;
      // The paint is read at the pixel's centre, hence the half.
      const Rgba c = paint.at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float a = c.a * coverage;
      Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
      d = {c.r * a + d.r * (1.0f - a), c.g * a + d.g * (1.0f - a), c.b * a + d.b * (1.0f - a),
           a + d.a * (1.0f - a)};
    }
  }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
  Mask mask(width_, height_);
  mask.fill(shape);
  composite(mask, paint, opacity);
}

void Canvas::erase(const Mask& mask) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float keep = 1.0f - mask.at(x, y);
      Rgba& p = pixels_[static_cast<size_t>(y * width_ + x)];
      // All four components shrink together, which keeps the pixel premultiplied.
      p = {p.r * keep, p.g * keep, p.b * keep, p.a * keep};
    }
  }
}

Rgba Canvas::sample(float x, float y) const {
  // Pixel centres lie at halves, so after this shift x = 2.5 reads pixel 2 alone, and x = 3 blends
  // pixels 2 and 3 equally.
  x -= 0.5f;
  y -= 0.5f;
  // A plain cast would round -0.3 up to 0; floor gives -1, which keeps fx between 0 and 1 at the
  // left and top edges.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  Rgba out{0, 0, 0, 0};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int px = x0 + i;
      const int py = y0 + j;
      // Neighbours outside count as transparent and their weight is not shared out again, so
      // borders fade softly.
      if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
      const float w = (i ? fx : 1.0f - fx) * (j ? fy : 1.0f - fy);
      const Rgba p = pixel(px, py);
      out.r += p.r * w;
      out.g += p.g * w;
      out.b += p.b * w;
      out.a += p.a * w;
    }
  }
  return out;
}

void Canvas::draw(const Canvas& image, float x, float y, float w, float h, float opacity) {
  if (w <= 0.0f || h <= 0.0f) return;
  const float sx = static_cast<float>(image.width_) / w;
  const float sy = static_cast<float>(image.height_) / h;
  // When shrinking, several taps per pixel average the source so that it does not shimmer.
  const int taps = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 8);
  // Bounds are widened to whole pixels, then clipped to the canvas. In a partly covered edge
  // pixel, taps outside the image add little or nothing, which smooths the edge.
  const int x_start = std::max(0, static_cast<int>(std::floor(x)));
  const int y_start = std::max(0, static_cast<int>(std::floor(y)));
  const int x_end = std::min(width_, static_cast<int>(std::ceil(x + w)));
  const int y_end = std::min(height_, static_cast<int>(std::ceil(y + h)));
  const float tap_weight = 1.0f / static_cast<float>(taps * taps);
  for (int py = y_start; py < y_end; ++py) {
    for (int px = x_start; px < x_end; ++px) {
      Rgba acc{0, 0, 0, 0};
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          const float dx = static_cast<float>(px) + (static_cast<float>(i) + 0.5f) / taps - x;
          const float dy = static_cast<float>(py) + (static_cast<float>(j) + 0.5f) / taps - y;
          const Rgba s = image.sample(dx * sx, dy * sy);
          acc.r += s.r;
          acc.g += s.g;
          acc.b += s.b;
          acc.a += s.a;
        }
      }
      // Turns the sum of the taps into their average and applies the opacity in one factor. The
      // colours are already premultiplied, so they are not multiplied by alpha again.
      const float k = tap_weight * opacity;
      Rgba& d = pixels_[static_cast<size_t>(py * width_ + px)];
      const float a = acc.a * k;
      d = {acc.r * k + d.r * (1.0f - a), acc.g * k + d.g * (1.0f - a), acc.b * k + d.b * (1.0f - a),
           a + d.a * (1.0f - a)};
    }
  }
}

void Canvas::draw(const Canvas& image, int x, int y) {
  for (int j = 0; j < image.height_; ++j) {
    for (int i = 0; i < image.width_; ++i) {
      const int px = x + i;
      const int py = y + j;
      if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
      const Rgba s = image.pixel(i, j);
      Rgba& d = pixels_[static_cast<size_t>(py * width_ + px)];
      d = {s.r + d.r * (1.0f - s.a), s.g + d.g * (1.0f - s.a), s.b + d.b * (1.0f - s.a),
           s.a + d.a * (1.0f - s.a)};
    }
  }
}

Mask Canvas::alpha_mask() const {
  Mask mask(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) mask.at(x, y) = pixel(x, y).a;
  }
  return mask;
}

// Works backwards, looking up the source point for each target pixel, so no holes appear. Positive
// angles turn clockwise with y down: at a quarter turn, the pixel right of the centre takes what
// was above it. Corners turned out of the canvas are lost.
Canvas Canvas::rotated(float angle) const {
  Canvas out(width_, height_);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float cx = static_cast<float>(width_) * 0.5f;
  const float cy = static_cast<float>(height_) * 0.5f;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      out.set_pixel(x, y, sample(cx + dx * c + dy * s, cy - dx * s + dy * c));
    }
  }
  return out;
}

void Canvas::shift_hue(float degrees) {
  for (Rgba& p : pixels_) {
    if (p.a <= 1e-6f) continue;
    float h, s, l;
    rgb_to_hsl(p.r / p.a, p.g / p.a, p.b / p.a, h, s, l);
    // The added turn keeps the value positive for shifts down to -360 degrees, since fmod keeps
    // the sign of its input: hue 0.1 moved by -90 degrees gives 0.1 - 0.25 + 1 = 0.85.
    h = std::fmod(h + degrees / 360.0f + 1.0f, 1.0f);
    float r, g, b;
    hsl_to_rgb(h, s, l, r, g, b);
    p = {r * p.a, g * p.a, b * p.a, p.a};
  }
}

Canvas Canvas::cropped_to_content() const {
  int min_x = width_, min_y = height_, max_x = -1, max_y = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The limit is just above 1/255, so traces too faint to matter in eight bits do not widen
      // the box.
      if (pixel(x, y).a <= 0.004f) continue;
      min_x = std::min(min_x, x);
      min_y = std::min(min_y, y);
      max_x = std::max(max_x, x);
      max_y = std::max(max_y, y);
    }
  }
  // max_x is still -1 when no pixel passed; a single clear pixel then stands in, as the size below
  // would come out negative or zero.
  if (max_x < 0) return Canvas(1, 1);
  Canvas out(max_x - min_x + 1, max_y - min_y + 1);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) out.set_pixel(x, y, pixel(min_x + x, min_y + y));
  }
  return out;
}

}  // namespace assetgen
