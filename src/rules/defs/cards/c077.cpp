// Old Key: pays a bonus when it is matched while identified.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class OldKey : public CardData {
 public:
  OldKey() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    keywords = {"k_identify"};
    unlock_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OldKey>("c077");

}  // namespace
