// Tin can party hat: matching clothing while cards lie on the board gives one more turn and deals a
// temporary set of tin cans face down.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class TinCanPartyHat : public HatData {
 public:
  TinCanPartyHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    types = {"t_finance"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 90};
    upper_pos = {0, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TinCanPartyHat>("h043");

}  // namespace
