// Gold Leaf paint: +3 payout for its card when it is put on.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class GoldLeaf : public PaintData {
 public:
  bool on_add(CardData& card_data) override {
    card_data.money_payout_add(3, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<GoldLeaf>("p002");

}  // namespace
