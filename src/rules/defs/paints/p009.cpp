// Hourglass Sand paint: -1 payout when put on; two more turns in the round whenever its card is
// matched.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class HourglassSand : public PaintData {
 public:
  HourglassSand() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<HourglassSand>("p009");

}  // namespace
