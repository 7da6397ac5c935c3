// Hourglass Beret: three more turns per round for the rest of the run, from the moment it is won.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class HourglassBeret : public HatData {
 public:
  HourglassBeret() {
    lower_pos = {0, 96};
    upper_pos = {-8, 10};
  }

  bool on_add() override {
    content_run().turns_add(3);
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassBeret>("h001");

}  // namespace
