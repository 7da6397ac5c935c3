// Hat pictures: a family silhouette in the hat's colours with an emoji emblem and a dark
// outline around the whole hat, so that the hat's picked shape (traced from its opaque
// pixels) is exactly what the player sees.
#include "tools/assetgen/generators.h"
#include "tools/assetgen/hat_shapes.h"
#include "tools/assetgen/media.h"
#include "tools/assetgen/style.h"

namespace assetgen {

namespace {

Canvas hat_picture(const HatArt& art, EmojiFont& font) {
  const HatParts parts = hat_parts(art);
  Canvas layer(kHatImageSize, kHatImageSize);
  const Rgba body = art.colour;
  const Rgba band = art.band;
  layer.fill(parts.back, Paint::vertical(lighter(band, 0.2f), darker(band, 0.15f), 0, 128));
  const Bounds brim = bounds_of(parts.brim);
  layer.fill(parts.brim,
             Paint::vertical(darker(body, 0.05f), darker(body, 0.3f), brim.min_y, brim.max_y));
  // The body is lit from the upper left: a horizontal gradient reads as a round crown.
  const Bounds crown = bounds_of(parts.body);
  Mask body_mask(kHatImageSize, kHatImageSize);
  body_mask.fill(parts.body);
  layer.composite(body_mask, Paint{lighter(body, 0.28f),
                                   darker(body, 0.16f),
                                   {crown.min_x, crown.min_y},
                                   {crown.max_x, crown.min_y + 20}});
  Mask band_mask(kHatImageSize, kHatImageSize);
  band_mask.fill(parts.band);
  band_mask.intersect(body_mask);
  layer.composite(band_mask, Paint::vertical(lighter(band, 0.1f), darker(band, 0.12f), crown.min_y,
                                             crown.max_y));
  // A soft gloss on the lit side.
  Mask gloss(kHatImageSize, kHatImageSize);
  Shape gloss_shape;
  gloss_shape.add(ellipse({crown.min_x + (crown.max_x - crown.min_x) * 0.3f,
                           crown.min_y + (crown.max_y - crown.min_y) * 0.4f},
                          (crown.max_x - crown.min_x) * 0.12f, (crown.max_y - crown.min_y) * 0.3f));
  gloss.fill(gloss_shape);
  gloss.intersect(body_mask);
  layer.composite(gloss.blurred(2), Paint::solid({1, 1, 1, 1}), 0.22f);
  const Bounds trim = bounds_of(parts.trim);
  layer.fill(parts.trim,
             Paint::vertical(lighter(band, 0.15f), darker(band, 0.15f), trim.min_y, trim.max_y));
  layer.fill(parts.detail, with_alpha(darker(body, 0.45f), 0.55f));
  draw_sticker(layer, font.glyph(art.emblem), parts.emblem.x, parts.emblem.y,
               parts.emblem_size * 1.12f, 3.0f, {1, 1, 1, 1}, 0.2f);
  const Rgba outline = mix(darker(body, 0.6f), hex(0x2a1a12), 0.55f);
  return outlined(layer, 4.0f, outline);
}

}  // namespace

std::vector<Canvas> make_hats(const Table<HatArt>& hats, EmojiFont& font, Output& out) {
  std::vector<Canvas> made(hats.rows.size(), Canvas(1, 1));
  parallel_for(static_cast<int>(hats.rows.size()), [&](int i) {
    const HatArt& art = hats.rows[static_cast<size_t>(i)];
    made[static_cast<size_t>(i)] = hat_picture(art, font);
    out.png(made[static_cast<size_t>(i)], "hats/images/" + art.key + ".png");
  });
  return made;
}

}  // namespace assetgen
