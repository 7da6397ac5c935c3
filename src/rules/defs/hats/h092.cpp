// Broker Top Hat: after each deal, every finance card on the board is ignited for 2 turns.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BrokerTopHat : public HatData {
 public:
  BrokerTopHat() {
    unlock = Unlock::CONDITION;
    types = {"t_finance"};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {0, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BrokerTopHat>("h092");

}  // namespace
