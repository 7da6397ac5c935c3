// Card faces (one per type, tinted by it), card fronts (an emoji alone) and the two card backs.
#include <cmath>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/media.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
constexpr float kRadius = 26.0f;
constexpr float kBorder = 6.0f;

// The rounded face with its darker rim, shared by fronts and backs.
void draw_face(Canvas& card, Rgba top, Rgba bottom, Rgba rim) {
  card.fill(single(rounded_rect(0, 0, kW, kH, kRadius)), rim);
  card.fill(
      single(rounded_rect(kBorder, kBorder, kW - 2 * kBorder, kH - 2 * kBorder, kRadius - kBorder)),
      Paint::vertical(top, bottom, kBorder, kH - kBorder));
}

Mask face_mask() {
  Mask mask(kCardWidth, kCardHeight);
  mask.fill(single(
      rounded_rect(kBorder, kBorder, kW - 2 * kBorder, kH - 2 * kBorder, kRadius - kBorder)));
  return mask;
}

// A pattern painted over the face only, never over the rim.
void draw_on_face(Canvas& card, const Shape& pattern, Rgba colour, float opacity) {
  Mask mask(kCardWidth, kCardHeight);
  mask.fill(pattern);
  mask.intersect(face_mask());
  card.composite(mask, Paint::solid(colour), opacity);
}

// Soft diagonal stripes over the face, for texture.
void draw_stripes(Canvas& card, Rgba colour, float opacity, float spacing, float width) {
  Shape stripes;
  for (float x = -kH; x < kW + kH; x += spacing) {
    stripes.add(
        polygon({{x, 0}, {x + width, 0}, {x + width + kH * 0.6f, kH}, {x + kH * 0.6f, kH}}));
  }
  draw_on_face(card, stripes, colour, opacity);
}

// The face every card of a type is drawn on: the tint, texture, a glow behind the picture and
// a plate below it for the numbers the card view shows.
Canvas card_face(Rgba tint) {
  Canvas card(kCardWidth, kCardHeight);
  draw_face(card, lighter(tint, 0.62f), lighter(tint, 0.18f), darker(tint, 0.38f));
  draw_stripes(card, {1, 1, 1, 1}, 0.12f, 28.0f, 11.0f);
  card.fill(single(circle({kW * 0.5f, 128.0f}, 80.0f)), with_alpha(lighter(tint, 0.8f), 0.85f));
  card.fill(single(rounded_rect(22, 232, kW - 44, 46, 20)), with_alpha(darker(tint, 0.25f), 0.30f));
  return card;
}

// The card's picture as a sticker on a clear ground, to lie over its type's face.
Canvas card_front(const CardArt& art, EmojiFont& font) {
  Canvas card(kCardWidth, kCardHeight);
  Canvas glyph = font.glyph(art.emoji);
  if (art.hue != 0.0f) glyph.shift_hue(art.hue);
  draw_sticker(card, glyph, kW * 0.5f, 128.0f, 138.0f, 6.0f, {1, 1, 1, 1}, 0.25f,
               with_alpha(hex(0x3a2c3c), 0.6f));
  return card;
}

// The backs' thin inner frame and the round medallion in their middle.
void draw_frame_and_medallion(Canvas& card, Rgba frame, Rgba rim, Rgba top, Rgba bottom) {
  Mask frame_mask(kCardWidth, kCardHeight);
  frame_mask.fill(single(rounded_rect(16, 16, kW - 32, kH - 32, 18)));
  Mask inner(kCardWidth, kCardHeight);
  inner.fill(single(rounded_rect(20, 20, kW - 40, kH - 40, 15)));
  frame_mask.subtract(inner);
  card.composite(frame_mask, Paint::solid(frame), 0.9f);
  card.fill(single(circle({kW / 2, kH / 2}, 50)), rim);
  card.fill(single(circle({kW / 2, kH / 2}, 45)), Paint::vertical(top, bottom, 105, 195));
}

Canvas card_back_paws() {
  Canvas card(kCardWidth, kCardHeight);
  const Rgba base = hex(0x7b5cd6);
  draw_face(card, lighter(base, 0.12f), darker(base, 0.18f), darker(base, 0.5f));
  Shape paws;
  int row = 0;
  for (float y = 30; y < kH; y += 52, ++row) {
    for (float x = (row % 2) ? 50.0f : 20.0f; x < kW + 20; x += 60) {
      paws.add(paw_print({x, y}, 26.0f, (row % 2 ? 0.35f : -0.35f)));
    }
  }
  draw_on_face(card, paws, lighter(base, 0.35f), 0.45f);
  // An inner frame and a medallion with one big paw.
  draw_frame_and_medallion(card, hex(0xffe9a8), darker(base, 0.45f), hex(0xffd56b), hex(0xf0a030));
  card.fill(paw_print({kW / 2, kH / 2 - 2}, 52.0f, 0.0f), darker(base, 0.2f));
  return card;
}

Canvas card_back_lattice() {
  Canvas card(kCardWidth, kCardHeight);
  const Rgba base = hex(0xf07a5a);
  draw_face(card, lighter(base, 0.15f), darker(base, 0.12f), darker(base, 0.5f));
  Shape diamonds;
  for (float y = 0; y <= kH + 30; y += 30) {
    for (float x = 0; x <= kW + 30; x += 30) {
      const float ox = (static_cast<int>(y / 30) % 2) ? 15.0f : 0.0f;
      const Vec2 c{x + ox, y};
      diamonds.add(polygon({{c.x, c.y - 9}, {c.x + 9, c.y}, {c.x, c.y + 9}, {c.x - 9, c.y}}));
    }
  }
  draw_on_face(card, diamonds, lighter(base, 0.45f), 0.5f);
  draw_frame_and_medallion(card, hex(0xfff4d6), darker(base, 0.45f), hex(0x6fd3c8), hex(0x2f9c9a));
  card.fill(single(star({kW / 2, kH / 2 + 2}, 5, 34, 15)), hex(0xfff4d6));
  return card;
}

}  // namespace

void make_card_faces(const Table<TypeArt>& types, Output& out) {
  parallel_for(static_cast<int>(types.rows.size()), [&](int i) {
    const TypeArt& type = types.rows[static_cast<size_t>(i)];
    out.png(card_face(type.colour), "cards/face/" + type.key + ".png");
  });
}

std::vector<Canvas> make_card_fronts(const Table<CardArt>& cards, EmojiFont& font, Output& out) {
  const Canvas plain_face = card_face(hex(0xcccccc));
  std::vector<Canvas> made(cards.rows.size(), Canvas(1, 1));
  parallel_for(static_cast<int>(cards.rows.size()), [&](int i) {
    const CardArt& art = cards.rows[static_cast<size_t>(i)];
    const Canvas front = card_front(art, font);
    out.png(front, "cards/front/" + art.key + ".png");
    Canvas shown = plain_face;
    shown.draw(front, 0, 0);
    made[static_cast<size_t>(i)] = std::move(shown);
  });
  return made;
}

void make_card_backs(Output& out) {
  out.png(card_back_paws(), "cards/back/back_001.png");
  out.png(card_back_lattice(), "cards/back/back_004.png");
}

Canvas contact_sheet(const std::vector<Canvas>& pictures, int columns, float scale) {
  if (pictures.empty()) return Canvas(1, 1);
  int cell_w = 0;
  int cell_h = 0;
  for (const Canvas& p : pictures) {
    cell_w = std::max(cell_w, static_cast<int>(std::ceil(p.width() * scale)) + 8);
    cell_h = std::max(cell_h, static_cast<int>(std::ceil(p.height() * scale)) + 8);
  }
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  Canvas sheet(cell_w * columns, cell_h * rows);
  Shape background;
  background.add(
      rounded_rect(0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height()), 0));
  sheet.fill(background, hex(0xf3e9dc));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Canvas& p = pictures[i];
    const float x = static_cast<float>((static_cast<int>(i) % columns) * cell_w + 4);
    const float y = static_cast<float>((static_cast<int>(i) / columns) * cell_h + 4);
    sheet.draw(p, x, y, p.width() * scale, p.height() * scale);
  }
  return sheet;
}

}  // namespace assetgen
