/*
 * Turns a hat's two anchors and its family into vector parts, plus a place and size for the
 * emblem. hat_parts builds a Frame in picture pixels and hands it to the one builder for the
 * family, which fills the HatParts it is given. Builders measure the brim from f.yb and the top
 * from f.yt, and ask x_at for the sideways shift between them, so that a hat leans from its lower
 * to its upper anchor. Band strips are laid wider than the crown and are not trimmed here.
 */
#include "tools/assetgen/hat_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where the picture's anchors fall, and the lean of the crown between them.
struct Frame {
  float cx;  // centre of the brim
  float yb;  // bottom of the brim
  float tx;  // centre of the crown's top
  float yt;  // top of the crown
  // Has to be above zero, since x_at divides by it; y grows downwards, so yb is the larger value.
  // With cx 128, tx 148, yb 200 and yt 100, x_at(150) is 138; outside that span x stays at cx or
  // tx.
  float height() const { return yb - yt; }
  // Centre x of the crown at height y.
  float x_at(float y) const { return cx + (tx - cx) * std::clamp((yb - y) / height(), 0.0f, 1.0f); }
};

// A dome over a flat base from `base_y` up to `top_y`, leaning with the frame.
Contour dome(const Frame& f, float base_y, float half_width, float top_y) {
  Contour out;
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    // The angle runs from half a turn to a full one, where the sine is negative, so the arc rises:
    // base 190 and top 100 give 190 - 90 = 100 halfway. Each point takes its own shift from x_at,
    // and the closing edge forms the flat base.
    const float a = kPi + kPi * static_cast<float>(i) / kSteps;
    const float y = base_y + (base_y - top_y) * std::sin(a);
    out.push_back({f.x_at(y) + half_width * std::cos(a), y});
  }
  return out;
}

Contour rect(float x0, float y0, float x1, float y1) {
  // Takes two opposite corners, unlike rounded_rect, which takes a width and a height.
  return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A crown with straight sides from a rounded bottom to a rounded top.
void tapered_crown(HatParts& p, Vec2 bottom, float bottom_half, Vec2 top, float top_half,
                   float round) {
  p.body.add(polygon({{bottom.x - bottom_half, bottom.y},
                      {top.x - top_half, top.y},
                      {top.x + top_half, top.y},
                      {bottom.x + bottom_half, bottom.y}}));
  // This ellipse rises by round above the given top, so callers pass a lower point to make up for
  // it: top_hat gives f.yt + 8 with a round of 8, and its crown ends exactly at f.yt.
  p.body.add(ellipse(top, top_half, round));
  p.body.add(ellipse(bottom, bottom_half, round * 0.8f));
}

void top_hat(const Frame& f, HatParts& p) {
  p.brim.add(ellipse({f.cx, f.yb - 11}, 80, 11));
  tapered_crown(p, {f.cx, f.yb - 12}, 46, {f.tx, f.yt + 8}, 50, 8);
  p.band.add(rect(f.cx - 90, f.yb - 42, f.cx + 90, f.yb - 14));
  p.emblem = {f.x_at((f.yt + f.yb - 42) * 0.5f), (f.yt + 8 + f.yb - 42) * 0.5f};
  // The crown left above the 42 px band, less a margin of 14: a height of 100 gives 44, and a
  // height of 70 gives 14, raised to 26.
  p.emblem_size = std::clamp(f.yb - 42 - f.yt - 14, 26.0f, 52.0f);
}

void bowler(const Frame& f, HatParts& p) {
  // The width grows with the height within limits, and the brim follows it: a height of 120 gives
  // 62.4 for the dome and 80.4 for the brim.
  const float half_width = std::clamp(f.height() * 0.52f, 56.0f, 70.0f);
  p.brim.add(ellipse({f.cx, f.yb - 9}, half_width + 18, 10));
  p.body.add(dome(f, f.yb - 10, half_width, f.yt));
  p.band.add(rect(f.cx - 90, f.yb - 32, f.cx + 90, f.yb - 12));
  // The emblem sits 45% of the way from the band's upper edge to the top; 32 is the part of the
  // height up to that edge.
  p.emblem = {f.x_at(f.yb - 32 - (f.height() - 32) * 0.45f), f.yb - 32 - (f.height() - 32) * 0.45f};
  p.emblem_size = std::clamp((f.height() - 32) * 0.6f, 26.0f, 46.0f);
}

void cowboy(const Frame& f, HatParts& p) {
  // The outline runs along the lower edge from the left tip to the right one and back along the
  // upper edge. The tips curl up 32 px, and the brim is 16 px thick in the middle.
  Contour brim{{f.cx - 98, f.yb - 32}};
  append_quad(brim, {f.cx - 98, f.yb - 32}, {f.cx - 72, f.yb + 4}, {f.cx, f.yb});
  append_quad(brim, {f.cx, f.yb}, {f.cx + 72, f.yb + 4}, {f.cx + 98, f.yb - 32});
  append_quad(brim, {f.cx + 98, f.yb - 32}, {f.cx + 62, f.yb - 8}, {f.cx, f.yb - 16});
  append_quad(brim, {f.cx, f.yb - 16}, {f.cx - 62, f.yb - 8}, {f.cx - 98, f.yb - 32});
  p.brim.add(brim);
  // A crown that narrows to a pinched top with a dent in the middle.
  const float mid = (f.yb + f.yt) * 0.5f;
  Contour crown{{f.cx - 46, f.yb - 12}};
  append_quad(crown, {f.cx - 46, f.yb - 12}, {f.x_at(mid) - 54, mid}, {f.tx - 34, f.yt + 14});
  // A quadratic curve goes only halfway to its control point: the two humps peak at f.yt + 3,
  // although the control is at f.yt - 8, and the dent between them lies at f.yt + 14.
  append_quad(crown, {f.tx - 34, f.yt + 14}, {f.tx - 20, f.yt - 8}, {f.tx, f.yt + 14});
  append_quad(crown, {f.tx, f.yt + 14}, {f.tx + 20, f.yt - 8}, {f.tx + 34, f.yt + 14});
  append_quad(crown, {f.tx + 34, f.yt + 14}, {f.x_at(mid) + 54, mid}, {f.cx + 46, f.yb - 12});
  p.body.add(crown);
  p.body.add(ellipse({f.cx, f.yb - 13}, 46, 6));
  p.band.add(rect(f.cx - 90, f.yb - 36, f.cx + 90, f.yb - 16));
  p.emblem = {f.x_at((f.yt + f.yb) * 0.5f - 12), (f.yt + 10 + f.yb - 36) * 0.5f};
  p.emblem_size = std::clamp(f.yb - 36 - f.yt - 16, 24.0f, 48.0f);
}

void beanie(const Frame& f, HatParts& p) {
  // The dome's ends are hidden by the parts in trim: its base lies 10 px inside the cuff, and its
  // top 14 px inside the bobble, which itself reaches up to f.yt.
  p.body.add(dome(f, f.yb - 22, std::clamp(f.height() * 0.5f, 56.0f, 66.0f), f.yt + 26));
  p.trim.add(rounded_rect(f.cx - 68, f.yb - 32, 136, 32, 13));
  p.trim.add(circle({f.tx, f.yt + 20}, 20));
  for (float x = -52; x <= 52; x += 13) {
    p.detail.add(stroke({{f.cx + x, f.yb - 26}, {f.cx + x, f.yb - 6}}, 3));
  }
  // 58 is the cuff's 32 plus the 26 left free at the top, so the emblem is placed and sized by the
  // part of the dome in between.
  p.emblem = {f.x_at(f.yb - 32 - (f.height() - 58) * 0.42f), f.yb - 32 - (f.height() - 58) * 0.42f};
  p.emblem_size = std::clamp((f.height() - 58) * 0.7f, 24.0f, 44.0f);
}

void crown(const Frame& f, HatParts& p) {
  const float base_top = f.yb - 30;
  const float points = f.height() - 30;
  const float valley = base_top - points * 0.42f;
  Contour shape{{f.cx - 64, f.yb - 6}};
  const float tips_x[5] = {-64, -32, 0, 32, 64};
  const float tips_drop[5] = {22, 14, 10, 14, 22};
  for (int i = 0; i < 5; ++i) {
    const float y = f.yt + tips_drop[i];
    // Walks tip, valley, tip from left to right. The tips are 32 apart, so adding 16 puts each
    // valley midway, and the closing edge makes the base.
    shape.push_back({f.x_at(y) + tips_x[i] * 0.95f, y});
    if (i < 4) shape.push_back({f.x_at(valley) + (tips_x[i] + 16) * 0.95f, valley});
  }
  shape.push_back({f.cx + 64, f.yb - 6});
  p.body.add(shape);
  p.brim.add(rounded_rect(f.cx - 68, f.yb - 32, 136, 32, 8));
  for (int i = 0; i < 5; ++i) {
    const float y = f.yt + tips_drop[i];
    p.trim.add(circle({f.x_at(y) + tips_x[i] * 0.95f, y + 1}, 8));
  }
  for (float x : {-42.0f, 0.0f, 42.0f}) p.trim.add(ellipse({f.cx + x, f.yb - 16}, 9, 8));
  // The second value takes over when the points are shorter than about 71 px, and keeps the
  // emblem's centre at least 22 px above the base.
  p.emblem = {f.x_at(valley + 10), std::min(valley + 8, base_top - 22)};
  p.emblem_size = std::clamp(points * 0.4f, 26.0f, 60.0f);
}

void witch(const Frame& f, HatParts& p) {
  p.brim.add(ellipse({f.cx, f.yb - 11}, 94, 13));
  const Vec2 tip{f.tx + 16, f.yt};
  Contour cone{{f.cx - 48, f.yb - 14}};
  // Both controls lie inside the straight line to the tip, so the sides curve inwards and the cone
  // flares towards the brim.
  append_quad(cone, {f.cx - 48, f.yb - 14}, {f.cx - 30, f.yt + f.height() * 0.4f}, tip);
  append_quad(cone, tip, {f.cx + 26, f.yt + f.height() * 0.45f}, {f.cx + 48, f.yb - 14});
  p.body.add(cone);
  p.body.add(ellipse({f.cx, f.yb - 14}, 48, 6));
  p.band.add(rect(f.cx - 90, f.yb - 42, f.cx + 90, f.yb - 16));
  p.trim.add(rounded_rect(f.cx - 12, f.yb - 42, 24, 26, 4));
  p.emblem = {f.x_at(f.yb - 42 - 30) + 2, f.yb - 42 - 28};
  p.emblem_size = 40;
}

void cap(const Frame& anchors, HatParts& p) {
  // A cap whose anchors lie far apart is worn tilted: the crown sits upright over the upper
  // anchor and the bill reaches out over the lower one. Otherwise the bill points away from
  // the nearer edge of the picture.
  const bool tilted = std::abs(anchors.cx - anchors.tx) > 20.0f;
  // Using the upper anchor's x for both ends makes x_at constant, which keeps the crown upright.
  // With lower x 100 and upper x 130, the crown stands at 130 and dir is -1, so the bill reaches
  // left.
  const Frame f = tilted ? Frame{anchors.tx, anchors.yb, anchors.tx, anchors.yt} : anchors;
  const float dir = tilted ? (anchors.cx > anchors.tx ? 1.0f : -1.0f)
                           : (f.cx > kHatImageSize * 0.5f + 20 ? -1.0f : 1.0f);
  p.body.add(dome(f, f.yb - 6, 64, f.yt + 4));
  Contour bill{{f.cx + dir * 24, f.yb - 18}};
  append_quad(bill, {f.cx + dir * 24, f.yb - 18}, {f.cx + dir * 84, f.yb - 28},
              {f.cx + dir * 102, f.yb - 6});
  append_quad(bill, {f.cx + dir * 102, f.yb - 6}, {f.cx + dir * 70, f.yb + 6},
              {f.cx + dir * 20, f.yb - 2});
  p.brim.add(bill);
  p.trim.add(circle({f.tx, f.yt + 5}, 7));
  for (float x : {-34.0f, 34.0f}) {
    std::vector<Vec2> seam;
    for (int i = 0; i <= 10; ++i) {
      const float t = static_cast<float>(i) / 10.0f;
      const float y = f.yt + 10 + (f.yb - 14 - f.yt - 10) * t;
      // The sine takes the seam from no offset near the button to the full 34 px at the bottom,
      // following the roundness of the crown.
      seam.push_back({f.x_at(y) + x * std::sin(t * kPi * 0.5f), y});
    }
    p.detail.add(stroke(seam, 2.5f));
  }
  p.emblem = {f.x_at(f.yb - f.height() * 0.42f), f.yb - 6 - (f.height() - 6) * 0.42f};
  p.emblem_size = std::clamp(f.height() * 0.42f, 26.0f, 46.0f);
}

void fez(const Frame& f, HatParts& p) {
  tapered_crown(p, {f.cx, f.yb - 5}, 50, {f.tx, f.yt + 8}, 38, 6);
  const Vec2 knot{f.tx + 4, f.yt + 4};
  // The tassel hangs half the hat's height down, but at most 70 px, so it stays above the foot of
  // the hat.
  const Vec2 end{f.tx + 50, f.yt + std::min(70.0f, f.height() * 0.5f)};
  std::vector<Vec2> cord{knot};
  for (int i = 1; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10.0f;
    cord.push_back(lerp(lerp(knot, {end.x, knot.y - 4}, t), lerp({end.x, knot.y - 4}, end, t), t));
  }
  p.trim.add(stroke(cord, 4));
  p.trim.add(rotated(ellipse(end + Vec2{0, 10}, 7, 14), end, 0.1f));
  p.trim.add(circle(knot, 6));
  p.emblem = {f.x_at((f.yt + f.yb) * 0.5f), (f.yt + f.yb) * 0.5f + 4};
  p.emblem_size = std::clamp(f.height() * 0.42f, 28.0f, 50.0f);
}

void party(const Frame& f, HatParts& p) {
  const Vec2 tip{f.tx, f.yt + 16};
  p.body.add(polygon({{f.cx - 54, f.yb - 6}, tip, {f.cx + 54, f.yb - 6}}));
  p.body.add(ellipse({f.cx, f.yb - 6}, 54, 6));
  for (int i = 0; i < 6; ++i) {
    const float y = f.yb - 16 - static_cast<float>(i) * 30;
    // Slanted strips, 12 px high and 30 px apart, that rise by 40 px across the picture. They are
    // not cut to the cone here.
    p.band.add(polygon({{0, y}, {256, y - 40}, {256, y - 28}, {0, y + 12}}));
  }
  p.trim.add(circle(tip, 15));
  // Puffs of radius 8 set 14 px apart overlap into one fringe; the last one falls at 48, not at
  // 50.
  for (float x = -50; x <= 50; x += 14) p.trim.add(circle({f.cx + x, f.yb - 6}, 8));
  p.emblem = {f.x_at(f.yb - f.height() * 0.33f), f.yb - f.height() * 0.33f};
  p.emblem_size = std::clamp(f.height() * 0.26f, 26.0f, 44.0f);
}

void helmet(const Frame& f, HatParts& p) {
  // A plume rises behind a round shell with a riveted rim.
  const float shell_top = f.yt + 30;
  p.back.add(rotated(ellipse({f.tx - 8, f.yt + 30}, 17, 30), {f.tx - 8, f.yt + 30}, -0.25f));
  p.body.add(dome(f, f.yb - 12, std::clamp(f.height() * 0.5f, 58.0f, 70.0f), shell_top));
  p.brim.add(rounded_rect(f.cx - 78, f.yb - 20, 156, 18, 9));
  for (float x = -60; x <= 60; x += 30) p.trim.add(circle({f.cx + x, f.yb - 11}, 4));
  p.detail.add(stroke({{f.x_at(shell_top + 6), shell_top + 4}, {f.cx, f.yb - 22}}, 3));
  // Moved 26 px sideways to keep the emblem's centre off the ridge line.
  p.emblem = {f.x_at((shell_top + f.yb) * 0.5f) + 26, (shell_top + f.yb - 20) * 0.5f};
  p.emblem_size = std::clamp((f.yb - shell_top) * 0.45f, 28.0f, 46.0f);
}

void chef(const Frame& f, HatParts& p) {
  const float puff_bottom = f.yb - 30;
  const float r = std::clamp((puff_bottom - f.yt) * 0.36f, 22.0f, 42.0f);
  const float y_top = f.yt + r;
  // The first value wins on low hats and keeps the side puffs from sinking into the cuff. At a
  // height of 120, r is 32.4 and the second value wins, 58.3 below f.yt; at 70, r is 22 and the
  // first gives 26.8.
  const float y_side = std::min(puff_bottom - r * 0.6f, y_top + r * 0.8f);
  p.body.add(circle({f.x_at(y_top), y_top}, r));
  p.body.add(circle({f.x_at(y_side) - 38, y_side + r * 0.15f}, r * 0.85f));
  p.body.add(circle({f.x_at(y_side) + 38, y_side + r * 0.15f}, r * 0.85f));
  // Joins the puffs to the cuff and ends 8 px below the cuff's upper edge, so no gap opens between
  // them.
  p.body.add(polygon({{f.cx - 46, puff_bottom + 4},
                      {f.x_at(y_side) - 44, y_side},
                      {f.x_at(y_side) + 44, y_side},
                      {f.cx + 46, puff_bottom + 4}}));
  p.trim.add(rounded_rect(f.cx - 50, f.yb - 34, 100, 34, 8));
  p.detail.add(stroke({{f.x_at(y_side) - 14, y_side + 8}, {f.cx - 18, puff_bottom - 4}}, 2.5f));
  p.detail.add(stroke({{f.x_at(y_side) + 14, y_side + 8}, {f.cx + 18, puff_bottom - 4}}, 2.5f));
  p.emblem = {f.x_at(y_side), std::min(y_side + r * 0.4f, puff_bottom - 22)};
  p.emblem_size = std::clamp(r * 1.1f, 30.0f, 46.0f);
}

void beret(const Frame& f, HatParts& p) {
  const float h = f.height() - 10;
  // A beret leans by sitting midway between the two anchors instead of bending with x_at. At a
  // height of 100, h is 90 and, before the slight turn, the ellipse spans from about 10 to 89 px
  // above f.yb.
  const Vec2 centre{(f.cx + f.tx) * 0.5f, f.yb - 8 - h * 0.46f};
  p.body.add(rotated(ellipse(centre, 86, h * 0.44f), centre, -0.1f));
  p.body.add(circle({f.tx + 6, f.yt + 7}, 7));
  p.trim.add(ellipse({f.cx, f.yb - 9}, 58, 9));
  p.emblem = centre;
  p.emblem_size = std::clamp(h * 0.5f, 24.0f, 40.0f);
}

void sombrero(const Frame& f, HatParts& p) {
  p.brim.add(ellipse({f.cx, f.yb - 15}, 106, 15));
  p.body.add(dome(f, f.yb - 18, 40, f.yt));
  p.band.add(rect(f.cx - 90, f.yb - 40, f.cx + 90, f.yb - 20));
  for (int i = 0; i < 14; ++i) {
    const float a = kPi * 2.0f * static_cast<float>(i) / 14.0f;
    // The beads follow an ellipse 10 px narrower and 5 px flatter than the brim on each side, so
    // they stay on it.
    p.trim.add(circle({f.cx + 96 * std::cos(a), f.yb - 15 + 10 * std::sin(a)}, 3.5f));
  }
  p.emblem = {f.x_at(f.yb - 40 - (f.height() - 40) * 0.4f), f.yb - 40 - (f.height() - 40) * 0.4f};
  p.emblem_size = std::clamp((f.height() - 40) * 0.45f, 24.0f, 40.0f);
}

void bucket(const Frame& f, HatParts& p) {
  p.brim.add(polygon({{f.cx - 86, f.yb - 3},
                      {f.cx + 86, f.yb - 3},
                      {f.cx + 60, f.yb - 26},
                      {f.cx - 60, f.yb - 26}}));
  // Rounds off the straight lower edge of the flared brim.
  p.brim.add(ellipse({f.cx, f.yb - 4}, 86, 5));
  tapered_crown(p, {f.cx, f.yb - 22}, 58, {f.tx, f.yt + 10}, 44, 10);
  p.band.add(rect(f.cx - 90, f.yb - 46, f.cx + 90, f.yb - 24));
  p.emblem = {f.x_at((f.yt + f.yb - 46) * 0.5f), (f.yt + 10 + f.yb - 46) * 0.5f};
  p.emblem_size = std::clamp(f.yb - 46 - f.yt - 16, 24.0f, 46.0f);
}

}  // namespace

HatParts hat_parts(const HatArt& art) {
  // Anchors are measured from the picture's centre, so adding half the size turns them into pixels
  // from its corner.
  constexpr float half = kHatImageSize * 0.5f;
  // The crown's top sits a little above the upper anchor, so the next hat's brim covers it.
  const Frame f{half + art.lower.x, half + art.lower.y, half + art.upper.x, half + art.upper.y - 6};
  HatParts parts;
  // There is no default: a family without a case here would return parts that no builder has
  // filled.
  switch (art.family) {
    case HatFamily::top_hat:
      top_hat(f, parts);
      break;
    case HatFamily::bowler:
      bowler(f, parts);
      break;
    case HatFamily::cowboy:
      cowboy(f, parts);
      break;
    case HatFamily::beanie:
      beanie(f, parts);
      break;
    case HatFamily::crown:
      crown(f, parts);
      break;
    case HatFamily::witch:
      witch(f, parts);
      break;
    case HatFamily::cap:
      cap(f, parts);
      break;
    case HatFamily::fez:
      fez(f, parts);
      break;
    case HatFamily::party:
      party(f, parts);
      break;
    case HatFamily::helmet:
      helmet(f, parts);
      break;
    case HatFamily::chef:
      chef(f, parts);
      break;
    case HatFamily::beret:
      beret(f, parts);
      break;
    case HatFamily::sombrero:
      sombrero(f, parts);
      break;
    case HatFamily::bucket:
      bucket(f, parts);
      break;
  }
  return parts;
}

}  // namespace assetgen
