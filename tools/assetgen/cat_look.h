// The three cats' looks and the pictures of their layers. Every picture is drawn in the hat
// stack's coordinates (pixels, y down) and saved centred on the point the stack places it at.
#pragma once

#include <span>
#include <string>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// The look points of one cat, in the stack's coordinates.
struct CatLook {
  std::string key;
  Vec2 top;  // where the first hat rests
  Vec2 left_eye;
  Vec2 right_eye;
  Vec2 eye_back;
  Vec2 mouth;
  Vec2 tail;       // pivot of the tail
  Vec2 accessory;  // only the wizard wears one
  float head_rx;
  float body_rx;
  float body_ry;
  Rgba fur;
  Rgba belly;
  Rgba marking;
  Rgba iris;
  int mouths;  // 3 for the orange cat, 2 for the others
};

// The three cats: "orange", "grumpy" and "wizard".
std::span<const CatLook> cat_looks();

inline constexpr float kCatOutline = 5.0f;
inline constexpr Vec2 kBodyPosition{0, -155};
inline constexpr int kBodyWidth = 640;
inline constexpr int kBodyHeight = 720;

// Moves stack coordinates into a picture of the given size centred at `centre`.
struct Place {
  Vec2 centre;
  int width;
  int height;
  Vec2 operator()(Vec2 p) const {
    return {p.x - centre.x + static_cast<float>(width) * 0.5f,
            p.y - centre.y + static_cast<float>(height) * 0.5f};
  }
  Contour operator()(const Contour& c) const {
    Contour out;
    for (const Vec2& p : c) out.push_back((*this)(p));
    return out;
  }
};

// The layers (see cats.cpp for where each is placed).
Canvas cat_body_picture(const CatLook& cat, bool blink);
Canvas cat_eyes_back_picture(const CatLook& cat);
Canvas cat_pupil_picture();
Canvas cat_mouth_picture(const CatLook& cat, int which);
Canvas cat_tail_picture(const CatLook& cat);
Canvas cat_glasses_picture(const CatLook& cat);

}  // namespace assetgen
