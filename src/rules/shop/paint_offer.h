// PaintOffer: one paint slot of the shop, the paint for sale with its price.
//
// The shop's rules hold the offer; the paint view on screen shows it. Its saved form is the
// paint view's: "price", "paint_key" and, only when bought, "purchased".
#pragma once

#include <memory>

#include "engine/io/json_fwd.h"
#include "rules/core/money.h"

class CatData;
class PaintData;

struct PaintOffer {
  std::shared_ptr<PaintData> paint_data;  // a fresh copy of the definition; never none
  Money price = 0;
  bool purchased = false;

  engine::Json to_dict() const;
  // The offer of a saved dictionary; none (logged) when its paint key is not a definition.
  // A missing or negative price is the low end of the cat's range for the paint's rarity.
  static std::shared_ptr<PaintOffer> from_dict(const engine::Json& dict, const CatData* cat);
};
