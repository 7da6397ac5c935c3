// Scrap bucket hat: each matched trash card collects 5 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ScrapBucketHat : public HatData {
 public:
  ScrapBucketHat() {
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 96};
    upper_pos = {-12, -56};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ScrapBucketHat>("h050");

}  // namespace
