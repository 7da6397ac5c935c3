/*
 * Parses bracket markup into a flat list of items (text runs, line breaks, rules, images) plus a
 * table of effect spans. Parser::run walks the source once, sending plain stretches to append_text
 * and bracketed ones through read_tag to open_tag or close_tag; a tag refused at any step is shown
 * as written. Open tags sit in open_, and each new item takes its style from that list as it
 * stands. Text runs refer to effect spans by index, and the spans count their glyphs as text
 * arrives.
 */
#include "engine/text/markup.h"

#include <cctype>
#include <charconv>

#include "engine/text/color_parse.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// One opening tag that is still open; the current style is all of them applied in order.
struct OpenTag {
  enum class Kind { BOLD, ITALIC, COLOR, FONT_SIZE, CENTER, EFFECT };
  std::string name;
  Kind kind = Kind::BOLD;
  Color color;
  int font_size = 0;
  // Index into out_.effect_spans, or -1 for kinds other than EFFECT.
  int span = -1;
};

// The inside of one pair of brackets, read as a tag.
struct TagSyntax {
  bool closing = false;
  std::string name;
  TagAttributes attributes;
};

bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool is_space(char c) {
  return c == ' ' || c == '\t';
}

// name [=value] {space key=value}, or /name. Values may be in double quotes.
std::optional<TagSyntax> read_tag(std::string_view inside) {
  TagSyntax tag;
  std::size_t k = 0;
  if (k < inside.size() && inside[k] == '/') {
    tag.closing = true;
    ++k;
  }
  std::size_t name_start = k;
  while (k < inside.size() && is_name_char(inside[k])) ++k;
  if (k == name_start) return std::nullopt;
  tag.name = std::string(inside.substr(name_start, k - name_start));
  if (tag.closing) {
    // A closing tag takes nothing after its name: even a trailing space makes it plain text.
    return k == inside.size() ? std::optional<TagSyntax>(tag) : std::nullopt;
  }
  // Reads from k and moves it past the value. An unquoted value runs to the next space or tab, so
  // it may itself hold "=" or "/".
  auto read_value = [&](std::string_view key) -> bool {
    std::size_t start = k;
    if (k < inside.size() && inside[k] == '"') {
      std::size_t end = inside.find('"', k + 1);
      if (end == std::string_view::npos) return false;
      tag.attributes.set(key, inside.substr(k + 1, end - k - 1));
      k = end + 1;
      return true;
    }
    while (k < inside.size() && !is_space(inside[k])) ++k;
    tag.attributes.set(key, inside.substr(start, k - start));
    return true;
  };
  if (k < inside.size() && inside[k] == '=') {
    ++k;
    // The value after the name is stored under the name itself, so [color=red] is found as the
    // attribute "color".
    if (!read_value(tag.name)) return std::nullopt;
  }
  while (k < inside.size()) {
    // Catches leftovers such as the b in a="x"b, where a value ends without a space.
    if (!is_space(inside[k])) return std::nullopt;
    while (k < inside.size() && is_space(inside[k])) ++k;
    if (k == inside.size()) break;
    std::size_t key_start = k;
    while (k < inside.size() && is_name_char(inside[k])) ++k;
    if (k == key_start || k == inside.size() || inside[k] != '=') return std::nullopt;
    std::string key(inside.substr(key_start, k - key_start));
    ++k;
    if (!read_value(key)) return std::nullopt;
  }
  return tag;
}

std::optional<int> read_positive_int(const std::string* text) {
  if (!text) return std::nullopt;
  int value = 0;
  auto result = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be one positive int: "24" passes, while "24px", "0" and a number too large
  // for int are refused.
  if (result.ec != std::errc() || result.ptr != text->data() + text->size() || value <= 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<ImageHeight> read_image_height(const std::string* text) {
  if (!text) return ImageHeight{};
  std::string_view digits = *text;
  ImageHeight height;
  height.unit = ImageHeight::Unit::PIXELS;
  // The length test keeps a bare "em" from being cut down to nothing. "2em" gives 2 in EM; "40"
  // and "40px" both give 40 in PIXELS.
  if (digits.size() > 2 && digits.substr(digits.size() - 2) == "em") {
    height.unit = ImageHeight::Unit::EM;
    digits.remove_suffix(2);
  } else if (digits.size() > 2 && digits.substr(digits.size() - 2) == "px") {
    digits.remove_suffix(2);
  }
  TagAttributes number;
  number.set("v", digits);
  height.value = number.get_number("v", -1.0f);
  if (height.value <= 0.0f) return std::nullopt;
  return height;
}

class Parser {
 public:
  Parser(std::string_view source, const EffectTagPredicate& is_effect_tag)
      : source_(source), is_effect_tag_(is_effect_tag) {}

  MarkupText run() {
    std::size_t k = 0;
    while (k < source_.size()) {
      std::size_t open = source_.find('[', k);
      if (open == std::string_view::npos) {
        append_text(source_.substr(k));
        break;
      }
      append_text(source_.substr(k, open - k));
      // Quotes are not considered here, so a "]" inside a quoted value ends the tag.
      std::size_t close = source_.find(']', open + 1);
      if (close == std::string_view::npos) {
        append_text(source_.substr(open));
        break;
      }
      // A "[" inside the brackets means the first one was plain text: "[[b]x" shows "[" + bold x.
      std::size_t inner_open = source_.find('[', open + 1);
      if (inner_open != std::string_view::npos && inner_open < close) {
        append_text(source_.substr(open, inner_open - open));
        k = inner_open;
        continue;
      }
      std::string_view written = source_.substr(open, close + 1 - open);
      // Set before the tag is handled, because an img tag moves k on past its path.
      k = close + 1;
      auto tag = read_tag(source_.substr(open + 1, close - open - 1));
      if (!tag || !(tag->closing ? close_tag(*tag) : open_tag(*tag, k))) append_text(written);
    }
    return std::move(out_);
  }

 private:
  bool open_tag(const TagSyntax& tag, std::size_t& k) {
    const std::string& name = tag.name;
    OpenTag open;
    open.name = name;
    // Built-in names are tested before the effect predicate, so an effect registered under one of
    // them is not reached.
    if (name == "b") {
      open.kind = OpenTag::Kind::BOLD;
    } else if (name == "i") {
      open.kind = OpenTag::Kind::ITALIC;
    } else if (name == "center") {
      open.kind = OpenTag::Kind::CENTER;
    } else if (name == "color") {
      const std::string* value = tag.attributes.find("color");
      auto color = value ? color_parse(*value) : std::nullopt;
      if (!color) return false;
      open.kind = OpenTag::Kind::COLOR;
      open.color = *color;
    } else if (name == "font_size") {
      auto size = read_positive_int(tag.attributes.find("font_size"));
      if (!size) return false;
      open.kind = OpenTag::Kind::FONT_SIZE;
      open.font_size = *size;
    } else if (name == "br") {
      // br, hr and img add an item and return without joining open_, so close_tag does not find
      // them and the style stays as it was.
      push_item(MarkupItemKind::LINE_BREAK);
      return true;
    } else if (name == "hr") {
      return add_rule(tag.attributes);
    } else if (name == "img") {
      return add_image(tag.attributes, k);
    } else if (is_effect_tag_ && is_effect_tag_(name)) {
      open.kind = OpenTag::Kind::EFFECT;
      // Taken before the push_back, so it is the index of the new span. Each opening makes its own
      // span, even when the same tag is nested or repeated.
      open.span = static_cast<int>(out_.effect_spans.size());
      out_.effect_spans.push_back({name, tag.attributes, 0});
    } else {
      return false;
    }
    open_.push_back(std::move(open));
    return true;
  }

  bool close_tag(const TagSyntax& tag) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->name == tag.name) {
        // base() points one element past the one the reverse iterator shows, hence the step. The
        // innermost tag of that name goes and later ones stay: after [b][i]x[/b] the text is still
        // italic.
        open_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  bool add_rule(const TagAttributes& attributes) {
    Color color = Color::from_rgba8(128, 128, 128);
    if (const std::string* value = attributes.find("color")) {
      auto parsed = color_parse(*value);
      if (!parsed) return false;
      color = *parsed;
    }
    float height = attributes.get_number("height", 2.0f);
    // Both checks come before push_item, so a refused tag leaves no item beside its plain text.
    if (height < 0.0f) return false;
    MarkupItem& rule = push_item(MarkupItemKind::RULE);
    rule.rule_color = color;
    rule.rule_height = height;
    return true;
  }

  // The path runs up to the next "[/img]"; without one the tag is plain text.
  bool add_image(const TagAttributes& attributes, std::size_t& k) {
    std::size_t end = source_.find("[/img]", k);
    if (end == std::string_view::npos) return false;
    auto height = read_image_height(attributes.find("height"));
    if (!height) return false;
    MarkupItem& image = push_item(MarkupItemKind::IMAGE);
    image.image_path = std::string(source_.substr(k, end - k));
    image.image_height = *height;
    // Skips the six characters of [/img], so the path and its closing tag are not parsed as text.
    k = end + 6;
    return true;
  }

  TextStyle current_style() const {
    TextStyle style;
    // Outermost first, so the inner of two colours wins, and closing it brings the outer one back.
    for (const auto& open : open_) {
      switch (open.kind) {
        case OpenTag::Kind::BOLD:
          style.bold = true;
          break;
        case OpenTag::Kind::ITALIC:
          style.italic = true;
          break;
        case OpenTag::Kind::COLOR:
          style.color = open.color;
          break;
        case OpenTag::Kind::FONT_SIZE:
          style.font_size = open.font_size;
          break;
        case OpenTag::Kind::CENTER:
          style.centered = true;
          break;
        case OpenTag::Kind::EFFECT:
          break;
      }
    }
    return style;
  }

  std::vector<int> current_spans() const {
    std::vector<int> spans;
    for (const auto& open : open_) {
      if (open.kind == OpenTag::Kind::EFFECT) spans.push_back(open.span);
    }
    return spans;
  }

  MarkupItem& push_item(MarkupItemKind kind) {
    MarkupItem item;
    item.kind = kind;
    item.style = current_style();
    out_.items.push_back(std::move(item));
    // Refers into a vector and holds until the next push_item, so callers fill the item in at
    // once.
    return out_.items.back();
  }

  void append_text(std::string_view utf8) {
    if (utf8.empty()) return;
    // Pieces are cut at brackets, which are ASCII, so no multi-byte UTF-8 sequence is split
    // between calls.
    for (char32_t code : utf8_decode(utf8)) {
      // Makes "\r\n" a single break.
      if (code == '\r') continue;
      if (code == '\n') {
        push_item(MarkupItemKind::LINE_BREAK);
        continue;
      }
      MarkupItem& run = text_run();
      run.text.push_back(code);
      for (const EffectUse& use : run.effects) ++out_.effect_spans[use.span].glyph_count;
    }
  }

  // The run that the next glyph joins: the last one when style and effects are the same.
  MarkupItem& text_run() {
    TextStyle style = current_style();
    std::vector<int> spans = current_spans();
    if (!out_.items.empty()) {
      MarkupItem& last = out_.items.back();
      // Spans must match as well as style, or glyphs of two neighbouring spans would share one
      // run. Refused tags do not split text: a[foo]b is one run when foo is unknown.
      if (last.kind == MarkupItemKind::TEXT && last.style == style &&
          last.effects.size() == spans.size()) {
        bool same = true;
        for (std::size_t n = 0; n < spans.size(); ++n)
          same = same && last.effects[n].span == spans[n];
        if (same) return last;
      }
    }
    MarkupItem& run = push_item(MarkupItemKind::TEXT);
    // The count so far is the index of this run's first glyph within the span. For
    // [wave]ab[b]c[/b]d[/wave] the runs start at 0, 2 and 3, and the span ends with 4 glyphs.
    for (int span : spans) run.effects.push_back({span, out_.effect_spans[span].glyph_count});
    return run;
  }

  std::string_view source_;
  const EffectTagPredicate& is_effect_tag_;
  std::vector<OpenTag> open_;
  MarkupText out_;
};

}  // namespace

MarkupText markup_parse(std::string_view text, const EffectTagPredicate& is_effect_tag) {
  return Parser(text, is_effect_tag).run();
}

std::string markup_plain_text(const MarkupText& parsed) {
  std::string out;
  for (const auto& item : parsed.items) {
    // Rules and images add nothing here, while refused tags appear as written, since they were
    // stored as text.
    if (item.kind == MarkupItemKind::TEXT) out += utf8_encode(item.text);
    if (item.kind == MarkupItemKind::LINE_BREAK) out += '\n';
  }
  return out;
}

}  // namespace engine
