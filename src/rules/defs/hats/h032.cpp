// Inspector's toque: each identified card of a match gets +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class InspectorsToque : public HatData {
 public:
  InspectorsToque() {
    keywords = {"k_identify"};
    lower_pos = {0, 80};
    upper_pos = {0, -56};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<InspectorsToque>("h032");

}  // namespace
