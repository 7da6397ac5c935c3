// The three cats, in the layers that the hat stack animates. Every picture is drawn in the
// stack's coordinates (pixels, y down, origin at the stack's foot) and saved centred on the
// point the stack places it at:
//   <key>.png, <key>_blink.png   body, centred at the cat's image position (0, -155); the body
//                                has see-through eye holes, the blink picture closed eyes
//   <key>_eyes_back.png          the irises, centred at the eye background point
//   pupil.png                    one pupil, centred at each eye point (shared by all cats)
//   <key>_mouth_N.png            centred at the mouth point
//   <key>_tail.png               centred at the tail's pivot, which it turns around
//   wizard_glasses.png           centred at the accessory point
// Drawing order, back to front: tail, eyes back, pupils, body, mouth, accessory.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/cat_look.h"
#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

// The look points come with the cats' definitions; sizes and colours are the pictures' own.
const CatLook kCats[] = {
    {.key = "orange",
     .top = {0, -420},
     .left_eye = {-70, -320},
     .right_eye = {80, -320},
     .eye_back = {0, -320},
     .mouth = {3, -275},
     .tail = {-180, 50},
     .accessory = {0, -130},
     .head_rx = 165,
     .body_rx = 175,
     .body_ry = 170,
     .fur = hex(0xf59a3c),
     .belly = hex(0xfff1dc),
     .marking = hex(0xd86a1c),
     .iris = hex(0xb9e06a),
     .mouths = 3},
    {.key = "grumpy",
     .top = {0, -410},
     .left_eye = {-70, -280},
     .right_eye = {70, -280},
     .eye_back = {0, -280},
     .mouth = {-6, -230},
     .tail = {-120, 100},
     .accessory = {0, -130},
     .head_rx = 178,
     .body_rx = 185,
     .body_ry = 175,
     .fur = hex(0x9aa0b4),
     .belly = hex(0xe8e6ee),
     .marking = hex(0x6c7088),
     .iris = hex(0xf2c14e),
     .mouths = 2},
    {.key = "wizard",
     .top = {0, -320},
     .left_eye = {-45, -230},
     .right_eye = {45, -230},
     .eye_back = {0, -240},
     .mouth = {0, -160},
     .tail = {-120, 100},
     .accessory = {5, -210},
     .head_rx = 130,
     .body_rx = 150,
     .body_ry = 150,
     .fur = hex(0xe6dcff),
     .belly = hex(0xfffaff),
     .marking = hex(0x8a6ad6),
     .iris = hex(0x7fd0ff),
     .mouths = 2},
};

// Previews have room above the body for a stack of hats.
constexpr int kPreviewHeadroom = 560;

// Draws a layer centred at a stack point onto a preview, scaled.
void place(Canvas& target, const Canvas& layer, Vec2 point, float scale = 1.0f) {
  const Place at{kBodyPosition, kBodyWidth, kBodyHeight};
  const Vec2 p = at(point) + Vec2{0, static_cast<float>(kPreviewHeadroom)};
  const float w = static_cast<float>(layer.width()) * scale;
  const float h = static_cast<float>(layer.height()) * scale;
  target.draw(layer, std::round(p.x - w * 0.5f), std::round(p.y - h * 0.5f), w, h);
}

}  // namespace

std::span<const CatLook> cat_looks() {
  return kCats;
}

std::vector<Canvas> cat_previews(const std::vector<Canvas>& hat_pictures,
                                 const Table<HatArt>& hats) {
  std::vector<Canvas> previews;
  // Stacked hats are shown 1.3 times their size, anchors included.
  constexpr float kStackScale = 1.3f;
  size_t next_hat = 0;
  for (const CatLook& cat : cat_looks()) {
    Canvas preview(kBodyWidth, kBodyHeight + kPreviewHeadroom);
    place(preview, cat_tail_picture(cat), cat.tail);
    place(preview, cat_eyes_back_picture(cat), cat.eye_back);
    const Canvas pupil = cat_pupil_picture();
    place(preview, pupil, cat.left_eye + Vec2{8, 4});
    place(preview, pupil, cat.right_eye + Vec2{8, 4});
    place(preview, cat_body_picture(cat, false), kBodyPosition);
    place(preview, cat_mouth_picture(cat, 1), cat.mouth);
    if (cat.key == "wizard") place(preview, cat_glasses_picture(cat), cat.accessory);
    // Each hat's lower anchor rests on the point the hat below left; the next point is the
    // hat's place plus its upper anchor.
    Vec2 anchor = cat.top;
    for (int k = 0; k < 3 && next_hat < hats.rows.size() && next_hat < hat_pictures.size();
         ++k, next_hat += 7) {
      const HatArt& hat = hats.rows[next_hat];
      const Vec2 centre = anchor - hat.lower * kStackScale;
      place(preview, hat_pictures[next_hat], centre, kStackScale);
      anchor = centre + hat.upper * kStackScale;
    }
    previews.push_back(std::move(preview));
  }
  return previews;
}

void make_cats(Output& out) {
  out.png(cat_pupil_picture(), "cats/images/pupil.png");
  parallel_for(3, [&](int i) {
    const CatLook& cat = cat_looks()[static_cast<size_t>(i)];
    const std::string dir = "cats/images/" + cat.key + "/" + cat.key;
    out.png(cat_body_picture(cat, false), dir + ".png");
    out.png(cat_body_picture(cat, true), dir + "_blink.png");
    out.png(cat_eyes_back_picture(cat), dir + "_eyes_back.png");
    out.png(cat_tail_picture(cat), dir + "_tail.png");
    for (int m = 1; m <= cat.mouths; ++m) {
      out.png(cat_mouth_picture(cat, m), dir + "_mouth_" + std::to_string(m) + ".png");
    }
    if (cat.key == "wizard") out.png(cat_glasses_picture(cat), dir + "_glasses.png");
  });
}

}  // namespace assetgen
