// Sprite: a picture placed as a Node2D: centred on its position or from its top-left corner,
// moved by an offset, optionally a region of its texture, optionally mirrored.
#pragma once

#include "engine/canvas/node_2d.h"
#include "engine/gfx/texture.h"

namespace engine {

class Sprite : public Node2D {
 public:
  using Node2D::Node2D;

  // Picture
  void set_texture(Texture texture) { texture_ = std::move(texture); }
  const Texture& get_texture() const { return texture_; }
  // A pixel region of the texture instead of all of it (an empty size: all of it).
  void set_region(const Rect2& region) { region_ = region; }
  const Rect2& get_region() const { return region_; }

  // Placement of the picture around the node's position
  void set_centered(bool centered) { centered_ = centered; }
  bool is_centered() const { return centered_; }
  void set_offset(Vec2 offset) { offset_ = offset; }
  Vec2 get_offset() const { return offset_; }
  void set_flip_h(bool flip) { flip_h_ = flip; }
  bool is_flipped_h() const { return flip_h_; }
  void set_flip_v(bool flip) { flip_v_ = flip; }
  bool is_flipped_v() const { return flip_v_; }

  // The picture's rectangle in the sprite's own coordinates.
  Rect2 get_rect() const;

  void draw(CanvasDraw& canvas) override;

 private:
  Texture texture_;
  Rect2 region_;
  bool centered_ = true;
  Vec2 offset_;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace engine
