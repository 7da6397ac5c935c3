// The unlock rule of a card or hat definition, tested against what the profile recorded.
//
// A rule is the definition's `unlock` flags: UNLOCKED (0) is always available; with the
// CONDITION flag the condition must be recorded as met; with the TYPE flag at least one of the
// definition's types must be unlocked; both flags need both. DISCOVERY holds nothing back.
#pragma once

#include <string>
#include <vector>

#include "rules/profile/ordered_map.h"

bool unlock_rule_passes(int unlock, bool condition_met, const std::vector<std::string>& types,
                        const OrderedMap<bool>& type_unlocks);
