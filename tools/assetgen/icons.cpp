// Icons: the small pictures that texts and panels show (coin, snack, rarity pip, hat, deck,
// turns, streak...), the card-type badges and the rarity gems. Clean vector shapes with a
// dark outline.
#include <cmath>
#include <functional>

#include "tools/assetgen/generators.h"
#include "tools/assetgen/media.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

// Draws the fixed icons, the rarity gems and one badge per row of the type table, and returns them
// in the order they were saved. Each painter fills shapes on the canvas it is given; make_icons
// passes it to drawn, which returns the finished picture, then writes that and keeps a copy.
// Coordinates are pixels on a 64 by 64 grid with y growing downwards. Later fills cover earlier
// ones, so the calls in a painter run from back to front.
constexpr int kIcon = 64;
void coin(Canvas& c) {
  c.fill(single(circle({32, 32}, 26)), Paint::vertical(hex(0xffe68a), hex(0xf0a020), 6, 58));
  c.fill(stroke(
             [] {
               std::vector<Vec2> ring;
               // Counting to 48 inclusive puts the last point back on the first, which closes the
               // ring; stopping at 47 would leave a gap of 7.5 degrees.
               for (int i = 0; i <= 48; ++i) {
                 const float a = 6.2831853f * static_cast<float>(i) / 48.0f;
                 ring.push_back({32 + 19 * std::cos(a), 32 + 19 * std::sin(a)});
               }
               return ring;
             }(),
             3),
         hex(0xc77a12));
  c.fill(single(star({32, 33}, 5, 11, 5)), hex(0xfff2b8));
}

void snack(Canvas& c) {  // a fish-shaped cat treat
  Shape fish;
  // Body and tail share one Shape so that a single gradient runs across both. The body reaches x =
  // 27 + 21 = 48 and the tail starts at 42, so no gap opens between them.
  fish.add(ellipse({27, 32}, 21, 14));
  fish.add(polygon({{42, 32}, {60, 18}, {56, 32}, {60, 46}}));
  c.fill(fish, Paint::vertical(hex(0xffb08a), hex(0xf0704a), 16, 48));
  c.fill(single(circle({16, 29}, 3.5f)), kInk);
  c.fill(stroke({{30, 22}, {34, 32}, {30, 42}}, 2.5f), hex(0xd0583a));
}

void rarity_pip(Canvas& c) {
  c.fill(single(star({32, 34}, 5, 28, 12)), Paint::vertical(hex(0xfff07a), hex(0xf5a623), 6, 60));
  c.fill(single(star({27, 28}, 5, 7, 3)), with_alpha(hex(0xffffff), 0.7f));
}

void hat(Canvas& c) {
  c.fill(single(ellipse({32, 50}, 27, 7)), hex(0x3d3848));
  c.fill(single(rounded_rect(17, 12, 30, 38, 4)),
         Paint{hex(0x6a6280), hex(0x3d3848), {17, 0}, {47, 0}});
  c.fill(single(rounded_rect(17, 36, 30, 8, 1)), hex(0xe8574f));
}

void skull(Canvas& c) {
  Shape head;
  head.add(circle({32, 27}, 21));
  head.add(rounded_rect(21, 36, 22, 18, 5));
  c.fill(head, shade(hex(0xf7f0e4)));
  c.fill(single(ellipse({24, 29}, 6, 7)), kInk);
  c.fill(single(ellipse({40, 29}, 6, 7)), kInk);
  c.fill(single(polygon({{32, 36}, {35, 41}, {29, 41}})), kInk);
  for (float x : {27.0f, 32.0f, 37.0f}) c.fill(stroke({{x, 46}, {x, 53}}, 2), kInk);
}

void deck(Canvas& c) {
  // Each card turns about its own centre, here 12 + 30 / 2 = 27 and 10 + 42 / 2 = 31. A card that
  // is moved or resized needs a new pivot.
  const Contour back = rotated(rounded_rect(12, 10, 30, 42, 5), {27, 31}, -0.28f);
  const Contour front = rotated(rounded_rect(22, 12, 30, 42, 5), {37, 33}, 0.18f);
  c.fill(single(back), shade(hex(0x7b5cd6)));
  // The front card has its own layer so that it can be outlined alone; an outline around the whole
  // picture would not separate it from the card behind.
  Canvas front_layer(kIcon, kIcon);
  front_layer.fill(single(front), shade(hex(0xfff6e6)));
  c.draw(outlined(front_layer, 2.5f, kInk), 0, 0);
  c.fill(single(star({37, 33}, 5, 9, 4, 0.18f)), hex(0xff7f7f));
}

void hourglass(Canvas& c) {
  c.fill(single(polygon({{18, 12}, {46, 12}, {32, 32}})), with_alpha(hex(0xd8f3ff), 1));
  c.fill(single(polygon({{18, 52}, {46, 52}, {32, 32}})), with_alpha(hex(0xd8f3ff), 1));
  // The upper corners of the sand lie on the glass edge: at y = 22, halfway from 12 to 32, the
  // left side has moved from x = 18 to 25.
  c.fill(single(polygon({{25, 22}, {39, 22}, {32, 31}})), hex(0xffc14d));
  c.fill(single(polygon({{21, 51}, {43, 51}, {32, 40}})), hex(0xffc14d));
  c.fill(single(rounded_rect(12, 6, 40, 7, 3)), hex(0xa8703f));
  c.fill(single(rounded_rect(12, 51, 40, 7, 3)), hex(0xa8703f));
}

void all_types(Canvas& c) {
  const uint32_t colours[4] = {0xff7f7f, 0x8fd16a, 0x6fb6f0, 0xf5cf4a};
  for (int i = 0; i < 4; ++i) {
    // i % 2 is the column and i / 2 the row; the step of 25 is a 23 px tile plus a 2 px gap. The
    // last tile runs from 33 to 56, leaving the same 8 px margin as the first.
    const float x = 8 + static_cast<float>(i % 2) * 25;
    const float y = 8 + static_cast<float>(i / 2) * 25;
    c.fill(single(rounded_rect(x, y, 23, 23, 6)), shade(hex(colours[i]), y, y + 23));
  }
}

void flame(Canvas& c) {
  Contour f{{32, 4}};
  // Each curve starts where the one before it ended, and the last returns to the tip at {32, 4}.
  // Moving an end point means moving the next start as well.
  append_quad(f, {32, 4}, {58, 30}, {48, 50});
  append_quad(f, {48, 50}, {42, 60}, {32, 60});
  append_quad(f, {32, 60}, {14, 60}, {14, 42});
  append_quad(f, {14, 42}, {14, 30}, {24, 22});
  append_quad(f, {24, 22}, {26, 32}, {30, 34});
  append_quad(f, {30, 34}, {34, 18}, {32, 4});
  c.fill(single(f), Paint::vertical(hex(0xffd23f), hex(0xff5a36), 4, 60));
  Contour inner{{32, 30}};
  append_quad(inner, {32, 30}, {46, 44}, {38, 54});
  append_quad(inner, {38, 54}, {32, 58}, {26, 54});
  append_quad(inner, {26, 54}, {20, 46}, {32, 30});
  c.fill(single(inner), hex(0xfff0a0));
}

void store(Canvas& c) {  // a shopping bag with a heart: the wish-list button
  c.fill(stroke({{22, 22}, {22, 14}, {26, 8}, {38, 8}, {42, 14}, {42, 22}}, 4), hex(0x5a4a9a));
  c.fill(single(rounded_rect(10, 20, 44, 38, 7)), shade(hex(0x7d95ff), 20, 58));
  Shape heart;
  heart.add(circle({27, 35}, 6));
  heart.add(circle({37, 35}, 6));
  heart.add(polygon({{21.5f, 37}, {42.5f, 37}, {32, 49}}));
  c.fill(heart, hex(0xfff6f6));
}

void padlock(Canvas& c) {
  c.fill(stroke({{20, 30}, {20, 20}, {24, 12}, {32, 9}, {40, 12}, {44, 20}, {44, 30}}, 6),
         hex(0x9aa7b8));
  c.fill(single(rounded_rect(12, 28, 40, 30, 7)), shade(hex(0xf5c542), 28, 58));
  c.fill(single(circle({32, 40}, 4.5f)), kInk);
  // The slot starts at y = 42, above the circle's lower edge at 44.5, so the two join into one
  // keyhole.
  c.fill(single(rounded_rect(30, 42, 4, 9, 2)), kInk);
}

void sparkle(Canvas& c) {
  c.fill(single(star({32, 32}, 4, 29, 9)), Paint::vertical(hex(0xe1a8ff), hex(0xaf24ff), 4, 60));
  c.fill(single(star({47, 15}, 4, 9, 3)), hex(0xe1a8ff));
}

void times(Canvas& c) {
  Shape cross = stroke({{16, 16}, {48, 48}}, 12);
  cross.add(stroke({{48, 16}, {16, 48}}, 12));
  c.fill(cross, Paint::vertical(hex(0xffb84d), hex(0xf06a1d), 10, 54));
}

// A gem in a rarity colour (the codex's rarity rows).
void gem(Canvas& c, Rgba colour) {
  // The whole gem is filled first and three facets are painted over it. The middle triangle {24,
  // 26}, {40, 26}, {32, 58} stays uncovered and keeps the plain colour.
  c.fill(single(polygon({{18, 12}, {46, 12}, {58, 26}, {32, 58}, {6, 26}})), shade(colour));
  c.fill(single(polygon({{18, 12}, {46, 12}, {40, 26}, {24, 26}})),
         with_alpha(lighter(colour, 0.45f), 1));
  c.fill(single(polygon({{6, 26}, {24, 26}, {32, 58}})), with_alpha(lighter(colour, 0.15f), 1));
  c.fill(single(polygon({{58, 26}, {40, 26}, {32, 58}})), with_alpha(darker(colour, 0.2f), 1));
}

}  // namespace

std::vector<Canvas> make_icons(const Table<TypeArt>& types, EmojiFont& font, Output& out) {
  std::vector<Canvas> made;
  const auto save = [&](const Canvas& picture, const std::string& path) {
    out.png(picture, path);
    made.push_back(picture);
  };
  save(drawn(coin), "icons/icon_coin.png");
  save(drawn(snack), "icons/icon_snack.png");
  save(drawn(rarity_pip), "icons/icon_rarity.png");
  save(drawn(hat), "icons/icon_hat.png");
  save(drawn(skull), "icons/icon_difficulty.png");
  save(drawn(deck), "icons/icon_deck.png");
  save(drawn(hourglass), "icons/icon_turn.png");
  save(drawn(all_types), "icons/icon_all.png");
  save(drawn(flame), "icons/icon_streak.png");
  save(drawn(store), "icons/icon_steam.png");
  save(drawn(padlock), "icons/icon_lock.png");
  save(drawn(sparkle), "icons/icon_xp.png");
  save(drawn(times), "icons/icon_multi.png");

  // Codex rarity rows, numbered COMMON 0, UNCOMMON 1, RARE 2, EXOTIC 3, TRASH 4.
  const uint32_t rarity_colours[5] = {0x6b7eb3, 0x3eb358, 0xac50e6, 0xcc1f70, 0x7a4a20};
  // r picks the colour and also names the file: 3 gives r_3.png in 0xcc1f70. Reordering the array
  // would change what each file shows.
  for (int r = 0; r < 5; ++r) {
    save(drawn([&](Canvas& c) { gem(c, hex(rarity_colours[r])); }),
         "icons/r_" + std::to_string(r) + ".png");
  }

  for (const TypeArt& type : types.rows) {
    Canvas badge = drawn([&](Canvas& c) {
      c.fill(single(circle({32, 32}, 27)), shade(type.colour, 5, 59));
      c.fill(single(ellipse({28, 20}, 14, 7)), with_alpha(hex(0xffffff), 0.35f));
    });
    // The emoji goes on after drawn has returned, so it is not part of the shapes drawn worked on.
    // main has already checked that the font has a glyph for it.
    draw_sticker(badge, font.glyph(type.emoji), 32, 32, 36, 2.0f, {1, 1, 1, 1}, 0.2f);
    save(badge, "icons/types/" + type.key + ".png");
  }

  return made;
}

}  // namespace assetgen
