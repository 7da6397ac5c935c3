// Die: its match rolls 1 to 6 extra coins for this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Die : public CardData {
 public:
  Die() { types = {"t_trinket"}; }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Die>("c008");

}  // namespace
