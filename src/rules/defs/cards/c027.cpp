// Alarm clock: its match gains a coin for each turn left.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class AlarmClock : public CardData {
 public:
  AlarmClock() { types = {"t_trinket"}; }
};

[[maybe_unused]] const bool registered = CardRegistry::add<AlarmClock>("c027");

}  // namespace
