// The cat selection's rules without a screen: which cats are locked and which difficulties
// they offer, paging between the cats, the texts under the difficulty dots and where the dots
// stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/content/cat_data.h"
#include "screens/cat_select/cat_difficulty.h"
#include "screens/cat_select/cat_paging.h"
#include "screens/cat_select/difficulty_dots_layout.h"
#include "screens/cat_select/difficulty_texts.h"

namespace {

// Drives the selection's rules as plain values: a cat and the profile's unlocks make a
// CatDifficulty, and the texts and the dot layout are then worked out from it. This helper fills
// in only the key and the maximum, the two fields of the cat that these tests vary. Paging between
// cats is separate and needs nothing but the list of keys.
CatDifficulty difficulty_of(const std::string& key, int difficulty_max,
                            const OrderedMap<int>& unlocks) {
  CatData cat;
  cat.key = key;
  cat.difficulty_max = difficulty_max;
  return CatDifficulty::of(cat, unlocks);
}

TEST(CatDifficultyTest, LockAndOfferedDifficultiesComeFromTheProfileHeldToTheCatsMaximum) {
  struct Case {
    OrderedMap<int> unlocks;
    int difficulty_max;
    bool locked;
    int max_unlocked;
  };
  // A cat is locked when its key is absent from the unlocks; a stored 0 or even -2 still counts as
  // unlocked. The stored number is held between 0 and the cat's maximum, so 9 of 6 gives 6, -2
  // gives 0 and 5 of 2 gives 2.
  const std::vector<Case> cases{
      {{{"orange", 0}}, 6, false, 0},
      {{{"orange", 9}}, 6, false, 6},  // won beyond what the cat offers
      {{{"orange", 3}}, 6, false, 3},
      {{{"orange", -2}}, 6, false, 0},  // a damaged profile
      {{{"grumpy", 4}}, 6, true, 0},    // another cat's unlock
      {{{"orange", 5}}, 2, false, 2},
  };
  for (const Case& c : cases) {
    const CatDifficulty d = difficulty_of("orange", c.difficulty_max, c.unlocks);
    EXPECT_EQ(d.locked, c.locked);
    EXPECT_EQ(d.difficulty_max_unlocked, c.max_unlocked);
    EXPECT_EQ(d.difficulty_selected, c.max_unlocked) << "the choice starts at the hardest";
  }
}

TEST(CatDifficultyTest, UpAndDownStayBetweenZeroAndTheHighestUnlocked) {
  CatDifficulty d = difficulty_of("orange", 6, {{"orange", 2}});
  EXPECT_TRUE(d.next_disabled());
  // The choice already stands at the highest unlocked difficulty, 2, so this call changes nothing,
  // even though the cat's own maximum is 6.
  d.up();
  EXPECT_EQ(d.difficulty_selected, 2);
  d.down();
  d.down();
  EXPECT_EQ(d.difficulty_selected, 0);
  EXPECT_TRUE(d.prev_disabled());
  EXPECT_FALSE(d.next_disabled());
  // Going down from 0 leaves the choice at 0, which the next step up to 1 confirms.
  d.down();
  EXPECT_EQ(d.difficulty_selected, 0);
  d.up();
  EXPECT_EQ(d.difficulty_selected, 1);
  EXPECT_FALSE(d.prev_disabled());
  EXPECT_FALSE(d.next_disabled());
}

TEST(CatPagingTest, PagesStopAtTheFirstAndTheLastCat) {
  CatPaging paging{{"orange", "grumpy", "wizard"}};
  EXPECT_TRUE(paging.prev_disabled());
  EXPECT_FALSE(paging.next_disabled());
  // The return value tells whether the page changed; at either end it is false and the index stays
  // where it was.
  EXPECT_FALSE(paging.prev());
  EXPECT_TRUE(paging.next());
  EXPECT_TRUE(paging.next());
  EXPECT_EQ(paging.cat_key(), "wizard");
  EXPECT_TRUE(paging.next_disabled());
  EXPECT_FALSE(paging.next());
  EXPECT_EQ(paging.cat_i, 2);
  EXPECT_TRUE(paging.prev());
  EXPECT_EQ(paging.cat_key(), "grumpy");

  CatPaging one{{"orange"}};
  EXPECT_TRUE(one.prev_disabled());
  EXPECT_TRUE(one.next_disabled());
  // With no cats there is no entry to read, so the key is empty.
  EXPECT_EQ(CatPaging{}.cat_key(), "");
}

// Wraps each key in equals signs, so an expected text shows which parts went through translation.
// Only DIFFICULTY_UNLOCK has a placeholder, as the hint inserts the cat's name there.
std::string tr(const std::string& key) {
  if (key == "DIFFICULTY_UNLOCK") return "Win with %s first";
  return "=" + key + "=";
}

TEST(DifficultyTextsTest, NormalHintSignedNumberAndThePreviousLine) {
  struct Case {
    std::string cat;
    OrderedMap<int> unlocks;
    int selected;
    std::string text;
    std::string details;
  };
  const std::string previous =
      "\n[color=#c1c5c7][font_size=22]=DIFFICULTY_PREVIOUS=[/font_size][/color]";
  // The hint needs a cat other than the first that is unlocked with 0 as its highest difficulty.
  // The line about previous difficulties starts at 2, since at 1 there is no numbered one before
  // it.
  const std::vector<Case> cases{
      {"orange", {{"orange", 0}}, 0, "=DIFFICULTY_NORMAL=", ""},  // the first cat gives no hint
      {"grumpy",
       {{"grumpy", 0}},
       0,
       "=DIFFICULTY_NORMAL=",
       "Win with [color=#bbb7ff]=cat_grumpy=[/color] first"},
      {"grumpy", {{"orange", 0}}, 0, "=DIFFICULTY_NORMAL=", ""},  // locked: no hint
      {"grumpy", {{"grumpy", 3}}, 0, "=DIFFICULTY_NORMAL=", ""},  // harder ones unlocked
      {"grumpy", {{"grumpy", 3}}, 1, "+1", "=DIFFICULTY_1="},
      {"orange", {{"orange", 6}}, 2, "+2", "=DIFFICULTY_2=" + previous},
      {"orange", {{"orange", 6}}, 6, "+6", "=DIFFICULTY_6=" + previous},
  };
  for (const Case& c : cases) {
    CatDifficulty d = difficulty_of(c.cat, 6, c.unlocks);
    // Set by hand because a new CatDifficulty starts at its highest unlocked value: grumpy with 3
    // unlocked would otherwise be tested at 3 instead of 0 or 1.
    d.difficulty_selected = c.selected;
    const DifficultyTexts texts = difficulty_texts(c.cat, d, tr);
    EXPECT_EQ(texts.text, c.text) << c.cat << " " << c.selected;
    EXPECT_EQ(texts.details, c.details) << c.cat << " " << c.selected;
  }
}

TEST(DifficultyDotsLayoutTest, DotsSpreadBetweenTheMarginsAndShowTheChoiceAndTheLocks) {
  CatDifficulty d = difficulty_of("orange", 6, {{"orange", 3}});
  d.difficulty_selected = 1;
  const std::vector<DifficultyDot> dots = difficulty_dots_layout(d, {720.0f, 64.0f});
  ASSERT_EQ(dots.size(), 7u);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    // Margins of 60 on both sides leave 600 of the 720 pixels, and seven dots have six gaps, hence
    // 100 between centres.
    EXPECT_FLOAT_EQ(dots[i].centre.x, 60.0f + 100.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(dots[i].centre.y, 32.0f);
    EXPECT_EQ(dots[i].selected, i == 1);
    // Difficulty 0 has a dot too, so an unlock of 3 lights four dots, 0 to 3, and the other three
    // are dimmed and smaller.
    const bool unlocked = i <= 3;
    EXPECT_FLOAT_EQ(dots[i].opacity, unlocked ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(dots[i].scale, unlocked ? 0.5f : 0.3f);
  }

  // One difficulty only: a single dot at the left margin, no division by zero.
  const std::vector<DifficultyDot> single =
      difficulty_dots_layout(difficulty_of("orange", 0, {{"orange", 0}}), {720.0f, 64.0f});
  // The maximum is also the number of gaps, so with 0 the spacing cannot be worked out by division
  // and the dot takes the margin's position.
  ASSERT_EQ(single.size(), 1u);
  EXPECT_FLOAT_EQ(single[0].centre.x, 60.0f);
  EXPECT_TRUE(single[0].selected);
}

}  // namespace
