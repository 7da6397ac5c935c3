// The dealing order of a round: the deck shuffled, waves of pairs above 16 cards with the odd
// cards last, each wave arranged by position.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/match/deal_order.h"

namespace {

using Placement = CardData::Placement;

// Each test on shuffled decks repeats for seeds 1 to this number, since its expectations must hold
// whatever the shuffle does.
constexpr int kSeeds = 40;

// One key per letter: "aab" is two cards "a" and one "b".
std::vector<std::string> keys_of(const std::string& letters) {
  std::vector<std::string> keys;
  // A card's index in the deck is its letter's index in the string, which is how the expected
  // orders below are read.
  for (char letter : letters) keys.emplace_back(1, letter);
  return keys;
}

// Counts the keys of the cards dealt to positions begin up to, but not including, end. An order
// holds card indices, so a position leads to a key in two steps: order[i] gives the card, and keys
// of that card gives its letter.
std::map<std::string, int> key_counts(const std::vector<std::string>& keys,
                                      const std::vector<std::size_t>& order, std::size_t begin,
                                      std::size_t end) {
  std::map<std::string, int> counts;
  for (std::size_t i = begin; i < end; ++i) ++counts[keys[order[i]]];
  return counts;
}

// Checks the pairing step without any randomness. In "abcabdx" the second a at 3 completes the
// pair 0, 3 and the second b at 4 completes 1, 4; c, d and x never find a partner and follow as 2,
// 5, 6. In "abaca" the pair 0, 2 uses up the first a, so the a at 4 waits as a new card, behind b
// and c.
TEST(DealOrderTest, PairsComeFirstAndOddCardsFollowInMeetingOrder) {
  struct Case {
    const char* what;
    std::string letters;  // the walk, in shuffled order
    std::vector<std::size_t> expected;
  };
  const Case cases[] = {
      {"pairs as they complete, then singles", "abcabdx", {0, 3, 1, 4, 2, 5, 6}},
      {"three of a key: one pair, the third card odd", "aaab", {0, 1, 2, 3}},
      {"a key waiting again is met anew", "abaca", {0, 2, 1, 3, 4}},
      {"four of a key are two pairs", "aaaa", {0, 1, 2, 3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<std::size_t> order(test.letters.size());
    // The walk visits the cards as written, so the expected numbers are plain indices into the
    // letters.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    EXPECT_EQ(pairs_then_odd_cards(order, keys_of(test.letters)), test.expected);
  }
}

// Full waves hold whole pairs, which ones depends on the shuffle; the last wave is exact.
TEST(DealOrderTest, WavesOfPairsAboveSixteenCards) {
  struct Case {
    const char* what;
    std::string letters;
    std::size_t waves;
    std::string last_wave;  // its letters, sorted
  };
  // In these decks the pairs fill the full waves exactly, so the last wave holds just the odd
  // cards, whatever the seed. The 36 cards of the last case make 16 pairs for two waves and leave
  // one each of a, c, g and h.
  const Case cases[] = {
      {"eight pairs and a single", "aabbccddeeffgghhz", 2, "z"},
      {"a key of three: one pair in the wave, the third card after it", "aaabbccddeeffgghh", 2,
       "a"},
      {"sets of three dealt as pairs, odd cards last", "aaabbbcccdddeeefffggghhh", 2, "abcdefgh"},
      {"three waves; the odd cards close the last", "aaaaabbbbcccddeeffffffghhhhhhhiiiijj", 3,
       "acgh"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::vector<std::string> keys = keys_of(test.letters);
    const std::vector<int> placements(keys.size(), Placement::NONE);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(seed);
      engine::RandomNumberGenerator rng;
      rng.set_seed(static_cast<std::uint64_t>(seed));
      const std::vector<std::size_t> order = deal_order(keys, placements, true, rng);
      ASSERT_EQ(order.size(), keys.size());
      // The right size alone would also pass if one card were dealt twice and another lost, so the
      // sorted indices must hold no neighbours that are equal.
      std::vector<std::size_t> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());

      // Rounds up to whole waves: 17 cards give 32 / 16 = 2, and 36 give 51 / 16 = 3.
      ASSERT_EQ((order.size() + 15) / 16, test.waves);
      // The bound skips a partial last wave, where odd cards are expected. With 17 cards only the
      // wave from 0 to 15 is checked.
      for (std::size_t begin = 0; begin + 16 <= order.size(); begin += 16)
        for (const auto& [key, count] : key_counts(keys, order, begin, begin + 16))
          EXPECT_EQ(count % 2, 0) << key;
      std::string last_wave;
      for (std::size_t i = (test.waves - 1) * 16; i < order.size(); ++i)
        last_wave += keys[order[i]];
      // The order inside the wave depends on the shuffle, so only the set of letters can be
      // compared.
      std::sort(last_wave.begin(), last_wave.end());
      EXPECT_EQ(last_wave, test.last_wave);
    }
  }
}

// With 16 cards or fewer there is one wave and pair mode does not apply; with dealing in sets
// off, a big deck is cut as shuffled.
TEST(DealOrderTest, PairModeOnlyAboveSixteenCardsAndWhenOn) {
  // Exactly 16 cards, the largest deck with a single wave. It repeats a, f and k, so there are
  // pairs that pair mode could have moved.
  const std::vector<std::string> small = keys_of("aabcdeffghijkkkl");
  const std::vector<std::string> big = keys_of("aabbccddeeffgghhz");
  std::set<std::size_t> single_positions;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    engine::RandomNumberGenerator with_sets;
    with_sets.set_seed(static_cast<std::uint64_t>(seed));
    // The copy must be taken before the first draw: both generators then give the same numbers,
    // and only the flag could make the two deals differ.
    engine::RandomNumberGenerator without_sets = with_sets;
    EXPECT_EQ(deal_order(small, std::vector<int>(small.size(), 0), true, with_sets),
              deal_order(small, std::vector<int>(small.size(), 0), false, without_sets));

    const auto order = deal_order(big, std::vector<int>(big.size(), 0), false, without_sets);
    single_positions.insert(static_cast<std::size_t>(
        std::find(order.begin(), order.end(), big.size() - 1) - order.begin()));
  }
  // Held back as an odd card, the z would be at position 16 for every seed and the set would have
  // one entry.
  EXPECT_GT(single_positions.size(), 1u);  // the single is not held back to the end
}

// The eight pairs fill the first wave, so for cards 0 to 15 the index in the order is also the
// position on the board.
TEST(DealOrderTest, EachWaveIsArrangedByItsCardsFlags) {
  // 17 cards: a corner pair and a centre card among pairs; the single lands on position 0.
  const std::vector<std::string> keys = keys_of("aabbccddeeffgghhz");
  std::vector<int> placements(keys.size(), Placement::NONE);
  placements[0] = placements[1] = Placement::CORNER;
  placements[2] = Placement::CENTER;
  placements[16] = Placement::CORNER | Placement::BOTTOM;  // nowhere in a wave of one
  for (int seed = 1; seed <= kSeeds; ++seed) {
    engine::RandomNumberGenerator rng;
    rng.set_seed(static_cast<std::uint64_t>(seed));
    const auto order = deal_order(keys, placements, true, rng);
    for (std::size_t card : {0u, 1u}) {
      const auto at =
          static_cast<std::size_t>(std::find(order.begin(), order.end(), card) - order.begin());
      EXPECT_TRUE(at == 0 || at == 3 || at == 12 || at == 15) << at;
    }
    const auto centre = std::find(order.begin(), order.end(), 2u) - order.begin();
    EXPECT_TRUE(centre == 5 || centre == 6 || centre == 9 || centre == 10) << centre;
    // Flags that allow no position in the wave do not drop the card; it is still dealt.
    EXPECT_EQ(order[16], 16u);
  }
}

TEST(DealOrderTest, ShufflesTheDecksCardsWithoutReorderingTheDeck) {
  CardList deck;
  for (char letter : std::string("aabbccddeeffgghhz")) {
    deck.push_back(std::make_shared<CardData>());
    deck.back()->key = std::string(1, letter);
  }
  deck[4]->placement = Placement::CENTER;
  // Copies the list but not the cards, so the comparison below checks that the same card objects
  // stand in the same order.
  const CardList before = deck;
  engine::RandomNumberGenerator rng;
  rng.set_seed(11);
  const CardList dealt = deck_shuffle(deck, true, rng);
  EXPECT_EQ(deck, before);
  // This must come before the permutation check, which reads as many cards from the deck as were
  // dealt.
  ASSERT_EQ(dealt.size(), deck.size());
  EXPECT_TRUE(std::is_permutation(dealt.begin(), dealt.end(), deck.begin()));
  EXPECT_EQ(dealt[16]->key, "z");
  // Finds the card by pointer, since the other c has the same key but no flag.
  const auto centre = std::find(dealt.begin(), dealt.end(), deck[4]) - dealt.begin();
  EXPECT_TRUE(centre == 5 || centre == 6 || centre == 9 || centre == 10) << centre;
}

}  // namespace
