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

#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

constexpr float kOutline = 5.0f;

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

const CatLook kCats[] = {
    {"orange",
     {0, -420},
     {-70, -320},
     {80, -320},
     {0, -320},
     {3, -275},
     {-180, 50},
     {0, -130},
     165,
     175,
     170,
     hex(0xf59a3c),
     hex(0xfff1dc),
     hex(0xd86a1c),
     hex(0xb9e06a),
     3},
    {"grumpy",
     {0, -410},
     {-70, -280},
     {70, -280},
     {0, -280},
     {-6, -230},
     {-120, 100},
     {0, -130},
     178,
     185,
     175,
     hex(0x9aa0b4),
     hex(0xe8e6ee),
     hex(0x6c7088),
     hex(0xf2c14e),
     2},
    {"wizard",
     {0, -320},
     {-45, -230},
     {45, -230},
     {0, -240},
     {0, -160},
     {-120, 100},
     {5, -210},
     130,
     150,
     150,
     hex(0xe6dcff),
     hex(0xfffaff),
     hex(0x8a6ad6),
     hex(0x7fd0ff),
     2},
};

constexpr Vec2 kBodyPosition{0, -155};
constexpr int kBodyWidth = 640;
constexpr int kBodyHeight = 720;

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

float head_ry(const CatLook& cat) {
  return (cat.left_eye.y - cat.top.y) + 12.0f;
}
Vec2 head_centre(const CatLook& cat) {
  return {0, cat.left_eye.y + 12.0f};
}

Canvas body_picture(const CatLook& cat, bool blink) {
  const Place at{kBodyPosition, kBodyWidth, kBodyHeight};
  Canvas layer(kBodyWidth, kBodyHeight);
  const Vec2 head = head_centre(cat);
  const float ry = head_ry(cat);
  const float body_bottom = std::min(170.0f, head.y + ry + cat.body_ry * 2.0f - 40.0f);
  const Vec2 body_centre{0, body_bottom - cat.body_ry};
  const Paint fur = Paint::vertical(lighter(cat.fur, 0.12f), darker(cat.fur, 0.08f), at(cat.top).y,
                                    at({0, body_bottom}).y);
  // Body, feet and head, then ears on top of the head.
  Shape body;
  body.add(at(ellipse(body_centre, cat.body_rx, cat.body_ry)));
  layer.fill(body, fur);
  layer.fill(
      single(at(ellipse(body_centre + Vec2{0, 30}, cat.body_rx * 0.55f, cat.body_ry * 0.7f))),
      cat.belly);
  Shape feet;
  for (float side : {-1.0f, 1.0f})
    feet.add(at(ellipse({side * cat.body_rx * 0.42f, body_bottom - 18}, 46, 30)));
  layer.fill(feet, lighter(cat.fur, 0.2f));
  Shape ears;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 base_out{side * cat.head_rx * 0.95f, head.y - ry * 0.35f};
    const Vec2 base_in{side * cat.head_rx * 0.25f, head.y - ry * 0.92f};
    const Vec2 tip{side * cat.head_rx * 0.82f, cat.top.y - ry * 0.55f};
    ears.add(at(polygon({base_out, tip, base_in})));
  }
  layer.fill(ears, fur);
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 base_out{side * cat.head_rx * 0.8f, head.y - ry * 0.5f};
    const Vec2 base_in{side * cat.head_rx * 0.38f, head.y - ry * 0.88f};
    const Vec2 tip{side * cat.head_rx * 0.77f, cat.top.y - ry * 0.4f};
    layer.fill(single(at(polygon({base_out, tip, base_in}))), hex(0xffb3c1));
  }
  layer.fill(single(at(ellipse(head, cat.head_rx, ry))), fur);
  // Markings: stripes on the forehead and the flanks.
  Shape marks;
  for (float x : {-28.0f, 0.0f, 28.0f}) {
    marks.add(
        at(polygon({{x - 9, cat.top.y + 4}, {x + 9, cat.top.y + 4}, {x, cat.top.y + ry * 0.45f}})));
  }
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float y = body_centre.y - 40 + static_cast<float>(i) * 42;
      const float x = side * cat.body_rx;
      marks.add(at(polygon({{x, y - 10}, {x - side * 60, y + 4}, {x, y + 12}})));
    }
  }
  Mask marks_mask(kBodyWidth, kBodyHeight);
  marks_mask.fill(marks);
  Mask fur_mask = layer.alpha_mask();
  marks_mask.intersect(fur_mask);
  layer.composite(marks_mask, Paint::solid(cat.marking), 0.85f);
  // Muzzle and nose.
  Shape muzzle;
  for (float side : {-1.0f, 1.0f}) muzzle.add(at(ellipse(cat.mouth + Vec2{side * 26, -4}, 36, 28)));
  layer.fill(muzzle, cat.belly);
  layer.fill(single(at(polygon({cat.mouth + Vec2{-13, -26}, cat.mouth + Vec2{13, -26},
                                cat.mouth + Vec2{0, -13}}))),
             hex(0xff8fa3));
  // Cheeks.
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
    layer.fill(single(at(ellipse(eye + Vec2{(eye.x < 0 ? -18.0f : 18.0f), 48}, 20, 11))),
               with_alpha(hex(0xff9fb0), 0.55f));
  }
  // Whiskers.
  Shape whiskers;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float dy = static_cast<float>(i - 1) * 12.0f;
      whiskers.add(stroke({at(cat.mouth + Vec2{side * 62, -10 + dy}),
                           at(cat.mouth + Vec2{side * 118, -18 + dy * 1.6f})},
                          3));
    }
  }
  layer.fill(whiskers, with_alpha(kInk, 0.6f));
  if (cat.key == "grumpy" && !blink) {
    // Heavy brows slanting down towards the nose.
    for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
      const float side = eye.x < 0 ? -1.0f : 1.0f;
      layer.fill(stroke({at(eye + Vec2{side * 40, -52}), at(eye + Vec2{-side * 30, -36})}, 11),
                 darker(cat.fur, 0.45f));
    }
  }
  if (cat.key == "wizard") {
    layer.fill(single(at(star({0, cat.top.y + 34}, 5, 17, 7))), hex(0xffd34d));
  }
  Mask holes(kBodyWidth, kBodyHeight);
  Shape eyes;
  const float eye_radius = cat.key == "wizard" ? 30.0f : 36.0f;
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) eyes.add(at(circle(eye, eye_radius)));
  holes.fill(eyes);
  if (blink) {
    // Closed eyes: fur over the holes and a sleepy arc.
    for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
      std::vector<Vec2> arc;
      for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 12.0f;
        arc.push_back(at(eye + Vec2{-eye_radius * 0.8f * std::cos(a), 6 + 10 * std::sin(a)}));
      }
      layer.fill(stroke(arc, 6), kInk);
    }
    return outlined(layer, kOutline, kInk);
  }
  layer.erase(holes);
  return outlined(layer, kOutline, kInk);
}

Canvas eyes_back_picture(const CatLook& cat) {
  const int w = static_cast<int>(std::abs(cat.right_eye.x - cat.left_eye.x)) + 140;
  const int h = 140;
  const Place at{cat.eye_back, w, h};
  Canvas layer(w, h);
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
    layer.fill(single(at(circle(eye, 44))), hex(0xfffdf5));
    layer.fill(single(at(circle(eye, 33))),
               Paint::vertical(lighter(cat.iris, 0.3f), darker(cat.iris, 0.15f), at(eye).y - 33,
                               at(eye).y + 33));
  }
  return layer;
}

Canvas pupil_picture() {
  Canvas layer(48, 56);
  layer.fill(single(ellipse({24, 28}, 13, 19)), hex(0x24160e));
  layer.fill(single(circle({18, 19}, 5)), hex(0xffffff));
  layer.fill(single(circle({29, 36}, 2.5f)), with_alpha(hex(0xffffff), 0.8f));
  return layer;
}

// Mouth lines: 1 resting, 2 the one it switches to now and then, 3 happy while petted.
Canvas mouth_picture(const CatLook& cat, int which) {
  Canvas layer(160, 110);
  const Vec2 c{80, 40};
  const auto line = [&](std::vector<Vec2> points) { layer.fill(stroke(points, 5), kInk); };
  const bool grumpy = cat.key == "grumpy";
  if (which == 1 && !grumpy) {  // a soft "w"
    std::vector<Vec2> w;
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16.0f;
      const float x = -30 + 60 * t;
      w.push_back(c + Vec2{x, -4 + 10 * std::abs(std::sin(t * 3.14159265f * 2))});
    }
    line(w);
  } else if (which == 1) {  // a frown
    std::vector<Vec2> f;
    for (int i = 0; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12.0f;
      f.push_back(c + Vec2{-30 + 60 * t, 10 - 14 * std::sin(t * 3.14159265f)});
    }
    line(f);
  } else if (which == 2 && grumpy) {  // a grumble
    std::vector<Vec2> g;
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16.0f;
      g.push_back(c + Vec2{-26 + 52 * t, 4 + 4 * std::sin(t * 3.14159265f * 3)});
    }
    line(g);
  } else if (which == 2) {  // a small "o"
    layer.fill(single(ellipse(c + Vec2{0, 6}, 13, 16)), hex(0x7a2e2e));
    layer.fill(single(ellipse(c + Vec2{0, 14}, 8, 6)), hex(0xff8fa3));
  } else {  // a wide happy mouth
    Contour m{c + Vec2{-32, -4}};
    append_quad(m, c + Vec2{-32, -4}, c + Vec2{0, 4}, c + Vec2{32, -4});
    append_quad(m, c + Vec2{32, -4}, c + Vec2{24, 44}, c + Vec2{0, 44});
    append_quad(m, c + Vec2{0, 44}, c + Vec2{-24, 44}, c + Vec2{-32, -4});
    layer.fill(single(m), hex(0x7a2e2e));
    layer.fill(single(ellipse(c + Vec2{0, 32}, 16, 10)), hex(0xff8fa3));
    return outlined(layer, 3.0f, kInk);
  }
  return layer;
}

Canvas tail_picture(const CatLook& cat) {
  constexpr int kSize = 420;
  const Place at{cat.tail, kSize, kSize};
  Canvas layer(kSize, kSize);
  std::vector<Vec2> spine;
  const Vec2 base = cat.tail + Vec2{30, -10};
  const Vec2 control = cat.tail + Vec2{-150, 20};
  const Vec2 tip = cat.tail + Vec2{-120, -160};
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24.0f;
    spine.push_back(at(lerp(lerp(base, control, t), lerp(control, tip, t), t)));
  }
  layer.fill(stroke(spine, 46),
             Paint::vertical(lighter(cat.fur, 0.1f), darker(cat.fur, 0.08f), 0, kSize));
  // Rings along the tail, and a paler tip.
  Mask rings(kSize, kSize);
  Shape bands;
  for (float t : {0.45f, 0.65f, 0.82f}) {
    const Vec2 p = at(lerp(lerp(base, control, t), lerp(control, tip, t), t));
    bands.add(circle(p, 14));
  }
  rings.fill(bands);
  rings.intersect(layer.alpha_mask());
  layer.composite(rings, Paint::solid(cat.marking), 0.85f);
  layer.fill(single(circle(spine.back(), 22)), cat.belly);
  return outlined(layer, kOutline, kInk);
}

Canvas glasses_picture(const CatLook& cat) {
  const Place at{cat.accessory, 220, 120};
  Canvas layer(220, 120);
  Shape frames;
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
    layer.fill(single(at(circle(eye, 33))), with_alpha(hex(0xdff6ff), 0.25f));
    std::vector<Vec2> ring;
    for (int i = 0; i <= 48; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 48.0f;
      ring.push_back(at(eye + Vec2{35 * std::cos(a), 35 * std::sin(a)}));
    }
    frames.add(stroke(ring, 7));
  }
  const Vec2 l = cat.left_eye + Vec2{30, -8};
  const Vec2 r = cat.right_eye + Vec2{-30, -8};
  frames.add(stroke({at(l), at((l + r) * 0.5f + Vec2{0, -10}), at(r)}, 6));
  layer.fill(frames, Paint::vertical(hex(0xffe27a), hex(0xd99a1e), 20, 100));
  return outlined(layer, 2.5f, kInk);
}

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

std::vector<Canvas> cat_previews(const std::vector<Canvas>& hat_pictures,
                                 const Table<HatArt>& hats) {
  std::vector<Canvas> previews;
  // Stacked hats are shown 1.3 times their size, anchors included.
  constexpr float kStackScale = 1.3f;
  size_t next_hat = 0;
  for (const CatLook& cat : kCats) {
    Canvas preview(kBodyWidth, kBodyHeight + kPreviewHeadroom);
    place(preview, tail_picture(cat), cat.tail);
    place(preview, eyes_back_picture(cat), cat.eye_back);
    const Canvas pupil = pupil_picture();
    place(preview, pupil, cat.left_eye + Vec2{8, 4});
    place(preview, pupil, cat.right_eye + Vec2{8, 4});
    place(preview, body_picture(cat, false), kBodyPosition);
    place(preview, mouth_picture(cat, 1), cat.mouth);
    if (cat.key == "wizard") place(preview, glasses_picture(cat), cat.accessory);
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
  out.png(pupil_picture(), "cats/images/pupil.png");
  parallel_for(3, [&](int i) {
    const CatLook& cat = kCats[i];
    const std::string dir = "cats/images/" + cat.key + "/" + cat.key;
    out.png(body_picture(cat, false), dir + ".png");
    out.png(body_picture(cat, true), dir + "_blink.png");
    out.png(eyes_back_picture(cat), dir + "_eyes_back.png");
    out.png(tail_picture(cat), dir + "_tail.png");
    for (int m = 1; m <= cat.mouths; ++m) {
      out.png(mouth_picture(cat, m), dir + "_mouth_" + std::to_string(m) + ".png");
    }
    if (cat.key == "wizard") out.png(glasses_picture(cat), dir + "_glasses.png");
  });
}

}  // namespace assetgen
