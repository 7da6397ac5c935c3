// Sweet crown: each turn that ends without a match puts +1 coin this round on each card of the next
// match.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SweetCrown : public HatData {
 public:
  SweetCrown() {
    lower_pos = {0, 95};
    upper_pos = {0, 0};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SweetCrown>("h005");

}  // namespace
