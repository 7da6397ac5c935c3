// Controller button pictures, "controller/<vendor>/<button>.png", for the four vendors the
// input layer knows. Buttons are numbered by place: 0 bottom, 1 right, 2 left, 3 top; each
// vendor prints its own mark on them (letters drawn as strokes, so no font is needed).
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

constexpr int kSize = 64;

enum class Mark { a, b, x, y, cross, circle, square, triangle };

// Both ends are included, so steps + 1 points come back. With y pointing down, growing angles run
// clockwise on the picture: -pi/2 to pi/2 goes from the top through the right to the bottom.
std::vector<Vec2> arc(Vec2 centre, float r, float from, float to, int steps = 16) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return points;
}

// Points are pixels of the 64-pixel button, with the marks laid out around its middle near (32,
// 32). The parts of a mark are joined into one Shape, so that button() can fill them in one go
// with no darker spots where strokes cross.
Shape mark_shape(Mark mark) {
  constexpr float w = 5.0f;  // stroke width of the marks
  constexpr float kPi = 3.14159265f;
  Shape s;
  switch (mark) {
    case Mark::a:
      s = stroke({{21, 45}, {32, 18}, {43, 45}}, w);
      s.add(stroke({{25.5f, 36}, {38.5f, 36}}, w));
      break;
    case Mark::b: {
      s = stroke({{24, 18}, {24, 46}}, w);
      std::vector<Vec2> upper = {{24, 18}, {32, 18}};
      for (const Vec2& p : arc({32, 25}, 7, -kPi / 2, kPi / 2)) upper.push_back(p);
      upper.push_back({24, 32});
      std::vector<Vec2> lower = {{24, 32}, {33, 32}};
      // The lower bowl's arc runs from (33, 32) to (33, 46) and reaches x = 40, one pixel further
      // than the upper bowl, whose arc reaches 39.
      for (const Vec2& p : arc({33, 39}, 7, -kPi / 2, kPi / 2)) lower.push_back(p);
      lower.push_back({24, 46});
      s.add(stroke(upper, w));
      s.add(stroke(lower, w));
      break;
    }
    case Mark::x:
      s = stroke({{22, 18}, {42, 46}}, w);
      s.add(stroke({{42, 18}, {22, 46}}, w));
      break;
    case Mark::y:
      s = stroke({{22, 18}, {32, 32}, {42, 18}}, w);
      s.add(stroke({{32, 32}, {32, 46}}, w));
      break;
    case Mark::cross:
      s = stroke({{22, 22}, {42, 42}}, w);
      s.add(stroke({{42, 22}, {22, 42}}, w));
      break;
    case Mark::circle:
      // A full turn in 40 steps gives 41 points, the last falling on the first, which closes the
      // ring.
      s = stroke(arc({32, 32}, 11, 0, 2 * kPi, 40), w);
      break;
    case Mark::square:
      // The first corner is listed again at the end so that the fourth side is drawn too.
      s = stroke({{22, 22}, {42, 22}, {42, 42}, {22, 42}, {22, 22}}, w);
      break;
    case Mark::triangle:
      s = stroke({{32, 19}, {44, 40}, {20, 40}, {32, 19}}, w);
      break;
  }
  return s;
}

Canvas button(Rgba face, Rgba ink, Mark mark) {
  Canvas layer(kSize, kSize);
  // The darker disc lies three pixels lower than the face, so it shows only as a rim below it: its
  // bottom is at 60, the face's at 57. The gradient's 5 and 57 are the face's own top and bottom
  // (31 - 26 and 31 + 26), and must move with it.
  layer.fill(single(circle({32, 34}, 26)), darker(face, 0.35f));
  layer.fill(single(circle({32, 31}, 26)),
             Paint::vertical(lighter(face, 0.25f), darker(face, 0.1f), 5, 57));
  // Filled before the mark, so the highlight never veils the ink.
  layer.fill(single(ellipse({26, 18}, 13, 6)), with_alpha(hex(0xffffff), 0.3f));
  Shape m = mark_shape(mark);
  layer.fill(m, ink);
  return outlined(layer, 2.5f, kInk);
}

}  // namespace

std::vector<Canvas> make_controller_buttons(Output& out) {
  std::vector<Canvas> made;
  struct Face {
    Rgba colour;
    Rgba ink;
    Mark mark;
  };
  const Rgba dark = hex(0x3d3848);
  const Rgba white = hex(0xffffff);
  struct Vendor {
    const char* name;
    Face faces[4];  // bottom, right, left, top
  };
  const Vendor vendors[] = {
      {"xbox",
       {{hex(0x4dbb6d), white, Mark::a},
        {hex(0xe8574f), white, Mark::b},
        {hex(0x3f7fe0), white, Mark::x},
        {hex(0xf5c542), dark, Mark::y}}},
      {"playstation",
       {{dark, hex(0x8fb8ff), Mark::cross},
        {dark, hex(0xff8a8a), Mark::circle},
        {dark, hex(0xf3a6e0), Mark::square},
        {dark, hex(0x7fe0b0), Mark::triangle}}},
      {"switch",
       {{dark, white, Mark::b},
        {dark, white, Mark::a},
        {dark, white, Mark::y},
        {dark, white, Mark::x}}},
      {"steam",
       {{hex(0x9aa7b8), dark, Mark::a},
        {hex(0x9aa7b8), dark, Mark::b},
        {hex(0x9aa7b8), dark, Mark::x},
        {hex(0x9aa7b8), dark, Mark::y}}},
  };
  for (const Vendor& vendor : vendors) {
    // The index is both the place in faces and the file name, so reordering a row changes which
    // picture a button gets: "controller/switch/0.png" shows b, while "controller/xbox/0.png"
    // shows a.
    for (int i = 0; i < 4; ++i) {
      const Face& f = vendor.faces[i];
      made.push_back(button(f.colour, f.ink, f.mark));
      out.png(made.back(),
              std::string("controller/") + vendor.name + "/" + std::to_string(i) + ".png");
    }
  }
  return made;
}

}  // namespace assetgen
