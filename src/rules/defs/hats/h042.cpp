// Candy Cap: when an effect puts a trash card on the board, every card of the deck that is not
// trash gets +1 bonus.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CandyCap : public HatData {
 public:
  CandyCap() {
    rarity = Rarity::UNCOMMON;
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 88};
    upper_pos = {0, -16};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CandyCap>("h042");

}  // namespace
