// Curio crown: revealing furniture identifies a random unidentified trinket on the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CurioCrown : public HatData {
 public:
  CurioCrown() {
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_key("c079")};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trinket", "t_furniture"};
    unlock_type_icons = {"t_furniture"};
    lower_pos = {6, 96};
    upper_pos = {6, -20};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CurioCrown>("h085");

}  // namespace
