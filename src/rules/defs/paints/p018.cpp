// Twin Lilac paint: multiplier +2 for a match in which another card is painted too.
#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"

namespace {

class TwinLilac : public PaintData {
 public:
  TwinLilac() { rarity = Rarity::UNCOMMON; }

  // Two cards wearing it both count: each finds the other painted.
  bool on_card_match(MatchData& match_data, CardData& card_data, MatchGame& /*game*/) override {
    const CardList& cards = match_data.card_data_list;
    const bool other_painted = std::any_of(cards.begin(), cards.end(), [&](const CardDataPtr& c) {
      return c && c.get() != &card_data && c->paint;
    });
    if (!other_painted) return false;
    match_data.multiplier_add(2, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<TwinLilac>("p018");

}  // namespace
