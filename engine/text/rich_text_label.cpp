/*
 * Turns marked-up text into quads on a canvas in three stages. set_text parses the markup and
 * makes one effect for each span, ensure_layout places the glyphs when a reader needs them, and
 * draw applies the effects and sends out the meshes. The stages are tied by index: a laid glyph
 * names its item in parsed_, and an item's effect use names a slot in both parsed_.effect_spans
 * and span_effects_. Whatever replaces parsed_ must therefore refill span_effects_ and drop the
 * layout as well.
 */
#include "engine/text/rich_text_label.h"

#include <cmath>

#include "engine/canvas/canvas_draw.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture_cache.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_services.h"

namespace engine {

RichTextLabel::RichTextLabel(TextServices& services, std::string name)
    : Control(std::move(name)), services_(services) {
  add_standard_effects(effects_);
  // Text shows, it does not take clicks: what is under it gets them.
  set_mouse_filter(MouseFilter::IGNORE);
}

RichTextLabel::~RichTextLabel() = default;

void RichTextLabel::set_text(std::string markup) {
  text_ = std::move(markup);
  parsed_ = markup_parse(text_, [this](std::string_view tag) { return effects_.contains(tag); });
  // One entry per span in the same order, even where the effect made is empty, because use.span
  // indexes both lists.
  span_effects_.clear();
  for (const EffectSpan& span : parsed_.effect_spans) {
    span_effects_.push_back(effects_.make(span.tag, span.attributes));
  }
  time_ = 0.0;
  invalidate();
}

std::string RichTextLabel::get_parsed_text() const {
  return markup_plain_text(parsed_);
}

void RichTextLabel::set_font_size(int size) {
  font_size_ = size > 0 ? size : 1;
  invalidate();
}

// No invalidate here: the outline is not among the layout settings, so draw picks up a change by
// itself. A negative size counts as 0, which turns the outline pass off.
void RichTextLabel::set_outline(int size, const Color& color) {
  outline_size_ = size > 0 ? size : 0;
  outline_color_ = color;
}

void RichTextLabel::set_autowrap(bool autowrap) {
  autowrap_ = autowrap;
  invalidate();
}

void RichTextLabel::set_fit_content(bool fit) {
  fit_content_ = fit;
  invalidate();
}

void RichTextLabel::ensure_layout() const {
  // A resize does not call invalidate; it is noticed here as a changed width. With autowrap off
  // the width is held at 0, so resizing such a label keeps its layout.
  float width = autowrap_ ? get_size().x : 0.0f;
  if (layout_valid_ && width == layout_width_) return;
  LayoutSettings settings;
  settings.font_size = font_size_;
  settings.width = width;
  settings.autowrap = autowrap_;
  TextServicesMetrics metrics(services_);
  layout_ = layout_text(parsed_, metrics, settings);
  layout_valid_ = true;
  layout_width_ = width;
}

const TextLayout& RichTextLabel::get_layout() const {
  ensure_layout();
  return layout_;
}

Vec2 RichTextLabel::get_content_size() const {
  ensure_layout();
  return {layout_.width, layout_.height};
}

// A wrapping label asks for no width, because its layout takes the control's width. With content
// of 120 by 40, autowrap off and fit off give (120, 0), while autowrap on and fit on give (0, 40).
Vec2 RichTextLabel::get_minimum_size() const {
  if (autowrap_ && !fit_content_) return {};
  // Only the content's height depends on the width, and only with autowrap on.
  ensure_layout();
  return {autowrap_ ? 0.0f : layout_.width, fit_content_ ? layout_.height : 0.0f};
}

void RichTextLabel::process(double delta) {
  if (is_visible_in_tree()) time_ += delta;
}

GlyphTransform RichTextLabel::get_glyph_transform(int index) const {
  ensure_layout();
  GlyphTransform out;
  if (index < 0 || index >= static_cast<int>(layout_.glyphs.size())) return out;
  const LaidGlyph& glyph = layout_.glyphs[static_cast<std::size_t>(index)];
  const MarkupItem& item = parsed_.items[static_cast<std::size_t>(glyph.item)];
  out.color = item.style.color.value_or(default_color_);
  for (const EffectUse& use : item.effects) {
    const GlyphEffect& effect = span_effects_[static_cast<std::size_t>(use.span)];
    if (!effect) continue;
    const EffectSpan& span = parsed_.effect_spans[static_cast<std::size_t>(use.span)];
    GlyphContext context;
    context.time = time_;
    // In "[wave]ab[b]cd[/b][/wave]" the run "cd" has first_index 2, so its "d", at item_offset 1,
    // is glyph 3 of the span's 4.
    context.index = use.first_index + glyph.item_offset;
    context.count = span.glyph_count;
    context.attributes = &span.attributes;
    context.x = glyph.x;
    context.code_point = glyph.code_point;
    effect(context, out);
  }
  return out;
}

void RichTextLabel::draw(CanvasDraw& canvas) {
  ensure_layout();
  for (const LaidRule& rule : layout_.rules) {
    canvas.rect(Rect2(rule.x, rule.y, rule.width, rule.height), rule.color);
  }
  if (services_.images) {
    for (const LaidImage& image : layout_.images) {
      canvas.texture(services_.images->get(image.path),
                     Rect2(image.x, image.y, image.width, image.height));
    }
  }
  // Wholly transparent (fading in, say), its glyphs need no pictures yet.
  if (canvas.modulate().a8() == 0) return;
  // Effects run once a frame per glyph; the outline and the glyph share the result.
  std::vector<GlyphTransform> looks(layout_.glyphs.size());
  for (std::size_t k = 0; k < looks.size(); ++k)
    looks[k] = get_glyph_transform(static_cast<int>(k));
  // The outlines of the whole text go down before the first glyph's face, so an outline cannot
  // cover the face of its neighbour.
  if (outline_size_ > 0) draw_glyphs(canvas, looks, outline_size_);
  draw_glyphs(canvas, looks, 0);
}

// One mesh per atlas page: every glyph of that page is a quad, moved, turned and scaled about
// its own centre by its effects and tinted by its colour (the outline colour for outlines).
void RichTextLabel::draw_glyphs(CanvasDraw& canvas, const std::vector<GlyphTransform>& looks,
                                int outline) const {
  struct Batch {
    GlyphAtlas* atlas;
    int page;
    Mesh mesh;
  };
  std::vector<Batch> batches;
  for (std::size_t k = 0; k < layout_.glyphs.size(); ++k) {
    const LaidGlyph& glyph = layout_.glyphs[k];
    GlyphAtlas& atlas = services_.atlases.atlas(glyph.font, outline);
    const AtlasGlyph& picture = atlas.glyph(glyph.code_point);
    // A glyph without a page has no picture to draw; its advance is already in the layout, so the
    // following glyphs keep their place.
    if (picture.page < 0) continue;
    const GlyphTransform& fx = looks[k];
    // The outline fades with its glyph: an outline alpha of 0.8 with a glyph at 0.5 gives 0.4.
    Color color = outline > 0 ? outline_color_.with_alpha(outline_color_.a * fx.color.a) : fx.color;

    Vec2 top_left(glyph.x + picture.offset.x + fx.offset_x,
                  glyph.baseline + picture.offset.y + fx.offset_y);
    Vec2 size = picture.source.size;
    Vec2 centre = top_left + size * 0.5f;
    float c = std::cos(fx.rotation), s = std::sin(fx.rotation);
    auto place = [&](Vec2 corner) {
      // Scaling comes before turning, so a stretch follows the glyph's own axes; the angle is in
      // radians.
      Vec2 d = (corner - centre) * Vec2(fx.scale_x, fx.scale_y);
      return centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    };

    Batch* batch = nullptr;
    for (Batch& b : batches) {
      if (b.atlas == &atlas && b.page == picture.page) batch = &b;
    }
    if (!batch) batch = &batches.emplace_back(Batch{&atlas, picture.page, {}});
    // In the page's pixels until every glyph is in: a later one may grow the page.
    const float u0 = picture.source.position.x;
    const float v0 = picture.source.position.y;
    const float u1 = picture.source.end().x;
    const float v1 = picture.source.end().y;
    int first = static_cast<int>(batch->mesh.vertices.size());
    batch->mesh.vertices.push_back({place(top_left), color, {u0, v0}});
    batch->mesh.vertices.push_back({place(top_left + Vec2(size.x, 0)), color, {u1, v0}});
    batch->mesh.vertices.push_back({place(top_left + size), color, {u1, v1}});
    batch->mesh.vertices.push_back({place(top_left + Vec2(0, size.y)), color, {u0, v1}});
    // Two triangles share the diagonal from top left to bottom right; for the third glyph of a
    // batch first is 8, giving 8, 9, 10 and 8, 10, 11.
    for (int index : {0, 1, 2, 0, 2, 3}) batch->mesh.indices.push_back(first + index);
  }
  for (Batch& batch : batches) {
    // A corner at pixel 128 gets u = 0.25 on a page 512 wide; divided earlier, while the page was
    // still 256 wide, it would have got 0.5.
    const Image& page = batch.atlas->page_image(batch.page);
    const Vec2 pixel(1.0f / static_cast<float>(page.width()),
                     1.0f / static_cast<float>(page.height()));
    for (Vertex& vertex : batch.mesh.vertices) vertex.uv = vertex.uv * pixel;
    canvas.geometry(batch.mesh, batch.atlas->page_texture(canvas.renderer(), batch.page));
  }
}

}  // namespace engine
