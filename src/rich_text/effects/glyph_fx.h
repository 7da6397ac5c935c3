// GlyphFx: one glyph as a text effect sees and changes it in one frame, and GlyphContext:
// where that glyph stands in its span and how long the text has been shown.
//
// Plain numbers only, so the effects stay pure and run headless. The label fills a GlyphFx
// with the glyph's laid-out state, lets the span's effect change it, and draws the result.
#pragma once

#include <cmath>

// RGBA, each channel in [0, 1]; `a` is the opacity.
struct GlyphColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

// The glyph's own scale and rotation about its origin: the images of its x and y axes.
struct GlyphTransform {
  float xx = 1.0f, xy = 0.0f;  // x axis
  float yx = 0.0f, yy = 1.0f;  // y axis

  // Rotates by `angle` radians (clockwise on screen, y pointing down) in the glyph's own axes.
  void rotate_local(double angle) {
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    const GlyphTransform old = *this;
    xx = c * old.xx + s * old.yx;
    xy = c * old.xy + s * old.yy;
    yx = -s * old.xx + c * old.yx;
    yy = -s * old.xy + c * old.yy;
  }
  // Scales the glyph's own x and y axes.
  void scale_local(double scale_x, double scale_y) {
    xx *= static_cast<float>(scale_x);
    xy *= static_cast<float>(scale_x);
    yx *= static_cast<float>(scale_y);
    yy *= static_cast<float>(scale_y);
  }
  static GlyphTransform uniform(double scale) {
    const float s = static_cast<float>(scale);
    return GlyphTransform{s, 0.0f, 0.0f, s};
  }
};

struct GlyphFx {
  float offset_x = 0.0f;  // drawing offset in pixels, x to the right
  float offset_y = 0.0f;  // y downward
  GlyphTransform transform;
  GlyphColor color;
  bool visible = true;  // no effect hides a glyph; the label may
};

struct GlyphContext {
  double time = 0.0;  // seconds since the label's text was set
  int index = 0;      // of the glyph within its span, from 0
  int count = 1;      // glyphs in the span
};
