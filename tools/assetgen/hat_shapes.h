// The silhouettes of the hat families, built to fit a hat's stacking anchors: the brim's
// bottom lies on the lower anchor and the crown rises to the upper anchor, leaning towards
// it when the two anchors are not above each other.
#pragma once

#include "tools/assetgen/art_tables.h"
#include "tools/assetgen/geometry.h"

namespace assetgen {

// The parts of one hat, in picture pixels (0 to kHatImageSize), painted back to front.
struct HatParts {
  Shape back;    // band colour, behind everything (plumes)
  Shape brim;    // body colour, darker
  Shape body;    // body colour, shaded
  Shape band;    // band colour, clipped to the body
  Shape trim;    // band colour, on top (pompoms, tassels, jewels, cuffs)
  Shape detail;  // dark lines (seams, ribs)
  Vec2 emblem;   // centre of the emblem
  float emblem_size = 40.0f;
};

HatParts hat_parts(const HatArt& art);

}  // namespace assetgen
