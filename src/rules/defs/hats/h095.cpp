// Bone party hat: each round a temporary set of bones joins the deck; until it is matched, the
// round's matches earn +1, +2, +3 and so on per card.
#include <string>

#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "match_transport_count", 50, StatForm::PLAIN};

class BonePartyHat : public HatData {
 public:
  BonePartyHat() {
    unlock = Unlock::CONDITION;
    tooltip_card_keys = {"c905"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {0, -90};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BonePartyHat>("h095");

}  // namespace
