// Tailor's crown: a charm match right after a clothing match, or the other way round, gives every
// card of both matches +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class TailorsCrown : public HatData {
 public:
  TailorsCrown() {
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    card_bundles = {CardBundle::from_types({"t_clothing", "t_charm"})};
    tooltip_type_icons = {"t_charm", "t_clothing"};
    unlock_type_icons = {"t_charm"};
    lower_pos = {6, 96};
    upper_pos = {-4, -30};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TailorsCrown>("h075");

}  // namespace
