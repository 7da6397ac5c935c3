// The order and count of the notification screen's items, and what the toast leaves behind.
#include "screens/unlocks/unlock_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "screens/unlocks/unlock_texts.h"

namespace {

// Turns lists of profile notifications into unlock queues and checks the order, the kinds and the
// total of what they show. def_make builds one card or hat definition, registry_fill puts a small
// set of them into the fixture's GameData, and unlock_queue_make looks types up there. all_popped
// then drains a queue and keys_of picks one kind out of the result. The last two tests need no
// registry: they cover removing a shown key and filling in the progress.
template <class Def>
std::shared_ptr<Def> def_make(const std::string& key, int unlock, std::vector<std::string> types) {
  auto def = std::make_shared<Def>();
  def->key = key;
  def->unlock = unlock;
  def->types = std::move(types);
  return def;
}

// Cards and hats in registry order: some only a type unlocks, some a type and more.
void registry_fill(GameData& data) {
  data.card_defs.add("c010", def_make<CardData>("c010", Unlock::TYPE, {"t_charm"}));
  // Has the type of c010, but TYPE is joined with CONDITION here, so a t_charm notification must
  // not bring this card.
  data.card_defs.add("c011",
                     def_make<CardData>("c011", Unlock::TYPE | Unlock::CONDITION, {"t_charm"}));
  data.card_defs.add("c012", def_make<CardData>("c012", Unlock::UNLOCKED, {"t_charm"}));
  // Two types: either one brings this card, and both together bring it twice.
  data.card_defs.add("c013", def_make<CardData>("c013", Unlock::TYPE, {"t_tool", "t_charm"}));
  data.hat_defs.add("h020", def_make<HatData>("h020", Unlock::TYPE, {"t_charm"}));
  data.hat_defs.add("h021", def_make<HatData>("h021", Unlock::TYPE, {"t_sky"}));
}

// GoogleTest makes a new fixture object for each test, so each one starts from a freshly filled
// registry.
class UnlockQueueTest : public ::testing::Test {
 protected:
  UnlockQueueTest() { registry_fill(data); }
  GameData data;
};

// Takes the queue by value, so popping empties the copy and the caller can still check its own
// queue.
std::vector<UnlockItem> all_popped(UnlockQueue queue) {
  std::vector<UnlockItem> items;
  while (std::optional<UnlockItem> item = unlock_queue_pop(queue)) items.push_back(*item);
  return items;
}

// Keeps the order in which the items were popped, which the tests compare.
std::vector<std::string> keys_of(const std::vector<UnlockItem>& items, UnlockKind kind) {
  std::vector<std::string> keys;
  for (const UnlockItem& item : items) {
    if (item.kind == kind) keys.push_back(item.key);
  }
  return keys;
}

TEST_F(UnlockQueueTest, CatsComeFirstThenHatsThenCardsAndATypeStandsForWhatOnlyItUnlocks) {
  const UnlockQueue queue = unlock_queue_make({"t_charm", "cat_wizard", "h002", "c001"}, data);
  // Each list keeps the order in which the profile noted its entries: the type came first.
  EXPECT_EQ(queue.total, 6);  // wizard, h020, h002, c010, c013, c001
  const std::vector<UnlockItem> items = all_popped(queue);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].kind, UnlockKind::CAT);
  EXPECT_EQ(items[0].key, "wizard");
  EXPECT_EQ(keys_of(items, UnlockKind::HAT), (std::vector<std::string>{"h020", "h002"}));
  EXPECT_EQ(keys_of(items, UnlockKind::CARD), (std::vector<std::string>{"c010", "c013", "c001"}));
  // Together with the last item this shows that the hats come before the cards; the lists per kind
  // alone would not notice a mix.
  EXPECT_EQ(items[1].kind, UnlockKind::HAT);
  EXPECT_EQ(items.back().kind, UnlockKind::CARD);
}

TEST_F(UnlockQueueTest, EntriesThatStandForNothingCountNothing) {
  struct Case {
    std::vector<std::string> notifications;
    int total;
  };
  const std::vector<Case> cases = {
      {{"t_furniture"}, 0},        // no definition has that type
      {{"t_structure", "x9"}, 0},  // and an entry of no kind
      {{}, 0},
      {{"t_sky"}, 1},  // the hat only
  };
  for (const Case& c : cases) {
    const UnlockQueue queue = unlock_queue_make(c.notifications, data);
    EXPECT_EQ(queue.total, c.total) << testing::PrintToString(c.notifications);
    // The announced total has to match the number of items that really pop.
    EXPECT_EQ(static_cast<int>(all_popped(queue).size()), c.total);
  }
}

TEST_F(UnlockQueueTest, ACardOfTwoTypesUnlockedTogetherIsShownTwice) {
  const UnlockQueue queue = unlock_queue_make({"t_tool", "t_charm"}, data);
  // t_tool comes first and brings c013, then t_charm brings c010 and c013 in registry order. With
  // the hat h020 that makes 4 items.
  EXPECT_EQ(queue.card_unlocks, (std::vector<std::string>{"c013", "c010", "c013"}));
  EXPECT_EQ(queue.total, 4);
}

TEST(UnlockQueue, TheToastTakesEveryOccurrenceOfItsKeyAndNothingElse) {
  // Whole keys are compared, so c0011 stays although it begins with c001. The entries left keep
  // their order.
  EXPECT_EQ(notifications_without({"c001", "h002", "c001", "c0011"}, "c001"),
            (std::vector<std::string>{"h002", "c0011"}));
  EXPECT_EQ(notifications_without({"h002"}, "c001"), (std::vector<std::string>{"h002"}));
}

TEST(UnlockTexts, AnEmptyProgressLeavesTheUnlockTextUnfilled) {
  EXPECT_EQ(unlock_text_fill("Win %s rounds", ""), "Win %s rounds");
  EXPECT_EQ(unlock_text_fill("Win %s rounds", "3/5"), "Win 3/5 rounds");
}

}  // namespace
