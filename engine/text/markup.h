// The rich-text markup: bracket tags in a text, parsed into runs of styled text, images,
// breaks and rules that the layout places.
//
//   auto parsed = markup_parse("[b]5[/b] [color=#ffb12f]coins[/color][br][wave amp=20]hi[/wave]",
//                              [&](std::string_view tag) { return registry.contains(tag); });
//
// Tags the label knows: [b] [i] [color=#rrggbb|#rrggbbaa|name] [font_size=N] [center] [br]
// [hr color=C height=N] [img height=1em]path[/img], and every effect tag for which the
// caller's predicate answers true (the standard wave, rainbow and shake included), written
// with attributes as "[tag key=value ...]". A "\n" breaks the line like [br]. Anything else in
// brackets, an unmatched closing tag or a tag whose value is malformed stays in the text as
// written. Tags nest; a closing tag ends the innermost open tag of its name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/tag_attributes.h"

namespace engine {

// Style of a run of text; unset fields take the label's own settings.
struct TextStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // unset: the label's font colour
  int font_size = 0;           // pixels; 0: the label's font size
  bool centered = false;       // the line that starts with this run is centred

  bool operator==(const TextStyle&) const = default;
};

// One effect tag of the text: every glyph it encloses is run through the effect, with its
// index among the span's `glyph_count` glyphs.
struct EffectSpan {
  std::string tag;
  TagAttributes attributes;
  int glyph_count = 0;
};

// A run's membership in an effect span: glyph k of the run is glyph `first_index` + k of it.
struct EffectUse {
  int span = 0;  // index into MarkupText::effect_spans
  int first_index = 0;

  bool operator==(const EffectUse&) const = default;
};

// The height an inline image is drawn at: in em (times the font size where it stands), in
// pixels, or, when neither is written, the image's own height.
struct ImageHeight {
  enum class Unit { NATURAL, EM, PIXELS };
  Unit unit = Unit::NATURAL;
  float value = 0.0f;

  bool operator==(const ImageHeight&) const = default;
};

enum class MarkupItemKind { TEXT, IMAGE, LINE_BREAK, RULE };

struct MarkupItem {
  MarkupItemKind kind = MarkupItemKind::TEXT;
  TextStyle style;
  std::vector<EffectUse> effects;  // outermost tag first
  // TEXT
  std::u32string text;
  // IMAGE
  std::string image_path;
  ImageHeight image_height;
  // RULE: a line of its own across the text's width
  Color rule_color;
  float rule_height = 1.0f;
};

struct MarkupText {
  std::vector<MarkupItem> items;
  std::vector<EffectSpan> effect_spans;
};

// Answers whether a tag name is an effect the label can run.
using EffectTagPredicate = std::function<bool(std::string_view tag)>;

// Parsing never fails: what is not markup stays text. UTF-8 in; malformed bytes show as U+FFFD.
MarkupText markup_parse(std::string_view text, const EffectTagPredicate& is_effect_tag);

// The text with every tag taken out (images and rules dropped, breaks as "\n").
std::string markup_plain_text(const MarkupText& parsed);

}  // namespace engine
