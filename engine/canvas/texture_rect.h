// TextureRect: a control that shows a picture inside its rectangle.
//
// Stretch modes: SCALE fills the rectangle; TILE repeats the picture at its own size from
// the top-left corner; KEEP draws it at its size at the top-left; KEEP_CENTERED at its size
// in the middle; KEEP_ASPECT_CENTERED as large as fits without distortion, in the middle;
// KEEP_ASPECT_COVERED covers the rectangle without distortion, cropping what sticks out.
// Its minimum size is the picture's size unless `expand` is on.
#pragma once

#include "engine/canvas/control.h"
#include "engine/gfx/texture.h"

namespace engine {

class Viewport;

class TextureRect : public Control {
 public:
  enum class Stretch {
    SCALE,
    TILE,
    KEEP,
    KEEP_CENTERED,
    KEEP_ASPECT_CENTERED,
    KEEP_ASPECT_COVERED
  };

  using Control::Control;

  // Picture
  void set_texture(Texture texture) { texture_ = std::move(texture); }
  // Shows a nested viewport's picture, whatever texture it draws into at the time.
  void set_viewport_source(Viewport* viewport) { source_ = viewport; }
  Viewport* get_viewport_source() const { return source_.get(); }
  // The picture shown now (the viewport's when one is the source).
  const Texture& get_texture() const;
  void set_stretch(Stretch stretch) { stretch_ = stretch; }
  Stretch get_stretch() const { return stretch_; }
  void set_expand(bool expand) { expand_ = expand; }
  void set_flip_h(bool flip) { flip_h_ = flip; }
  void set_flip_v(bool flip) { flip_v_ = flip; }

  Vec2 get_minimum_size() const override { return expand_ ? Vec2() : get_texture().size(); }
  void draw(CanvasDraw& canvas) override;

 private:
  void draw_tiles(CanvasDraw& canvas, const Texture& texture) const;

  Texture texture_;
  ObjectRef<Viewport> source_;
  Stretch stretch_ = Stretch::SCALE;
  bool expand_ = false;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace engine
