// Department store: grows with every clothing match, for good every third time.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class DepartmentStore : public CardData {
 public:
  DepartmentStore() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    tooltip_type_icons = {"t_clothing"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<DepartmentStore>("c133");

}  // namespace
