// GlyphFx: one glyph as a text effect sees and changes it in one frame, and GlyphContext:
// where that glyph stands in its span and how long the text has been shown.
//
// Plain numbers only, so the effects stay pure and run headless. The label fills a GlyphFx
// with the glyph's laid-out state, lets the span's effect change it, and draws the result.
#pragma once

// RGBA, each channel in [0, 1]; `a` is the opacity.
struct GlyphColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

struct GlyphFx {
  float offset_x = 0.0f;  // drawing offset in pixels, x to the right
  float offset_y = 0.0f;  // y downward
  // The glyph's own transform about its origin: scaled in its own axes, then rotated.
  float scale_x = 1.0f;
  float scale_y = 1.0f;
  float rotation = 0.0f;  // radians, clockwise on screen
  GlyphColor color;
  bool visible = true;  // no effect hides a glyph; the label may
};

struct GlyphContext {
  double time = 0.0;  // seconds since the label's text was set
  int index = 0;      // of the glyph within its span, from 0
  int count = 1;      // glyphs in the span
};
