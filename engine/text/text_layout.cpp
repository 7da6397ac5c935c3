/*
 * Breaks parsed markup into lines and gives each glyph, image and rule its position. run walks the
 * items in order; place collects glyphs and images in current_ and wraps when the next one would
 * pass the width, and end_line turns the collected line into output and moves y_ down. Rule widths
 * and centring wait for finish, since the box width may depend on the widest line. A Layouter
 * serves one run: its output is moved out and y_ is not reset.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cstddef>

#include "engine/text/markup.h"

namespace engine {

namespace {

// One thing the line breaker places: a glyph or an inline image.
struct Atom {
  bool image = false;
  bool space = false;  // a place where a line may wrap; not counted at a line's end
  char32_t code_point = 0;
  FontKey font;
  float advance = 0.0f;  // images: their width
  float height = 0.0f;   // images only
  // Index into the text's items and, for glyphs, the character's place within that item; the
  // output carries both on, so that a glyph can be traced back to its style and effects.
  int item = 0;
  int item_offset = 0;
  bool centered = false;
};

bool is_blank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

FontKey font_of(const TextStyle& style, const LayoutSettings& settings) {
  return {style.font_size > 0 ? style.font_size : settings.font_size, style.bold, style.italic};
}

class Layouter {
 public:
  Layouter(const MarkupText& text, TextMetrics& metrics, const LayoutSettings& settings)
      : text_(text), metrics_(metrics), settings_(settings) {}

  TextLayout run() {
    bool after_break = false;
    for (std::size_t n = 0; n < text_.items.size(); ++n) {
      const MarkupItem& item = text_.items[n];
      int index = static_cast<int>(n);
      switch (item.kind) {
        case MarkupItemKind::TEXT:
          for (std::size_t k = 0; k < item.text.size(); ++k) add_glyph(item, index, k);
          after_break = false;
          break;
        case MarkupItemKind::IMAGE:
          add_image(item, index);
          after_break = false;
          break;
        case MarkupItemKind::LINE_BREAK:
          // The break's own style gives the line its height when nothing stands on it, as between
          // two breaks in a row.
          end_line(font_of(item.style, settings_), item.style.centered);
          after_break = true;
          break;
        case MarkupItemKind::RULE:
          // A rule closes a line only if something is on it, so a break right before a rule adds
          // no empty line.
          if (!current_.empty()) end_line(font_of(item.style, settings_), false);
          add_rule(item);
          after_break = false;
          break;
      }
    }
    // A text that ends in a break has an empty last line, as the break promised.
    if (!current_.empty() || after_break) end_line(last_font(), false);
    finish();
    return std::move(out_);
  }

 private:
  // What finish needs to know about a line: where its glyphs and images lie in the output, ends
  // exclusive. ranges_ has one entry per entry of out_.lines, at the same index.
  struct LineRange {
    std::size_t glyphs_begin, glyphs_end, images_begin, images_end;
    bool centered;
    bool rule;
  };

  // The reference points into metrics_cache_ and may dangle once a call with a new font grows the
  // vector, so use it before asking for another font.
  const FontLineMetrics& line_metrics(const FontKey& font) {
    for (const auto& entry : metrics_cache_) {
      if (entry.first == font) return entry.second;
    }
    metrics_cache_.emplace_back(font, metrics_.line_metrics(font));
    return metrics_cache_.back().second;
  }

  FontKey last_font() const {
    return text_.items.empty() ? FontKey{settings_.font_size, false, false}
                               : font_of(text_.items.back().style, settings_);
  }

  // A width of 0 counts as no limit even with autowrap on; otherwise a control that has no width
  // yet would get one glyph per line.
  bool wraps() const { return settings_.autowrap && settings_.width > 0.0f; }

  void add_glyph(const MarkupItem& item, int index, std::size_t k) {
    Atom atom;
    atom.code_point = item.text[k];
    atom.space = is_blank(atom.code_point);
    atom.font = font_of(item.style, settings_);
    atom.advance = metrics_.advance(atom.font, atom.code_point);
    atom.item = index;
    atom.item_offset = static_cast<int>(k);
    atom.centered = item.style.centered;
    place(atom);
  }

  void add_image(const MarkupItem& item, int index) {
    ImageSize natural = metrics_.image_size(item.image_path);
    if (natural.width <= 0.0f || natural.height <= 0.0f) return;
    FontKey font = font_of(item.style, settings_);
    float height = natural.height;
    if (item.image_height.unit == ImageHeight::Unit::EM) {
      height = item.image_height.value * static_cast<float>(font.size);
    } else if (item.image_height.unit == ImageHeight::Unit::PIXELS) {
      height = item.image_height.value;
    }
    Atom atom;
    atom.image = true;
    atom.font = font;
    atom.height = height;
    // The width keeps the image's proportions: a 64 by 32 image at 1em in a 16 pixel font is 16
    // high and 32 wide.
    atom.advance = natural.width * height / natural.height;
    atom.item = index;
    atom.centered = item.style.centered;
    place(atom);
  }

  // Kerning applies only between two glyphs of the same font, not next to an image or at a line's
  // start. end_line repeats this rule when it sets x; the two must agree, or lines would be
  // measured at another width than they are laid out with.
  float kerning_before(const Atom& atom) {
    if (current_.empty() || atom.image || current_.back().image) return 0.0f;
    const Atom& left = current_.back();
    if (!(left.font == atom.font)) return 0.0f;
    return metrics_.kerning(atom.font, left.code_point, atom.code_point);
  }

  // Adds one atom to the line, wrapping first when it would not fit.
  void place(const Atom& atom) {
    if (wraps()) {
      if (atom.space && current_.empty() && soft_wrapped_) return;  // no blank opens a wrapped line
      float end = pen_ + kerning_before(atom) + atom.advance;
      // A blank may run past the edge, as it does not count at a line's end. A line that is empty
      // or holds only blanks is not wrapped either, so an atom wider than the box is placed there
      // and overflows.
      if (!atom.space && end > settings_.width && has_content()) {
        wrap();
        if (!current_.empty() && pen_ + kerning_before(atom) + atom.advance > settings_.width) {
          // What is left is one word longer than the box: it breaks where it overflows.
          end_line(atom.font, false);
          soft_wrapped_ = true;
        }
      }
    }
    pen_ += kerning_before(atom) + atom.advance;
    current_.push_back(atom);
  }

  bool has_content() const {
    return std::any_of(current_.begin(), current_.end(), [](const Atom& a) { return !a.space; });
  }

  // Ends the line at its last blank that follows some content; the word after it moves down.
  void wrap() {
    // With width 50 and advances of 10, "abc defg" overflows at the "e": the cut falls on the
    // blank at index 3, "abc " goes out and "d" opens the next line with pen_ at 10. Without a
    // blank, cut stays at the end and the whole line goes out.
    std::size_t cut = current_.size();
    for (std::size_t k = current_.size(); k-- > 0;) {
      if (current_[k].space) {
        cut = k;
        break;
      }
    }
    std::vector<Atom> rest;
    if (cut < current_.size()) {
      std::size_t first_rest = cut + 1;
      rest.assign(current_.begin() + static_cast<std::ptrdiff_t>(first_rest), current_.end());
      current_.resize(first_rest);
    }
    FontKey font = current_.back().font;
    end_line(font, false);
    soft_wrapped_ = true;
    for (const Atom& atom : rest) {
      pen_ += kerning_before(atom) + atom.advance;
      current_.push_back(atom);
    }
  }

  // Emits the current line. `font` sizes an empty line; `centered` centres an empty one.
  void end_line(const FontKey& font, bool centered) {
    float above = 0.0f, below = 0.0f, gap = 0.0f;
    auto take_font = [&](const FontKey& key) {
      const FontLineMetrics& m = line_metrics(key);
      above = std::max(above, m.ascent);
      below = std::max(below, m.descent);
      gap = std::max(gap, m.line_height - m.ascent - m.descent);
    };
    bool any_glyph = false;
    for (const Atom& atom : current_) {
      if (!atom.image) take_font(atom.font), any_glyph = true;
    }
    // A line without glyphs takes its height from the first image's font, or from `font` when it
    // is empty.
    if (!any_glyph) take_font(current_.empty() ? font : current_.front().font);
    // Images stand centred on the middle of their font's ascent and descent.
    for (const Atom& atom : current_) {
      if (!atom.image) continue;
      const FontLineMetrics& m = line_metrics(atom.font);
      // With ascent 12 and descent 4 the middle is 4 above the baseline, so an image 20 high
      // reaches 14 above the baseline and 6 below it.
      float middle = (m.ascent - m.descent) / 2.0f;
      above = std::max(above, middle + atom.height / 2.0f);
      below = std::max(below, atom.height / 2.0f - middle);
    }

    LaidLine line;
    line.y = y_;
    line.height = above + below + gap;
    line.baseline = y_ + above;
    LineRange range{out_.glyphs.size(),
                    0,
                    out_.images.size(),
                    0,
                    current_.empty() ? centered : current_.front().centered,
                    false};

    float x = 0.0f;
    const Atom* previous = nullptr;
    for (const Atom& atom : current_) {
      if (previous && !previous->image && !atom.image && previous->font == atom.font) {
        x += metrics_.kerning(atom.font, previous->code_point, atom.code_point);
      }
      if (atom.image) {
        const FontLineMetrics& m = line_metrics(atom.font);
        float middle = line.baseline - (m.ascent - m.descent) / 2.0f;
        out_.images.push_back({text_.items[static_cast<std::size_t>(atom.item)].image_path, x,
                               middle - atom.height / 2.0f, atom.advance, atom.height, atom.item});
      } else {
        out_.glyphs.push_back({atom.code_point, atom.font, x, line.baseline, atom.advance,
                               atom.item, atom.item_offset});
      }
      x += atom.advance;
      // Trailing blanks stay in the output but not in the width, so they do not push a centred
      // line aside.
      if (!atom.space) line.width = x;
      previous = &atom;
    }
    range.glyphs_end = out_.glyphs.size();
    range.images_end = out_.images.size();
    out_.lines.push_back(line);
    ranges_.push_back(range);
    y_ += line.height;
    current_.clear();
    pen_ = 0.0f;
    soft_wrapped_ = false;
  }

  void add_rule(const MarkupItem& item) {
    LaidLine line;
    line.y = y_;
    line.height = item.rule_height + 2.0f * settings_.rule_margin;
    line.baseline = y_ + line.height;
    // The rule's width is filled in by finish. Its entry in ranges_ holds no glyphs or images but
    // must be there to keep the index in step with out_.lines.
    out_.rules.push_back(
        {0.0f, y_ + settings_.rule_margin, 0.0f, item.rule_height, item.rule_color});
    out_.lines.push_back(line);
    ranges_.push_back({0, 0, 0, 0, false, true});
    y_ += line.height;
    soft_wrapped_ = false;
  }

  // The box width is known once every line is: now rules span it and centred lines move.
  void finish() {
    float widest = 0.0f;
    for (const LaidLine& line : out_.lines) widest = std::max(widest, line.width);
    out_.width = wraps() ? settings_.width : std::max(widest, settings_.width);
    out_.height = y_;
    for (LaidRule& rule : out_.rules) rule.width = out_.width;
    for (std::size_t n = 0; n < ranges_.size(); ++n) {
      const LineRange& range = ranges_[n];
      if (range.rule || !range.centered) continue;
      float shift = std::max(0.0f, (out_.width - out_.lines[n].width) / 2.0f);
      out_.lines[n].x = shift;
      for (std::size_t k = range.glyphs_begin; k < range.glyphs_end; ++k) out_.glyphs[k].x += shift;
      for (std::size_t k = range.images_begin; k < range.images_end; ++k) out_.images[k].x += shift;
    }
  }

  const MarkupText& text_;
  TextMetrics& metrics_;
  const LayoutSettings& settings_;
  std::vector<std::pair<FontKey, FontLineMetrics>> metrics_cache_;
  std::vector<Atom> current_;
  std::vector<LineRange> ranges_;
  float pen_ = 0.0f;
  float y_ = 0.0f;
  bool soft_wrapped_ = false;  // the current line began where the one above wrapped
  TextLayout out_;
};

}  // namespace

TextLayout layout_text(const MarkupText& text, TextMetrics& metrics,
                       const LayoutSettings& settings) {
  return Layouter(text, metrics, settings).run();
}

}  // namespace engine
