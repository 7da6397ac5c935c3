#include "views/tooltips/tooltip_box.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/canvas/canvas_draw.h"
#include "engine/canvas/margin_container.h"
#include "engine/gfx/texture_cache.h"
#include "engine/text/rich_text_label.h"
#include "engine/text/text_services.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// The type tag: the "StatsLabel" look, green on a dark outline.
constexpr int kTagFontSize = 32;
constexpr engine::Color kTagColor{0.6314f, 0.9686f, 0.4078f, 1.0f};  // #a1f768
constexpr engine::Color kTagOutline{0.1569f, 0.1255f, 0.2196f, 1.0f};
constexpr int kTagOutlineSize = 20;
constexpr float kTagMargin = 10.0f;    // inside the tag, left and right
constexpr float kTagInset = 10.0f;     // its right edge inside the box's
constexpr float kTagOverhang = 25.0f;  // its top above the box's

float margins_across(const engine::StyleBox& panel) {
  return panel.content_margin[engine::SIDE_LEFT] + panel.content_margin[engine::SIDE_RIGHT];
}
float margins_down(const engine::StyleBox& panel) {
  return panel.content_margin[engine::SIDE_TOP] + panel.content_margin[engine::SIDE_BOTTOM];
}

}  // namespace

TooltipBox::TooltipBox(engine::TextServices& services, float width, const std::string& text,
                       bool border, const std::string& types_tag)
    : Control("TooltipBox"),
      services_(services),
      style_(border ? tooltip_box_style_bordered() : tooltip_box_style()) {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  label_ = add_child(std::make_unique<RichTextLabelCustomFX>(services, "TooltipLabel"));
  label_->set_mouse_filter(engine::MouseFilter::IGNORE);
  label_->set_font_size(kTooltipFontSize);
  label_->set_default_color(kTooltipFontColor);
  label_->set_autowrap(true);
  label_->set_fit_content(true);
  label_->set_position({style_.panel.content_margin[engine::SIDE_LEFT],
                        style_.panel.content_margin[engine::SIDE_TOP]});
  // The width first: the height the text needs depends on it.
  label_->set_size({std::max(0.0f, width - margins_across(style_.panel)), 0.0f});
  label_->set_text(text);
  if (!types_tag.empty()) type_tag_add(services, types_tag);
  set_size({width, 0.0f});
}

TooltipBox::~TooltipBox() = default;

void TooltipBox::type_tag_add(engine::TextServices& services, const std::string& types_tag) {
  type_tag_ = add_child(std::make_unique<engine::MarginContainer>("TypeTag"));
  type_tag_->set_mouse_filter(engine::MouseFilter::IGNORE);
  type_tag_->set_margin(engine::SIDE_LEFT, kTagMargin);
  type_tag_->set_margin(engine::SIDE_RIGHT, kTagMargin);
  // A plain label: the tag shows icons and names, none of the game's effects.
  type_tag_label_ =
      type_tag_->add_child(std::make_unique<engine::RichTextLabel>(services, "StatsLabel"));
  type_tag_label_->set_mouse_filter(engine::MouseFilter::IGNORE);
  type_tag_label_->set_font_size(kTagFontSize);
  type_tag_label_->set_default_color(kTagColor);
  type_tag_label_->set_outline(kTagOutlineSize, kTagOutline);
  type_tag_label_->set_autowrap(false);
  type_tag_label_->set_fit_content(true);
  // Without wrapping the label is as wide as its line, so the tag ends flush right.
  type_tag_label_->set_text(types_tag);
}

const engine::Control* TooltipBox::type_tag_holder() const {
  return type_tag_;
}

engine::Vec2 TooltipBox::get_minimum_size() const {
  return {margins_across(style_.panel),
          label_->get_combined_minimum_size().y + margins_down(style_.panel)};
}

void TooltipBox::layout_children() {
  const engine::Vec2 size = get_size();
  label_->set_size({std::max(0.0f, size.x - margins_across(style_.panel)),
                    label_->get_combined_minimum_size().y});
  if (type_tag_) {
    // Hung on the top right corner, growing leftward and downward.
    const engine::Vec2 tag_size = type_tag_->get_combined_minimum_size();
    type_tag_->set_size(tag_size);
    type_tag_->set_position({size.x - kTagInset - tag_size.x, -kTagOverhang});
  }
}

void TooltipBox::draw(engine::CanvasDraw& canvas) {
  if (style_.frame_image.empty()) {
    canvas.panel(engine::Rect2({}, get_size()), style_.panel);
    return;
  }
  draw_frame(canvas);
}

// The card-frame picture stretched as nine pieces: corners at their size, edges along one
// axis, the middle both ways.
void TooltipBox::draw_frame(engine::CanvasDraw& canvas) const {
  const engine::Texture frame =
      services_.images ? services_.images->get(style_.frame_image) : engine::Texture();
  if (frame.empty()) {
    canvas.panel(engine::Rect2({}, get_size()), style_.panel);
    return;
  }
  const engine::Vec2 picture = frame.size();
  const engine::Vec2 size = get_size();
  const float corner = std::min({style_.frame_corner, size.x / 2.0f, size.y / 2.0f});
  const std::array<float, 4> from_x{0.0f, corner, picture.x - corner, picture.x};
  const std::array<float, 4> from_y{0.0f, corner, picture.y - corner, picture.y};
  const std::array<float, 4> to_x{0.0f, corner, size.x - corner, size.x};
  const std::array<float, 4> to_y{0.0f, corner, size.y - corner, size.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const engine::Rect2 source(from_x[column], from_y[row], from_x[column + 1] - from_x[column],
                                 from_y[row + 1] - from_y[row]);
      const engine::Rect2 target(to_x[column], to_y[row], to_x[column + 1] - to_x[column],
                                 to_y[row + 1] - to_y[row]);
      canvas.texture(frame, target, engine::WHITE, source);
    }
  }
}
