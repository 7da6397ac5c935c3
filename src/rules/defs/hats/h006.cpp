// Fire Helmet: after each deal, one complete set on the board is ignited for a turn.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class FireHelmet : public HatData {
 public:
  FireHelmet() {
    keywords = {"k_ignite"};
    lower_pos = {0, 108};
    upper_pos = {0, 16};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FireHelmet>("h006");

}  // namespace
