// TextServices: what every rich-text label draws with: the fonts, their glyph atlases and the
// pictures that texts show inline. The game makes one set at start-up and hands it to its
// labels; tests make one over a NullRenderer.
//
// TextServicesMetrics answers the layout's questions from these services.
#pragma once

#include "engine/text/text_metrics.h"

namespace engine {

class FontLibrary;
class GlyphAtlasCache;
class TextureCache;

struct TextServices {
  FontLibrary& fonts;
  GlyphAtlasCache& atlases;
  TextureCache* images = nullptr;  // null: inline images take no room and draw nothing
};

class TextServicesMetrics : public TextMetrics {
 public:
  explicit TextServicesMetrics(TextServices& services) : services_(services) {}

  FontLineMetrics line_metrics(const FontKey& font) override;
  float advance(const FontKey& font, char32_t code_point) override;
  float kerning(const FontKey& font, char32_t left, char32_t right) override;
  ImageSize image_size(const std::string& path) override;

 private:
  TextServices& services_;
};

}  // namespace engine
