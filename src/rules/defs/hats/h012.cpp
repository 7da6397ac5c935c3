// Paw sombrero: matching an animal gives every animal matched earlier this round +1 coin this
// round.
#include <string>

#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "match_animal_count", 100, StatForm::PLAIN};

class PawSombrero : public HatData {
 public:
  PawSombrero() {
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    unlock_type_icons = {"t_animal"};
    lower_pos = {4, 90};
    upper_pos = {-4, -36};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawSombrero>("h012");

}  // namespace
