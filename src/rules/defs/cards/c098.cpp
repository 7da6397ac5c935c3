// Helicopter: turned up, it identifies a face-down castle and gains payout for it.
#include "rules/cards/hidden_spotter.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Helicopter : public HiddenSpotter {
 public:
  Helicopter() : HiddenSpotter("c075") {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    keywords = {"k_identify"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Helicopter>("c098");

}  // namespace
