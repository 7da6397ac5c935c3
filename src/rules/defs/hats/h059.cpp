// Purse Beret: after each deal, every board card with a payout of 4 or less gets +2 bonus.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PurseBeret : public HatData {
 public:
  PurseBeret() {
    lower_pos = {0, 90};
    upper_pos = {4, 18};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PurseBeret>("h059");

}  // namespace
