// Rabbit sombrero: a rabbit left unmatched gives every carrot on the board +1 coin this round, and
// a carrot every rabbit.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class RabbitSombrero : public HatData {
 public:
  RabbitSombrero() {
    types = {"t_animal", "t_produce"};
    card_bundles = {CardBundle::from_keys({"c042", "c043"})};
    lower_pos = {0, 96};
    upper_pos = {0, -50};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RabbitSombrero>("h077");

}  // namespace
