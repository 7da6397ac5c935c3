// Arranging a wave on the board: flagged cards where they may go, the most constrained first,
// the others in the free positions, last unplaced first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/content/utils.h"
#include "rules/match/wave_arrange.h"

namespace {

using Placement = CardData::Placement;

constexpr int kSeeds = 60;

// The position of every card of the wave (the inverse of the arrangement).
std::vector<std::size_t> card_positions(const std::vector<std::size_t>& arranged) {
  std::vector<std::size_t> positions(arranged.size());
  for (std::size_t position = 0; position < arranged.size(); ++position)
    positions[arranged[position]] = position;
  return positions;
}

// Every card of the wave on exactly one position.
bool is_arrangement(std::vector<std::size_t> arranged) {
  std::sort(arranged.begin(), arranged.end());
  for (std::size_t i = 0; i < arranged.size(); ++i)
    if (arranged[i] != i) return false;
  return true;
}

// The wave's indices in the order the board generator shuffles them.
std::vector<std::size_t> shuffled_order(std::size_t size, engine::RandomNumberGenerator rng) {
  std::vector<std::size_t> shuffled(size);
  std::iota(shuffled.begin(), shuffled.end(), std::size_t{0});
  Utils::array_shuffle_rng(shuffled, rng);
  return shuffled;
}

bool is_corner(std::size_t position) {
  return position == 0 || position == 3 || position == 12 || position == 15;
}

// A wave of `size` cards without flags but for the given ones.
std::vector<int> wave_of(std::size_t size, std::vector<int> flagged) {
  flagged.resize(size, Placement::NONE);
  return flagged;
}

struct ArrangeCase {
  const char* what;
  std::vector<int> placements;
  // Checked on the card positions of every seed's arrangement.
  std::function<void(const std::vector<std::size_t>&)> check;
};

TEST(WaveArrangeTest, FlaggedCardsLandWhereTheyMay) {
  const std::vector<ArrangeCase> cases = {
      {"a corner card in a wave of 2 takes position 0", wave_of(2, {Placement::CORNER}),
       [](const auto& at) { EXPECT_EQ(at[0], 0u); }},
      {"corner and top in a full wave, ahead of eight top cards",
       wave_of(16,
               {Placement::CORNER | Placement::TOP, Placement::TOP, Placement::TOP, Placement::TOP,
                Placement::TOP, Placement::TOP, Placement::TOP, Placement::TOP, Placement::TOP}),
       [](const auto& at) {
         EXPECT_TRUE(at[0] == 0 || at[0] == 3) << at[0];
         // Seven top cards fill the other top positions; the last finds none and, last
         // unplaced, takes the first free position.
         int top_cards_in_top_rows = 0;
         for (std::size_t card = 1; card <= 8; ++card) {
           if (at[card] < 8)
             ++top_cards_in_top_rows;
           else
             EXPECT_EQ(at[card], 8u);
         }
         EXPECT_EQ(top_cards_in_top_rows, 7);
       }},
      {"five corner cards: four corners, the fifth on the first free position",
       wave_of(16, {Placement::CORNER, Placement::CORNER, Placement::CORNER, Placement::CORNER,
                    Placement::CORNER}),
       [](const auto& at) {
         int on_corners = 0;
         for (std::size_t card = 0; card < 5; ++card) {
           if (is_corner(at[card]))
             ++on_corners;
           else
             EXPECT_EQ(at[card], 1u);
         }
         EXPECT_EQ(on_corners, 4);
       }},
      {"a single-position card and a centre card in a partial wave",
       wave_of(11, {Placement::CORNER | Placement::RIGHT | Placement::TOP, Placement::CENTER}),
       [](const auto& at) {
         EXPECT_EQ(at[0], 3u);
         EXPECT_TRUE(at[1] == 5 || at[1] == 6 || at[1] == 9 || at[1] == 10) << at[1];
       }},
  };
  for (const ArrangeCase& test : cases) {
    SCOPED_TRACE(test.what);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(seed);
      engine::RandomNumberGenerator rng;
      rng.set_seed(static_cast<std::uint64_t>(seed));
      const std::vector<std::size_t> arranged = wave_positions(test.placements, rng);
      ASSERT_EQ(arranged.size(), test.placements.size());
      ASSERT_TRUE(is_arrangement(arranged));
      test.check(card_positions(arranged));
    }
  }
}

// A card whose flags leave it nowhere is placed like a card without flags: any free position.
TEST(WaveArrangeTest, AnEmptyMaskPlacesTheCardLikeOneWithoutFlags) {
  std::set<std::size_t> seen;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    engine::RandomNumberGenerator rng;
    rng.set_seed(static_cast<std::uint64_t>(seed));
    seen.insert(card_positions(wave_positions(wave_of(2, {Placement::CENTER}), rng))[0]);
  }
  EXPECT_EQ(seen, (std::set<std::size_t>{0, 1}));
}

// Without flags the wave is shuffled by the board generator and dealt back from the end of
// the shuffled list: the last card shuffled takes position 0.
TEST(WaveArrangeTest, CardsWithoutFlagsFillPositionsLastInFirstPlaced) {
  for (std::size_t size : {1u, 7u, 16u}) {
    engine::RandomNumberGenerator rng;
    rng.set_seed(7);
    const std::vector<std::size_t> shuffled = shuffled_order(size, rng);
    engine::RandomNumberGenerator after_shuffle = rng;
    std::vector<std::size_t> same_draws(size);
    Utils::array_shuffle_rng(same_draws, after_shuffle);

    std::vector<std::size_t> arranged = wave_positions(wave_of(size, {}), rng);
    std::reverse(arranged.begin(), arranged.end());
    EXPECT_EQ(arranged, shuffled);
    EXPECT_EQ(rng.get_state(), after_shuffle.get_state());  // only the shuffle drew
  }
}

// Sixteen cards that may all go only to position 15 tie: the first in shuffled order takes
// it; the others, unplaced in shuffled order, fill positions 0 to 14 from the last one back.
TEST(WaveArrangeTest, TiedCardsAreTakenInShuffledOrder) {
  const std::vector<int> placements(16, Placement::CORNER | Placement::RIGHT | Placement::BOTTOM);
  for (int seed = 1; seed <= 5; ++seed) {
    engine::RandomNumberGenerator rng;
    rng.set_seed(static_cast<std::uint64_t>(seed));
    const std::vector<std::size_t> shuffled = shuffled_order(16, rng);
    std::vector<std::size_t> expected(shuffled.rbegin(), shuffled.rend() - 1);
    expected.push_back(shuffled[0]);
    EXPECT_EQ(wave_positions(placements, rng), expected);
  }
}

TEST(WaveArrangeTest, ArrangesTheWavesCardsByPosition) {
  CardList wave;
  for (int placement : {Placement::NONE, Placement::CENTER, Placement::NONE, Placement::NONE,
                        Placement::NONE, Placement::CORNER}) {
    wave.push_back(std::make_shared<CardData>());
    wave.back()->placement = placement;
  }
  engine::RandomNumberGenerator rng;
  rng.set_seed(3);
  const CardList arranged = board_shuffle_with_placements(wave, rng);
  ASSERT_EQ(arranged.size(), wave.size());
  EXPECT_TRUE(std::is_permutation(arranged.begin(), arranged.end(), wave.begin()));
  EXPECT_EQ(arranged[5], wave[1]);  // the only centre position of a wave of 6
  EXPECT_TRUE(arranged[0] == wave[5] || arranged[3] == wave[5]);
}

}  // namespace
