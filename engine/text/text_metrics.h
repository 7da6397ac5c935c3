// TextMetrics: what the layout needs to know about fonts and images, and nothing more.
//
// The label answers from its glyph atlases and loaded images; tests answer with fixed numbers,
// so the layout runs headless.
#pragma once

#include <string>

namespace engine {

// One face at one pixel size.
struct FontKey {
  int size = 16;
  bool bold = false;
  bool italic = false;

  bool operator==(const FontKey&) const = default;
};

// Vertical metrics of a face, in pixels: ascent above the baseline, descent below it (both
// positive), and the distance from one baseline to the next.
struct FontLineMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float line_height = 0.0f;
};

struct ImageSize {
  float width = 0.0f;
  float height = 0.0f;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  virtual FontLineMetrics line_metrics(const FontKey& font) = 0;
  // How far the pen moves after drawing the glyph.
  virtual float advance(const FontKey& font, char32_t code_point) = 0;
  // Extra move between a pair of glyphs of one face (negative pulls them together).
  virtual float kerning(const FontKey& font, char32_t left, char32_t right) {
    (void)font, (void)left, (void)right;
    return 0.0f;
  }
  // The image's own size; zero when it cannot be loaded (it then takes no room).
  virtual ImageSize image_size(const std::string& path) = 0;
};

}  // namespace engine
