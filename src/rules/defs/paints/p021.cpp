// Warm Orange paint: multiplier +1 after its card's match.
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"

namespace {

class WarmOrange : public PaintData {
 public:
  bool on_card_post_match(MatchData& match_data, CardData& /*card_data*/,
                          MatchGame& /*game*/) override {
    match_data.multiplier_add(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<WarmOrange>("p021");

}  // namespace
