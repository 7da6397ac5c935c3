// RichTextLabel: a control that shows marked-up text (markup.h): styled runs, inline images,
// rules, and per-glyph effects that run from the moment the text is set.
//
//   auto* label = parent->add_child(std::make_unique<RichTextLabel>(services));
//   label->set_font_size(32);
//   label->set_outline(12, BLACK);
//   label->set_autowrap(false);                       // as wide as its longest line
//   label->set_text("[wave]" + heading + "[/wave]");
//
// Sizing: with autowrap on (the default) lines wrap at the control's width; with it off the
// control's minimum width is its content's. With fit_content on, the minimum height is the
// content's. Effects: the standard wave, rainbow and shake are there from the start; the game
// adds its own by tag (effects().add...). An effect tag that is unknown when the text is set
// stays in the text as written. The effect clock restarts with every set_text and advances
// with the frame time while the label is visible.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/color.h"
#include "engine/text/glyph_effect.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextServices;

class RichTextLabel : public Control {
 public:
  explicit RichTextLabel(TextServices& services, std::string name = "RichTextLabel");
  ~RichTextLabel() override;

  // Text
  void set_text(std::string markup);
  const std::string& get_text() const { return text_; }
  // The text without its tags.
  std::string get_parsed_text() const;

  // Look
  void set_font_size(int size);
  int get_font_size() const { return font_size_; }
  void set_default_color(const Color& color) { default_color_ = color; }
  const Color& get_default_color() const { return default_color_; }
  void set_outline(int size, const Color& color);
  int get_outline_size() const { return outline_size_; }
  const Color& get_outline_color() const { return outline_color_; }

  // Sizing
  void set_autowrap(bool autowrap);
  bool is_autowrap() const { return autowrap_; }
  void set_fit_content(bool fit);
  bool is_fit_content() const { return fit_content_; }
  // The size the text takes at the current width.
  Vec2 get_content_size() const;

  // Effects: add before set_text so that the text's tags find them.
  EffectRegistry& effects() { return effects_; }
  double get_effect_time() const { return time_; }

  // What is drawn, for tests and tools: the laid-out text and each glyph as it is drawn now.
  const TextLayout& get_layout() const;
  GlyphTransform get_glyph_transform(int glyph) const;

  // Control
  Vec2 get_minimum_size() const override;
  void process(double delta) override;
  void draw(CanvasDraw& canvas) override;

 private:
  void invalidate() { layout_valid_ = false; }
  void ensure_layout() const;
  void draw_glyphs(CanvasDraw& canvas, const std::vector<GlyphTransform>& looks, int outline) const;

  TextServices& services_;
  std::string text_;
  MarkupText parsed_;
  std::vector<GlyphEffect> span_effects_;  // one per effect span, made when the text is set
  EffectRegistry effects_;
  int font_size_ = 16;
  Color default_color_ = WHITE;
  int outline_size_ = 0;
  Color outline_color_ = BLACK;
  bool autowrap_ = true;
  bool fit_content_ = false;
  double time_ = 0.0;

  // The layout follows text, sizes and width; made again when one of them changed.
  mutable TextLayout layout_;
  mutable bool layout_valid_ = false;
  mutable float layout_width_ = -1.0f;
};

}  // namespace engine
