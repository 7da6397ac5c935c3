// The art tables of assets/art/: which emoji and colours each card, type and hat is drawn
// with, and each hat's silhouette and stacking anchors. Rows are plain comma-separated text
// under a header line; lines starting with "#" are comments. Parsing never throws: bad rows
// are reported in `errors` with their line number and left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// A card type's look: the tint of its cards' faces and the emoji of its icon.
struct TypeArt {
  std::string key;  // "t_fruit"
  Rgba colour;
  char32_t emoji = 0;
};

// A card front: one emoji, drawn over the face of the card's first type (a card's types live
// in its definition only).
struct CardArt {
  std::string key;  // "c001"
  char32_t emoji = 0;
  float hue = 0.0f;    // degrees the emoji's colours turn (to tell two cards of one glyph apart)
  std::string object;  // what the picture shows, in a word or two
};

enum class HatFamily {
  top_hat,
  bowler,
  cowboy,
  beanie,
  crown,
  witch,
  cap,
  fez,
  party,
  helmet,
  chef,
  beret,
  sombrero,
  bucket,
};

bool hat_family_from_name(std::string_view name, HatFamily& out);

// A hat picture: a silhouette family in two colours with an emoji emblem, fitted so that its
// brim sits on the lower anchor and its crown carries the upper anchor (pixels from the image
// centre, y down).
struct HatArt {
  std::string key;  // "h001"
  HatFamily family = HatFamily::top_hat;
  Rgba colour;
  Rgba band;
  char32_t emblem = 0;
  Vec2 lower;
  Vec2 upper;
};

// The hat picture's size; its centre is the origin of the anchors.
inline constexpr int kHatImageSize = 256;

template <typename Row>
struct Table {
  std::vector<Row> rows;
  std::vector<std::string> errors;
};

Table<TypeArt> parse_type_table(std::string_view text);
Table<CardArt> parse_card_table(std::string_view text);
Table<HatArt> parse_hat_table(std::string_view text);

// The single emoji of a cell (a variation selector after it is allowed); 0 when the cell
// holds anything else.
char32_t single_emoji(std::string_view cell);

// Whole file as text; false when it cannot be read.
bool read_text_file(const std::string& path, std::string& out);

}  // namespace assetgen
