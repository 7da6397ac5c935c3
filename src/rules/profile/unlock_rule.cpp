/*
 * Tests the flags in turn, each unmet demand ending the check, so the type test is reached only
 * once the condition demand is settled.
 */
#include "rules/profile/unlock_rule.h"

#include <algorithm>

#include "rules/content/content_enums.h"

bool unlock_rule_passes(int unlock, bool condition_met, const std::vector<std::string>& types,
                        const OrderedMap<bool>& type_unlocks) {
  if (unlock == Unlock::UNLOCKED) return true;
  if ((unlock & Unlock::CONDITION) != 0 && !condition_met) return false;
  if ((unlock & Unlock::TYPE) != 0) {
    // A definition without types fails here.
    return std::any_of(types.begin(), types.end(),
                       [&](const std::string& type) { return type_unlocks.value_or(type, false); });
  }
  return true;
}
