// Setting Amber paint: when its card is matched, up to 2 of its bonus becomes payout.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class SettingAmber : public PaintData {
 public:
  SettingAmber() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<SettingAmber>("p013");

}  // namespace
