// Pictures of the interface: toggle and arrow glyphs, difficulty dots, the run track's dots
// and arrow, the tooltip card frame, the tiled backdrop and the particle sprites.
#include <cmath>
#include <vector>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;

std::vector<Vec2> ring(Vec2 centre, float r) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 48; ++i) {
    const float a = kTau * static_cast<float>(i) / 48.0f;
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return points;
}

void magnifier(Canvas& c, bool plus) {
  c.fill(single(circle({27, 27}, 17)), hex(0xd8f3ff));
  c.fill(stroke({{40, 40}, {55, 55}}, 9), hex(0xa8703f));
  c.fill(stroke(ring({27, 27}, 17), 6), hex(0x9aa7b8));
  Shape sign = stroke({{19, 27}, {35, 27}}, 5);
  if (plus) sign.add(stroke({{27, 19}, {27, 35}}, 5));
  c.fill(sign, hex(0x3f7fe0));
}

Contour arrow_right() {
  return polygon({{8, 24}, {32, 24}, {32, 10}, {56, 32}, {32, 54}, {32, 40}, {8, 40}});
}

Contour mirrored(const Contour& c, float width) {
  Contour out;
  for (const Vec2& p : c) out.push_back({width - p.x, p.y});
  return out;
}

// A dot of the difficulty row or the run track, `size` pixels square.
Canvas dot(int size, float radius, Rgba colour, bool star_inside) {
  const float c = static_cast<float>(size) * 0.5f;
  return drawn(
      [&](Canvas& canvas) {
        canvas.fill(single(circle({c, c}, radius)), shade(colour, c - radius, c + radius));
        canvas.fill(single(ellipse({c - radius * 0.3f, c - radius * 0.45f}, radius * 0.45f,
                                   radius * 0.22f)),
                    with_alpha(hex(0xffffff), 0.45f));
        if (star_inside)
          canvas.fill(single(star({c, c + 1}, 5, radius * 0.6f, radius * 0.26f)), hex(0xfff6d6));
      },
      2.5f, size);
}

// A seamless tile of soft paw prints and dots for the backdrop (the game tints it).
Canvas backdrop_tile() {
  constexpr int kTile = 256;
  Canvas tile(kTile, kTile);
  tile.fill(single(rounded_rect(0, 0, kTile, kTile, 0)), hex(0xf6e7d4));
  Shape prints;
  // Repeated one tile to each side, so prints that cross an edge continue on the other.
  for (int ox = -1; ox <= 1; ++ox) {
    for (int oy = -1; oy <= 1; ++oy) {
      const Vec2 o{static_cast<float>(ox * kTile), static_cast<float>(oy * kTile)};
      prints.add(paw_print(o + Vec2{64, 64}, 40, -0.3f));
      prints.add(paw_print(o + Vec2{192, 192}, 40, 0.35f));
      prints.add(circle(o + Vec2{192, 64}, 6));
      prints.add(circle(o + Vec2{64, 192}, 6));
      prints.add(circle(o + Vec2{0, 128}, 4));
      prints.add(circle(o + Vec2{128, 0}, 4));
    }
  }
  tile.fill(prints, hex(0xedd6bc));
  return tile;
}

Canvas soft_glow(int size) {
  Canvas glow(size, size);
  const float c = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
      const float a = std::pow(std::fmax(0.0f, 1.0f - d), 2.0f);
      glow.set_pixel(x, y, {a, a, a, a});
    }
  }
  return glow;
}

}  // namespace

std::vector<Canvas> make_interface(Output& out) {
  std::vector<Canvas> made;
  const auto save = [&](const Canvas& picture, const std::string& path) {
    out.png(picture, path);
    made.push_back(picture);
  };
  save(drawn([](Canvas& c) { magnifier(c, true); }), "gui/zoom_in.png");
  save(drawn([](Canvas& c) { magnifier(c, false); }), "gui/zoom_out.png");
  save(drawn([](Canvas& c) {
         c.fill(single(rounded_rect(12, 12, 40, 40, 9)), shade(hex(0xe8574f)));
       }),
       "gui/stop_icon.png");
  save(drawn([](Canvas& c) { c.fill(single(arrow_right()), shade(hex(0x4dbb6d))); }),
       "gui/arrow_right.png");
  save(drawn([](Canvas& c) { c.fill(single(mirrored(arrow_right(), 64)), shade(hex(0x4dbb6d))); }),
       "gui/arrow_left.png");
  save(dot(32, 11, hex(0xffffff), false), "gui/difficulty_white.png");
  save(dot(32, 11, hex(0x3f9cff), false), "gui/difficulty_blue.png");

  // The run track: level dots, larger milestone dots, the arrow over the current level and
  // the bar (6 px high, stretched by the layout).
  save(dot(32, 10, hex(0xd9cfc4), false), "gui/track_dot.png");
  save(dot(32, 10, hex(0x4dbb6d), false), "gui/track_dot_filled.png");
  save(dot(48, 17, hex(0xd9cfc4), true), "gui/track_dot_rare.png");
  save(dot(48, 17, hex(0xf5a623), true), "gui/track_dot_rare_filled.png");
  save(drawn([](Canvas& c) {
         c.fill(
             single(polygon({{24, 8}, {40, 8}, {40, 30}, {52, 30}, {32, 56}, {12, 30}, {24, 30}})),
             shade(hex(0xff7ab6)));
       }),
       "gui/track_arrow.png");
  Canvas bar(32, 6);
  bar.fill(single(rounded_rect(0, 0, 32, 6, 3)), hex(0x8a7a6a));
  save(bar, "gui/track_bar.png");

  // The frame of card boxes in tooltips: a rounded cream panel with a darker rim.
  Canvas frame(48, 48);
  frame.fill(single(rounded_rect(0, 0, 48, 48, 14)), hex(0x6b5a8a));
  frame.fill(single(rounded_rect(4, 4, 40, 40, 11)),
             Paint::vertical(hex(0xfffaf0), hex(0xf3e6d2), 4, 44));
  save(frame, "theme/frame_tooltip_card.png");
  save(backdrop_tile(), "gui/backdrop_tile.png");

  // Particle sprites, white so that emitters colour them.
  const Rgba white{1, 1, 1, 1};
  save(soft_glow(32), "fx/glow.png");
  Canvas spark(32, 32);
  spark.fill(single(star({16, 16}, 4, 15, 3.5f)), white);
  save(spark, "fx/spark.png");
  Canvas confetti(12, 18);
  confetti.fill(single(rounded_rect(1, 1, 10, 16, 3)), white);
  save(confetti, "fx/confetti.png");
  Canvas flame(32, 48);
  Contour f{{16, 2}};
  append_quad(f, {16, 2}, {30, 24}, {26, 38});
  append_quad(f, {26, 38}, {22, 46}, {16, 46});
  append_quad(f, {16, 46}, {10, 46}, {6, 38});
  append_quad(f, {6, 38}, {2, 24}, {16, 2});
  flame.fill(single(f), white);
  save(flame, "fx/flame.png");
  Canvas smoke = soft_glow(48);
  save(smoke, "fx/smoke.png");
  return made;
}

}  // namespace assetgen
