// Seers Teal paint: identifies its card whenever the card is revealed.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class SeersTeal : public PaintData {
 public:
  SeersTeal() { keywords = {"k_identify"}; }

  bool on_card_reveal(CardData& card_data, MatchGame& /*game*/) override {
    card_data.identify();
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<SeersTeal>("p001");

}  // namespace
