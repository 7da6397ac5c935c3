// ShowcaseCard: one card of the stand-in screen, face up (its front picture on a rounded face)
// or face down (a back). Part of the temporary showcase; it goes with it.
#pragma once

#include <string>

#include "engine/canvas/panel.h"

namespace engine {
class TextureCache;
class TextureRect;
}  // namespace engine

class ShowcaseCard : public engine::Panel {
 public:
  static constexpr engine::Vec2 kSize{136.0f, 204.0f};

  // `picture` is a path under the assets folder: a card front or a card back.
  ShowcaseCard(engine::TextureCache& textures, std::string picture, bool face_up);

  // What it shows
  const std::string& get_picture_path() const { return picture_path_; }
  bool is_face_up() const { return face_up_; }
  // The control the picture fills.
  const engine::TextureRect& picture() const { return *picture_; }

 private:
  std::string picture_path_;
  bool face_up_;
  engine::TextureRect* picture_;
};
