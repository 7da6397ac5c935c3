// The cats' bodies: head, ears, markings, muzzle and whiskers, with see-through eye holes
// (or closed eyes, for the blink picture), outlined in ink.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/cat_look.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

// This half-height makes the head ellipse peak exactly at cat.top, where the hat rests. Orange:
// -320 + 420 + 12 = 112, and the centre at -308 minus 112 gives -420. The 12 must match the one in
// head_centre, or the peak moves off that point.
float head_ry(const CatLook& cat) {
  return (cat.left_eye.y - cat.top.y) + 12.0f;
}
Vec2 head_centre(const CatLook& cat) {
  return {0, cat.left_eye.y + 12.0f};
}

}  // namespace

// Paints back to front on one layer. The blink picture differs only in the brows and the eyes, so
// both pictures line up when one replaces the other.
Canvas cat_body_picture(const CatLook& cat, bool blink) {
  const Place at{kBodyPosition, kBodyWidth, kBodyHeight};
  Canvas layer(kBodyWidth, kBodyHeight);
  const Vec2 head = head_centre(cat);
  const float ry = head_ry(cat);
  // The body starts 40 px above the chin so that no gap shows at the neck. Its bottom is held at
  // 170, as the picture ends at 205: grumpy works out at 184 and is cut to 170, which lifts its
  // whole body by 14 px.
  const float body_bottom = std::min(170.0f, head.y + ry + cat.body_ry * 2.0f - 40.0f);
  const Vec2 body_centre{0, body_bottom - cat.body_ry};
  // One gradient in picture coordinates is shared by body, ears and head, so their tones agree
  // where they overlap.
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
  // Filled after the ears, so the head hides their lower edges, the pink inner triangles included.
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
  // The flank stripes start at the body's widest x whatever their height, so their outer ends
  // stick out past the curved side. Clipping to what is painted so far trims them.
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
      // The brow's centre line passes 41.8 px from the eye's centre; less half the width, 36.3 px
      // remain, which just clears the 36 px hole.
      layer.fill(stroke({at(eye + Vec2{side * 40, -52}), at(eye + Vec2{-side * 30, -36})}, 11),
                 darker(cat.fur, 0.45f));
    }
  }
  if (cat.key == "wizard") {
    layer.fill(single(at(star({0, cat.top.y + 34}, 5, 17, 7))), hex(0xffd34d));
  }
  Mask holes(kBodyWidth, kBodyHeight);
  Shape eyes;
  // The wizard's smaller holes fit inside the rings of the glasses, whose inner edge is at 35 -
  // 3.5 = 31.5.
  const float eye_radius = cat.key == "wizard" ? 30.0f : 36.0f;
  for (const Vec2& eye : {cat.left_eye, cat.right_eye}) eyes.add(at(circle(eye, eye_radius)));
  holes.fill(eyes);
  if (blink) {
    // Closed eyes: fur over the holes and a sleepy arc.
    for (const Vec2& eye : {cat.left_eye, cat.right_eye}) {
      std::vector<Vec2> arc;
      for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 12.0f;
        // The arc's y goes from 6 at the ends to 16 in the middle, so the closed lid sags
        // downwards.
        arc.push_back(at(eye + Vec2{-eye_radius * 0.8f * std::cos(a), 6 + 10 * std::sin(a)}));
      }
      layer.fill(stroke(arc, 6), kInk);
    }
    return outlined(layer, kCatOutline, kInk);
  }
  // Cut after all the painting, so that no fill covers a hole again, and before outlining, which
  // then works on the open-eyed shape.
  layer.erase(holes);
  return outlined(layer, kCatOutline, kInk);
}

}  // namespace assetgen
