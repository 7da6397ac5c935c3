// The rules that card effects share without a match room: type tests, new sets of a key,
// random picks that never draw from nothing, and sums of coins that cannot wrap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "rules/cards/card_sets.h"
#include "rules/cards/card_sums.h"
#include "rules/cards/card_types.h"
#include "rules/cards/random_pick.h"
#include "rules/content/paint_data.h"
#include "support/content_fixture.h"

namespace {

// Cards made here carry just a key and types and are not looked up in the registry, so a test can
// use keys such as x1 that have no definition.
class CardRulesTest : public ContentTest {
 protected:
  CardDataPtr made(const std::string& key, std::vector<std::string> types) {
    auto card = std::make_shared<CardData>();
    card->key = key;
    card->types = std::move(types);
    return card;
  }
};

TEST_F(CardRulesTest, TypeTestsLookAtEveryTypeOfACard) {
  const CardDataPtr both = made("x1", {"t_fruit", "t_clothing"});
  const CardDataPtr plain = made("x2", {"t_food"});
  EXPECT_TRUE(has_type(*both, "t_clothing"));
  // The asked type is the beginning of one the card has, so a comparison by prefix or substring
  // would fail here.
  EXPECT_FALSE(has_type(*both, "t_cloth"));
  EXPECT_TRUE(has_any_type(*both, {"t_sky", "t_clothing"}));
  EXPECT_FALSE(has_any_type(*plain, {"t_fruit", "t_clothing"}));
  // With no types to look for, no card can match.
  EXPECT_FALSE(has_any_type(*plain, {}));

  // The list holds a null entry, which the filter and both counts must skip. Two different cards
  // share the key x2, and just one of them is clothing, so a count by key and a count by type come
  // to 2 through different cards.
  const CardList cards = {plain, both, nullptr, made("x2", {"t_clothing"})};
  const CardList clothing = cards_with_type(cards, "t_clothing");
  ASSERT_EQ(clothing.size(), 2u);
  EXPECT_EQ(clothing[0], both);
  EXPECT_EQ(clothing[1], cards[3]);
  EXPECT_EQ(count_with_type(cards, "t_clothing"), 2u);
  EXPECT_EQ(count_with_key(cards, "x2"), 2u);
}

TEST_F(CardRulesTest, DefinitionsOfATypeComeInRegistryOrderWhateverTheirSpawn) {
  // c950 is added before c940, so the expected order is that of adding, not of sorting by key. Its
  // disabled spawn keeps it out of random offers but not out of this list.
  card_def_add("c950", 1, Rarity::COMMON, {"t_test"}, Spawn::DISABLED);
  card_def_add("c940", 1, Rarity::COMMON, {"t_other", "t_test"});
  EXPECT_EQ(card_def_keys_with_type("t_test"), (std::vector<std::string>{"c950", "c940"}));
  EXPECT_TRUE(card_def_keys_with_type("t_nothing").empty());
  // The retired animals are gone from the registry, so they are never summoned.
  for (const std::string& key : card_def_keys_with_type("t_animal")) {
    EXPECT_TRUE(key != "c063" && key != "c064" && key != "c065") << key;
  }
}

TEST_F(CardRulesTest, ASetHoldsTheRunsSetSizeOfFreshCardsEachWithItsOwnPaint) {
  paint_def_add(temporary_card_paint);
  // A size other than a pair shows that the set follows the run.
  run.set_size = 3;
  const CardList set = card_set_new("c001");
  ASSERT_EQ(set.size(), 3u);
  for (const CardDataPtr& card : set) {
    EXPECT_EQ(card->key, "c001");
    // A card that was the registry's own definition would carry the changes of one round into
    // every later card of that key.
    EXPECT_NE(card.get(), game_data().card_defs.get("c001"));
    ASSERT_TRUE(card->paint);
    EXPECT_EQ(card->paint->key, temporary_card_paint);
  }
  EXPECT_NE(set[0], set[1]);
  EXPECT_NE(set[0]->paint, set[1]->paint);

  const CardList lasting = card_set_new_lasting("c001");
  ASSERT_EQ(lasting.size(), 3u);
  for (const CardDataPtr& card : lasting) EXPECT_FALSE(card->paint);

  const CardDataPtr one = card_new_for_round("c001");
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->paint);
}

TEST_F(CardRulesTest, ASetOfAnUnknownKeyIsEmpty) {
  EXPECT_TRUE(card_set_new("c999").empty());
  EXPECT_TRUE(card_set_new_lasting("c999").empty());
  // A single card comes back as a null pointer, where a set comes back as an empty list, so
  // callers must test for it.
  EXPECT_FALSE(card_new_for_round("c999"));
}

TEST_F(CardRulesTest, APickAmongNothingPicksNothingAndLeavesTheGeneratorAlone) {
  engine::RandomNumberGenerator rng;
  rng.set_seed(7);
  const auto state = rng.get_state();
  EXPECT_FALSE(random_pick_index(0, rng));
  EXPECT_FALSE(random_pick(CardList{}, rng));
  EXPECT_EQ(random_pick(std::vector<int>{}, rng), 0);
  // An empty pick must not use up a draw, or the later draws of a seeded run would shift.
  EXPECT_EQ(rng.get_state(), state);

  // A pick draws once from 0 to k - 1, as the generator's own draw would.
  engine::RandomNumberGenerator twin;
  // Both generators start from seed 7 and rng has drawn nothing yet, so they stay in step for as
  // long as each pick costs exactly one draw.
  twin.set_seed(7);
  const std::vector<int> list = {10, 20, 30, 40, 50};
  for (int i = 0; i < 50; ++i) {
    const auto expected = twin.randi_range(0, 4);
    EXPECT_EQ(random_pick(list, rng), list[static_cast<std::size_t>(expected)]);
  }
}

TEST_F(CardRulesTest, SumsOfCoinsStopAtTheEndsOfTheRange) {
  auto coins = [&](Money payout, Money bonus) {
    CardDataPtr card = made("x", {});
    card->money_payout = payout;
    card->money_bonus = bonus;
    return card;
  };
  EXPECT_EQ(payout_sum({coins(3, -9), nullptr, coins(4, 2)}), 7);
  // The sums are taken apart: payouts give 3 + 4 = 7 past the null card, bonuses give -9 + 2 = -7.
  EXPECT_EQ(bonus_sum({coins(3, -9), coins(4, 2)}), -7);
  EXPECT_EQ(payout_sum({coins(MONEY_MAX, 0), coins(1, 0)}), MONEY_MAX);
  EXPECT_EQ(bonus_sum({coins(0, MONEY_MIN), coins(0, -1)}), MONEY_MIN);
  EXPECT_EQ(payout_sum({}), 0);
}

}  // namespace
