// Cashback Fez: the cat snacks spent in the last shop come back as coins when the next round
// starts.
#include <string>

#include "rules/content/card_bundle.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::SHOP_END, "cat_snack_spent", 5000, StatForm::GROUPED};

class CashbackFez : public HatData {
 public:
  CashbackFez() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    card_bundles = {CardBundle::from_key("c007")};
    lower_pos = {4, 86};
    upper_pos = {0, -72};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CashbackFez>("h041");

}  // namespace
