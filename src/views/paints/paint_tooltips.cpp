/*
 * Turns a paint's key and keywords into translated title and body pairs; texts are looked up at
 * the call, so a language change needs a new call.
 */
#include "views/paints/paint_tooltips.h"

#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/content/paint_data.h"

namespace {

engine::Json box_of(const std::string& title_key, const std::string& body_key) {
  const engine::TranslationServer& texts = engine::translation_server();
  return engine::Json{{"title", texts.tr(title_key)}, {"body", texts.tr(body_key)}};
}

}  // namespace

std::vector<engine::Json> paint_tooltips_data(const PaintData& paint_data, bool mystery) {
  if (mystery) return {box_of("UNDISCOVERED", "UNDISCOVERED_PAINT_DESC")};
  // Body keys are derived: "p015" takes its title from "p015" and its body from "p015_desc".
  std::vector<engine::Json> boxes{box_of(paint_data.key, paint_data.key + "_desc")};
  for (const std::string& keyword : paint_data.keywords) {
    boxes.push_back(box_of(keyword, keyword + "_desc"));
  }
  return boxes;
}
