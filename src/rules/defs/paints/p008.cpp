// Night Blue paint: gives its card the second card back.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class NightBlue : public PaintData {
 public:
  bool on_add(CardData& card_data) override {
    card_data.back = 1;
    card_data.updated.emit();
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<NightBlue>("p008");

}  // namespace
