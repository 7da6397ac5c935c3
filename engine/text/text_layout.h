// The text layout: places the runs of a parsed markup text into lines of glyphs, images and
// rules, wrapping at a width or sizing itself to the content. Pure and headless: fonts and
// images are known only through TextMetrics.
//
//   LayoutSettings settings;
//   settings.font_size = 32;
//   settings.width = 400;                         // wrap at 400 px
//   TextLayout laid = layout_text(parsed, metrics, settings);
//   laid.height;                                  // the height that fits the content
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/text_metrics.h"

namespace engine {

struct MarkupText;

struct LayoutSettings {
  int font_size = 16;        // of runs that set none
  float width = 0.0f;        // the box: wrapping width, and the width that centring uses
  bool autowrap = true;      // off: lines break only at [br] and "\n"; the box grows to the content
  float rule_margin = 4.0f;  // space above and below a horizontal rule
};

// A glyph at its pen position on the line's baseline. Glyph `item_offset` of markup item
// `item`, so effects find their span index.
struct LaidGlyph {
  char32_t code_point = 0;
  FontKey font;
  float x = 0.0f;
  float baseline = 0.0f;
  float advance = 0.0f;
  int item = 0;
  int item_offset = 0;
};

struct LaidImage {
  std::string path;
  float x = 0.0f;
  float y = 0.0f;  // top
  float width = 0.0f;
  float height = 0.0f;
  int item = 0;
};

struct LaidRule {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  Color color;
};

struct LaidLine {
  float y = 0.0f;  // top
  float height = 0.0f;
  float baseline = 0.0f;
  float x = 0.0f;      // where its content starts (moved right when centred)
  float width = 0.0f;  // of its content, trailing blanks left out
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // in text order
  std::vector<LaidImage> images;
  std::vector<LaidRule> rules;
  std::vector<LaidLine> lines;
  float width = 0.0f;   // the box width, or the widest line when that is wider and wrap is off
  float height = 0.0f;  // all lines
};

TextLayout layout_text(const MarkupText& text, TextMetrics& metrics,
                       const LayoutSettings& settings);

}  // namespace engine
