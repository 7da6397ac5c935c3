// The cats' smaller layers: irises, the shared pupil, mouths, tails and the wizard's glasses.
#include <cmath>
#include <vector>

#include "tools/assetgen/cat_look.h"
#include "tools/assetgen/style.h"

namespace assetgen {

// The width is the distance between the eyes plus 140, which leaves room for a white of radius 44
// at either end: orange gives 150 + 140 = 290. The whites are larger than the body's holes (36 or
// 30), so no gap shows at a hole's edge.
Canvas cat_eyes_back_picture(const CatLook& cat) {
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

// Takes no cat and needs no Place: the coordinates are the picture's own, around its centre (24,
// 28).
Canvas cat_pupil_picture() {
  Canvas layer(48, 56);
  layer.fill(single(ellipse({24, 28}, 13, 19)), hex(0x24160e));
  layer.fill(single(circle({18, 19}, 5)), hex(0xffffff));
  layer.fill(single(circle({29, 36}, 2.5f)), with_alpha(hex(0xffffff), 0.8f));
  return layer;
}

// Mouth lines: 1 resting, 2 the one it switches to now and then, 3 happy while petted.
Canvas cat_mouth_picture(const CatLook& cat, int which) {
  Canvas layer(160, 110);
  // Every mouth is drawn around c, which lies 15 px above the picture's centre. The deepest shape,
  // the happy mouth, reaches down to 40 + 44 = 84 of the 110 px.
  const Vec2 c{80, 40};
  const auto line = [&](std::vector<Vec2> points) { layer.fill(stroke(points, 5), kInk); };
  const bool grumpy = cat.key == "grumpy";
  if (which == 1 && !grumpy) {  // a soft "w"
    std::vector<Vec2> w;
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16.0f;
      const float x = -30 + 60 * t;
      // The absolute sine gives two dips: y is -4 at the ends and in the middle, and 6 at t = 0.25
      // and 0.75.
      w.push_back(c + Vec2{x, -4 + 10 * std::abs(std::sin(t * 3.14159265f * 2))});
    }
    line(w);
  } else if (which == 1) {  // a frown
    std::vector<Vec2> f;
    for (int i = 0; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12.0f;
      // y is 10 at the ends and -4 in the middle; as y grows downwards, the corners hang.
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
    // append_quad leaves out its starting point, so the contour has to begin with it. Any value of
    // which other than 1 and 2 ends up in this branch.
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

Canvas cat_tail_picture(const CatLook& cat) {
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
    // The same curve formula as the spine's keeps the discs on the tail's centre line. Their
    // radius of 14 stays within the tail's half-width of 23.
    const Vec2 p = at(lerp(lerp(base, control, t), lerp(control, tip, t), t));
    bands.add(circle(p, 14));
  }
  rings.fill(bands);
  rings.intersect(layer.alpha_mask());
  layer.composite(rings, Paint::solid(cat.marking), 0.85f);
  // The spine's points are already in picture coordinates, so they must not go through at again.
  // Radius 22 leaves 1 px of fur around the tip.
  layer.fill(single(circle(spine.back(), 22)), cat.belly);
  return outlined(layer, kCatOutline, kInk);
}

Canvas cat_glasses_picture(const CatLook& cat) {
  const Place at{cat.accessory, 220, 120};
  Canvas layer(220, 120);
  Shape frames;
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
    layer.fill(single(at(circle(eye, 33))), with_alpha(hex(0xdff6ff), 0.25f));
    std::vector<Vec2> ring;
    // Runs to 48 inclusive to come back to the first point, because stroke does not close its
    // line.
    for (int i = 0; i <= 48; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 48.0f;
      ring.push_back(at(eye + Vec2{35 * std::cos(a), 35 * std::sin(a)}));
    }
    frames.add(stroke(ring, 7));
  }
  // The bridge's ends lie 31 px from the eye centres, near enough for its width to run into the
  // rings, and all of it is filled as one shape. The middle is raised by 10 px.
  const Vec2 l = cat.left_eye + Vec2{30, -8};
  const Vec2 r = cat.right_eye + Vec2{-30, -8};
  frames.add(stroke({at(l), at((l + r) * 0.5f + Vec2{0, -10}), at(r)}, 6));
  layer.fill(frames, Paint::vertical(hex(0xffe27a), hex(0xd99a1e), 20, 100));
  return outlined(layer, 2.5f, kInk);
}

}  // namespace assetgen
