/*
 * Answers the layout's font questions from the shared font library and its image sizes from the
 * texture cache, so measuring an image fetches its texture through that cache.
 */
#include "engine/text/text_services.h"

#include "engine/gfx/texture_cache.h"
#include "engine/text/font_library.h"

namespace engine {

FontLineMetrics TextServicesMetrics::line_metrics(const FontKey& font) {
  return services_.fonts.line_metrics(font);
}

float TextServicesMetrics::advance(const FontKey& font, char32_t code_point) {
  return services_.fonts.advance(font, code_point);
}

float TextServicesMetrics::kerning(const FontKey& font, char32_t left, char32_t right) {
  return services_.fonts.kerning(font, left, right);
}

// The texture's pixel size becomes the layout size, one to one.
ImageSize TextServicesMetrics::image_size(const std::string& path) {
  if (!services_.images) return {};
  Texture texture = services_.images->get(path);
  return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace engine
