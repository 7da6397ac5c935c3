// Random draws, set utilities, prices, rarity colours and board geometry.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "engine/core/random.h"
#include "rules/content/utils.h"
#include "support/content_fixture.h"

namespace {

class UtilsTest : public ContentTest {
 protected:
  UtilsTest() {
    // A fixed seed makes every run of a test draw the same numbers.
    rng.set_seed(42);
    // The keys differ only in their last digit, which lets the helpers below turn a letter into a
    // key and back.
    for (const char* key : {"c990", "c991", "c992", "c993"}) card_def_add(key, 1);
  }
  // Cards of the given keys: "aab" gives c990, c990, c991.
  CardList cards_of(const std::string& letters) {
    // 'c' becomes '2' and so c992. Only the letters a to d have a registered card; another letter
    // would put a null pointer in the list, which letters_of would then dereference.
    CardList cards;
    for (char letter : letters)
      cards.push_back(CardData::from_key("c99" + std::string(1, letter - 'a' + '0')));
    return cards;
  }
  // The inverse of cards_of: the last digit of c992 is 2, which gives 'c'. The order of the cards
  // is kept.
  static std::string letters_of(const CardList& cards) {
    std::string letters;
    for (const auto& card : cards) letters += static_cast<char>('a' + (card->key.back() - '0'));
    return letters;
  }

  engine::RandomNumberGenerator rng;
};

TEST_F(UtilsTest, WeightedDrawsFollowTheWeightsAndRemoveWhenAsked) {
  // Repeated because a single draw could give "c" by luck. As long as some weight is positive, a
  // key of weight zero must not come up.
  for (int i = 0; i < 50; ++i) {
    std::vector<std::string> keys{"a", "b", "c"};
    std::vector<int> weights{0, 0, 5};
    EXPECT_EQ(Utils::rng_get_key_with_weight(keys, weights, rng), "c");
  }
  std::vector<std::string> keys{"a", "b", "c"};
  std::vector<int> weights{0, 0, 5};
  // With the last argument true, the chosen key and its weight are erased together; the two lists
  // are matched by index and must stay the same length.
  EXPECT_EQ(Utils::rng_get_key_with_weight(keys, weights, rng, true), "c");
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(weights, (std::vector<int>{0, 0}));

  // A lone key is returned even at weight zero.
  std::vector<std::string> single{"x"};
  std::vector<int> zero{0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::rng_get_key_with_weight(single, zero, rng), "x");

  std::vector<std::string> none;
  std::vector<int> no_weights;
  // With nothing to choose from, the result is an empty string, which a caller has to treat as no
  // key.
  EXPECT_EQ(Utils::rng_get_key_with_weight(none, no_weights, rng), "");
}

TEST_F(UtilsTest, AllZeroWeightsGiveTheFirstOrTheLastKeyAndRemoveOnlyTheFirst) {
  std::map<std::string, int> counts;
  for (int i = 0; i < 400; ++i) {
    std::vector<std::string> keys{"a", "b", "c"};
    std::vector<int> weights{0, 0, 0};
    const std::string key = Utils::rng_get_key_with_weight(keys, weights, rng, true);
    ++counts[key];
    // The walk that passes the end chooses the last key without taking it out.
    EXPECT_EQ(keys.size(), key == "a" ? 2u : 3u);
  }
  // Checked before the counts are read, since operator[] on a map inserts a missing key and would
  // change the size.
  EXPECT_EQ(counts.size(), 2u);
  // If both ends are equally likely, each is expected 200 times in 400 with a standard deviation
  // of 10, so 150 leaves wide room. The middle key is not chosen at all.
  EXPECT_GT(counts["a"], 150);
  EXPECT_GT(counts["c"], 150);
}

TEST_F(UtilsTest, RandomSumsAddUpExactly) {
  // The list includes zero, a sum smaller than the number of parts, a negative sum and one too
  // large for 32 bits.
  for (Money sum : {Money{10}, Money{0}, Money{1}, Money{-7}, Money{999999999999}}) {
    for (int n : {2, 3, 5, 17}) {
      const auto parts = Utils::rng_randi_sum(n, sum, rng);
      ASSERT_EQ(parts.size(), static_cast<std::size_t>(n));
      // The start value must be Money: accumulate adds in the type of its start value, and a plain
      // 0 would overflow an int on the largest sum.
      EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), Money{0}), sum);
      // A negative sum cannot be split into parts that are all zero or more, so only its total is
      // checked.
      if (sum >= 0) {
        for (Money part : parts) EXPECT_GE(part, 0) << sum << " in " << n;
      }
    }
  }
  // One part is the whole sum and zero parts is an empty list, so neither needs a random number. A
  // draw made here anyway would shift all later results of the same generator.
  const auto state = rng.get_state();
  EXPECT_EQ(Utils::rng_randi_sum(1, 7, rng), (std::vector<Money>{7}));
  EXPECT_TRUE(Utils::rng_randi_sum(0, 7, rng).empty());
  EXPECT_EQ(rng.get_state(), state);  // neither drew a number
}

TEST_F(UtilsTest, ShufflesAreReproducibleFromTheGeneratorsState) {
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  std::vector<int> again = list;
  // Copied before the first shuffle, so both shuffles start from the same state.
  engine::RandomNumberGenerator copy = rng;
  Utils::array_shuffle_rng(list, rng);
  Utils::array_shuffle_rng(again, copy);
  EXPECT_EQ(list, again);
  // The shuffle may only reorder: no value is lost or doubled.
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), again.begin()));
  EXPECT_NE(list, (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                    10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(UtilsTest, ClampedReadsHoldToTheTable) {
  // 21 entries where index i holds 100 + i. Index 30 is held to 20 and reads 120, index -1 is held
  // to 0 and reads 100.
  std::vector<int> table(21);
  std::iota(table.begin(), table.end(), 100);
  EXPECT_EQ(Utils::array_get_clamped(table, 30), 120);
  EXPECT_EQ(Utils::array_get_clamped(table, -1), 100);
  EXPECT_EQ(Utils::array_get_clamped(table, 7), 107);
  // An empty table has no entry to clamp to, so the read gives 0.
  EXPECT_EQ(Utils::array_get_clamped(std::vector<int>{}, 3), 0);
}

TEST_F(UtilsTest, ShuffleInSetsKeepsWholeSetsOnly) {
  struct Case {
    std::string cards;
    int set_size;
    std::map<char, int> expected;  // cards of each key left
  };
  // Each key keeps its count rounded down to a multiple of set_size. In "abcabcaab" there are four
  // a, three b and two c, so with sets of two one b is dropped: 4, 2 and 2 remain.
  const Case cases[] = {
      {"aaab", 2, {{'a', 2}}},
      {"ab", 2, {}},
      {"a", 2, {}},
      {"abab", 2, {{'a', 2}, {'b', 2}}},
      {"abcabcaab", 2, {{'a', 4}, {'b', 2}, {'c', 2}}},
      {"aaabbbc", 3, {{'a', 3}, {'b', 3}}},
      {"abcd", 1, {{'a', 1}, {'b', 1}, {'c', 1}, {'d', 1}}},
  };
  for (const Case& test : cases) {
    for (int seed = 0; seed < 20; ++seed) {
      // The set size reaches the shuffle through the shared run rather than as an argument, so it
      // has to be set before the call.
      run.set_size = test.set_size;
      rng.set_seed(seed);
      CardList cards = cards_of(test.cards);
      Utils::card_data_shuffle_in_sets(cards, rng);
      std::map<char, int> left;
      for (char letter : letters_of(cards)) ++left[letter];
      // How many cards of each key remain does not depend on the seed; the seed may only change
      // the order.
      EXPECT_EQ(left, test.expected) << test.cards;
      // Each block of set_size cards is one key.
      const std::string letters = letters_of(cards);
      // i - i % set_size is the first index of the block that holds i: with sets of three, index 5
      // is compared with index 3.
      for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i], letters[i - i % test.set_size]) << letters;
      }
    }
  }
}

TEST_F(UtilsTest, ShuffleInSetsMixesTheOrderOfSets) {
  std::map<std::string, int> orders;
  for (int seed = 0; seed < 100; ++seed) {
    rng.set_seed(seed);
    CardList cards = cards_of("aabbcc");
    Utils::card_data_shuffle_in_sets(cards, rng);
    ++orders[letters_of(cards)];
  }
  // Three sets have 3 x 2 x 1 = 6 orders. With even chances each would come up about 17 times in
  // 100 seeds.
  EXPECT_EQ(orders.size(), 6u);  // every order of the three sets comes up
}

TEST_F(UtilsTest, FindRandomSetLeavesOneWholeSetOrNothing) {
  struct Case {
    std::string cards;
    int set_size;
    std::string allowed;  // keys that may make the set; empty: no set exists
  };
  // "aabbb" with sets of three allows only b, as a has two cards. "abcabd" has no key with three
  // cards, so the list must end up empty.
  const Case cases[] = {
      {"abc", 2, ""},      {"abac", 2, "a"},  {"a", 2, ""},      {"aabb", 2, "ab"},
      {"abcd", 1, "abcd"}, {"aabbb", 3, "b"}, {"abcabd", 3, ""},
  };
  for (const Case& test : cases) {
    std::map<char, int> chosen;
    for (int seed = 0; seed < 40; ++seed) {
      run.set_size = test.set_size;
      rng.set_seed(seed);
      CardList cards = cards_of(test.cards);
      Utils::card_data_find_random_set(cards, rng);
      const std::string letters = letters_of(cards);
      if (test.allowed.empty()) {
        EXPECT_TRUE(letters.empty()) << test.cards << " gave " << letters;
        // An empty result has no first letter, so the checks below must not run for it.
        continue;
      }
      ASSERT_EQ(letters.size(), static_cast<std::size_t>(test.set_size)) << test.cards;
      EXPECT_EQ(letters, std::string(letters.size(), letters[0]));
      EXPECT_NE(test.allowed.find(letters[0]), std::string::npos);
      ++chosen[letters[0]];
    }
    // Where several sets exist, each comes up.
    if (!test.allowed.empty()) {
      // Every counted letter was found in allowed, so equal sizes mean that each allowed key was
      // chosen at least once in the 40 seeds.
      EXPECT_EQ(chosen.size(), test.allowed.size()) << test.cards;
    }
  }
}

TEST_F(UtilsTest, DerivedGeneratorsTakeOneDrawAndAreReproducible) {
  // Taken before rng_new draws, so its next number is the one the derived seed is hashed from.
  engine::RandomNumberGenerator copy = rng;
  engine::RandomNumberGenerator derived = Utils::rng_new(rng);
  EXPECT_EQ(derived.get_seed(), engine::hash32(copy.randi()));
  EXPECT_EQ(rng.get_state(), copy.get_state());  // exactly one draw
  engine::RandomNumberGenerator again;
  // The seed alone is enough to rebuild the derived generator, provided neither has drawn yet.
  again.set_seed(derived.get_seed());
  EXPECT_EQ(derived.randi(), again.randi());
}

TEST_F(UtilsTest, HatPricesFollowTheTablesAndRoundHalvesAwayFromZero) {
  struct Case {
    int level;
    Money base;
    int difficulty;
    Money low;
    Money high;
  };
  // The range is the centre minus and plus a tenth, each end rounded. Level 1 with base 15 gives
  // 13.5 and 16.5, hence 14 and 17. Level 2 has a centre of 22.5, so 20.25 and 24.75 become 20 and
  // 25.
  const Case cases[] = {
      {1, 15, 0, 14, 17},
      {1, 25, 0, 23, 28},
      {1, 35, 0, 32, 39},
      {2, 15, 0, 20, 25},
      {10, 25, 0, 563, 688},
      {25, 15, 0, 13500, 16500},
      {25, 15, 6, 13500, 16500},
      {26, 15, 0, 27000, 33000},
      {26, 15, 7, 27000, 33000},
      {4, 25, 2, 90, 110},
      {1, 0, 0, 0, 0},
      {35, 1, 0, 900000, 1100000},
      {34, 10, 3, 5400000, 6600000},
      {6, 10, 6, 126, 154},
  };
  CatData cat;
  run.run_cat = &cat;
  for (const Case& test : cases) {
    // The difficulty is read from the run, so it must be set before each price. At level 4 with
    // base 25, difficulty 2 gives a centre of 100.
    run.run_difficulty = test.difficulty;
    EXPECT_EQ(Utils::hat_price_calc(test.level, test.base), std::make_pair(test.low, test.high))
        << "level " << test.level << " base " << test.base;
  }
}

TEST_F(UtilsTest, HatPricesWithoutARunUseTheDefaultCatAtTheEasiestDifficulty) {
  run.is_loaded = false;
  // Must have no effect while no run is loaded. The centre is 3 x 25 = 75, so the ends 67.5 and
  // 82.5 round to 68 and 83.
  run.run_difficulty = 6;
  EXPECT_EQ(Utils::hat_price_calc(4, 25), std::make_pair(Money{68}, Money{83}));
}

TEST_F(UtilsTest, EndlessPricesGrowPastThirtyTwoBitsAndThenStopAtTheTop) {
  CatData cat;
  run.run_cat = &cat;
  // Level 41: 1000^2 x 100 x 15 = 1.5e9 at the centre of the range.
  EXPECT_EQ(Utils::hat_price_calc(41, 15), std::make_pair(Money{1350000000}, Money{1650000000}));
  EXPECT_EQ(Utils::hat_price_calc(45, 35), std::make_pair(Money{31500000000}, Money{38500000000}));
  Money previous = 0;
  // Prices may stay equal but never fall from one level to the next. A product that wrapped around
  // would show up here as a drop or as a low end above the high end.
  for (int level = 26; level < 400; ++level) {
    const auto [low, high] = Utils::hat_price_calc(level, 35);
    EXPECT_GE(low, previous) << level;
    EXPECT_LE(low, high);
    previous = low;
  }
  // Far up the levels both ends stop at the same maximum, so the range closes to a single value.
  EXPECT_EQ(Utils::hat_price_calc(399, 35), std::make_pair(MONEY_MAX, MONEY_MAX));
}

TEST_F(UtilsTest, RarityColours) {
  EXPECT_EQ(Utils::rarity_to_color(Rarity::COMMON), engine::Color::from_rgba8(0x6b, 0x7e, 0xb3));
  EXPECT_EQ(Utils::rarity_to_color(Rarity::UNCOMMON), engine::Color::from_rgba8(0x3e, 0xb3, 0x58));
  EXPECT_EQ(Utils::rarity_to_color(Rarity::RARE), engine::Color::from_rgba8(0xac, 0x50, 0xe6));
  EXPECT_EQ(Utils::rarity_to_color(Rarity::EXOTIC), engine::Color::from_rgba8(0xcc, 0x1f, 0x70));
  EXPECT_EQ(Utils::rarity_to_color(Rarity::TRASH), engine::Color::from_rgba8(0x46, 0x1f, 0x00));
}

TEST_F(UtilsTest, BoardAdjacencyIsOrthogonalWithinTheBoard) {
  struct Case {
    int i;
    int j;
    bool adjacent;
  };
  // Squares are numbered row by row, four to a row, from 0 to 15. So 3 and 4 are consecutive but
  // lie on different rows, 0 and 5 touch only diagonally, a square is not its own neighbour, and
  // -1 and 16 are off the board.
  const Case cases[] = {{3, 4, false},   {1, 5, true},  {5, 5, false}, {-1, 0, false},
                        {0, 1, true},    {0, 4, true},  {0, 5, false}, {15, 11, true},
                        {15, 16, false}, {12, 8, true}, {7, 8, false}, {10, 6, true}};
  for (const Case& test : cases) {
    EXPECT_EQ(Utils::board_is_adjacent(test.i, test.j), test.adjacent) << test.i << "," << test.j;
    // Swapping the two squares must not change the answer.
    EXPECT_EQ(Utils::board_is_adjacent(test.j, test.i), test.adjacent);
  }
}

TEST_F(UtilsTest, PlaceholdersTakeTheFirstMark) {
  // %s and %d are filled alike and only the first mark is used. Without a mark the text comes back
  // unchanged and the value is dropped.
  EXPECT_EQ(Utils::placeholder_fill("Win %s of 30", "12"), "Win 12 of 30");
  EXPECT_EQ(Utils::placeholder_fill("%d rounds, %s", "3"), "3 rounds, %s");
  EXPECT_EQ(Utils::placeholder_fill("none", "3"), "none");
}

}  // namespace
