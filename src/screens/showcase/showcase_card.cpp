#include "screens/showcase/showcase_card.h"

#include <memory>
#include <utility>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"

namespace {

// A face up card sits on a pale rounded face with a thin rim; a face down one shows its back
// edge to edge. Both cast a soft shadow on the table.
engine::StyleBox face_style(bool face_up) {
  engine::StyleBox style;
  style.bg_color = face_up ? engine::Color(1.0f, 0.98f, 0.94f) : engine::Color(0.36f, 0.27f, 0.22f);
  style.border_color = engine::Color(0.42f, 0.30f, 0.22f);
  style.set_border_width_all(2.0f).set_corner_radius_all(14.0f);
  style.shadow_color = engine::Color(0.25f, 0.12f, 0.05f, 0.35f);
  style.shadow_size = 10.0f;
  style.shadow_offset = {0.0f, 5.0f};
  return style;
}

}  // namespace

ShowcaseCard::ShowcaseCard(engine::TextureCache& textures, std::string picture, bool face_up)
    : engine::Panel(face_up ? "CardFaceUp" : "CardFaceDown"),
      picture_path_(std::move(picture)),
      face_up_(face_up) {
  set_size(kSize);
  set_style(face_style(face_up));
  set_mouse_filter(engine::MouseFilter::IGNORE);
  picture_ = add_child(std::make_unique<engine::TextureRect>("Picture"));
  const float inset = face_up ? 6.0f : 3.0f;
  picture_->set_position({inset, inset});
  picture_->set_expand(true);
  picture_->set_size(kSize - engine::Vec2(inset, inset) * 2.0f);
  picture_->set_stretch(engine::TextureRect::Stretch::SCALE);
  picture_->set_mouse_filter(engine::MouseFilter::IGNORE);
  picture_->set_texture(textures.get(picture_path_));
}
