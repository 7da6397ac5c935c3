/*
 * Converts a paint offer to and from its saved dictionary, storing the paint by key and looking
 * its definition up again on loading.
 */
#include "rules/shop/paint_offer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "rules/content/cat_data.h"
#include "rules/content/dict_reader.h"
#include "rules/content/paint_data.h"

engine::Json PaintOffer::to_dict() const {
  engine::Json dict = engine::Json::object();
  dict["price"] = price;
  dict["paint_key"] = paint_data ? paint_data->key : std::string();
  if (purchased) dict["purchased"] = true;
  return dict;
}

std::shared_ptr<PaintOffer> PaintOffer::from_dict(const engine::Json& dict, const CatData* cat) {
  const DictReader reader(dict);
  const std::string key = reader.get_string("paint_key");
  auto offer = std::make_shared<PaintOffer>();
  offer->paint_data = key.empty() ? nullptr : PaintData::from_key(key);
  // An empty key, as written for an offer without a paint, ends here too, so callers must expect a
  // null result.
  if (!offer->paint_data) {
    engine::log_error("[shop] saved paint offer left out: \"" + key + "\" is no paint");
    return nullptr;
  }
  // The default of -1 sends a missing price down the same path as a negative one, while a saved
  // price of 0 is kept. Without a cat, the ranges of a default CatData apply.
  offer->price = reader.get_int("price", -1);
  if (offer->price < 0) {
    const CatData fallback;
    const CatData& prices = cat ? *cat : fallback;
    offer->price =
        prices.paint_price_base[static_cast<std::size_t>(offer->paint_data->rarity)].first;
  }
  offer->purchased = reader.get_bool("purchased");
  return offer;
}
