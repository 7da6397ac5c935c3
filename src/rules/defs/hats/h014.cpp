// Corner toque: a card revealed in a corner gets +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CornerToque : public HatData {
 public:
  CornerToque() {
    lower_pos = {0, 96};
    upper_pos = {0, -40};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CornerToque>("h014");

}  // namespace
