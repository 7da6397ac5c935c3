// The unlock rule of a card or hat against the recorded condition and the unlocked types.
#include "rules/profile/unlock_rule.h"

#include <gtest/gtest.h>

#include "rules/content/content_enums.h"

namespace {

TEST(UnlockRule, EachRuleAgainstConditionAndTypes) {
  const OrderedMap<bool> type_unlocks{{"t_fruit", true}, {"t_sky", false}};
  struct Case {
    int unlock;
    bool condition_met;
    std::vector<std::string> types;
    bool passes;
  };
  const Case cases[] = {
      {Unlock::UNLOCKED, false, {}, true},
      {Unlock::CONDITION, false, {"t_fruit"}, false},
      {Unlock::CONDITION, true, {}, true},
      // One unlocked type among the card's types is enough.
      {Unlock::TYPE, false, {"t_tool", "t_fruit"}, true},
      {Unlock::TYPE, false, {"t_tool"}, false},
      // A type held with false is not unlocked.
      {Unlock::TYPE, false, {"t_sky"}, false},
      {Unlock::TYPE, false, {}, false},
      // Both flags need both.
      {Unlock::CONDITION | Unlock::TYPE, true, {"t_tool"}, false},
      {Unlock::CONDITION | Unlock::TYPE, false, {"t_fruit"}, false},
      {Unlock::CONDITION | Unlock::TYPE, true, {"t_fruit"}, true},
      // DISCOVERY holds nothing back.
      {Unlock::DISCOVERY, false, {}, true},
      {Unlock::DISCOVERY | Unlock::TYPE, false, {"t_tool"}, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(unlock_rule_passes(test.unlock, test.condition_met, test.types, type_unlocks),
              test.passes)
        << "unlock " << test.unlock << ", condition " << test.condition_met << ", "
        << test.types.size() << " types";
  }
}

}  // namespace
