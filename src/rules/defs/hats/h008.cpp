// Star Fez: after each deal, 200 experience; it shows its trigger itself.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StarFez : public HatData {
 public:
  StarFez() {
    lower_pos = {0, 96};
    upper_pos = {0, 0};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StarFez>("h008");

}  // namespace
