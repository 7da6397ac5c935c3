// Cats: default run parameters and tables, the experience thresholds of the multiplier, the
// cat-snack bands, and the three cats with their decks, looks and unlock rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/utils.h"
#include "rules/content/xp_thresholds.h"
#include "rules/text/rich_text_sources.h"
#include "support/content_fixture.h"

namespace {

using CatDataTest = ContentTest;

// Checks cats in two ways: a plainly constructed one shows the default parameters and tables, and
// the registered ones, looked up by key, show what they set for themselves. The level, experience
// and snack tables are tested at their edges, where an index is clamped, growth takes over from
// the listed limits or a product would overflow. The unlock tests also install texts and a picture
// lookup in global services, which their fixture resets, and then change the profile before asking
// a cat. The lookup is used directly, so the key must be registered.
const CatData& cat(const std::string& key) {
  return *game_data().cat_defs.get(key);
}

// Reduces a deck to its keys and keeps order and repeats, so that one comparison checks all three.
std::vector<std::string> keys_of(const CardList& cards) {
  std::vector<std::string> keys;
  for (const auto& card : cards) keys.push_back(card->key);
  return keys;
}

TEST_F(CatDataTest, ACatThatSetsOnlyItsKeyPlaysTheDefaultRun) {
  CatData plain;
  EXPECT_EQ(plain.turns, 8);
  EXPECT_EQ(plain.flips_per_turn, 2);
  EXPECT_EQ(plain.cards_per_match, 2);
  EXPECT_EQ(plain.levels, 15);
  EXPECT_EQ(plain.difficulty_max, 6);
  EXPECT_TRUE(plain.hats_unique);
  // One price per rarity, in the order of the Rarity values, which serve as the index.
  EXPECT_EQ(plain.hat_price_base, (std::array<Money, RARITY_COUNT>{15, 25, 35, 30, 0}));
  EXPECT_EQ(plain.paint_price_base[static_cast<int>(Rarity::RARE)],
            std::make_pair(Money{90}, Money{120}));
}

TEST_F(CatDataTest, TablesByLevelHoldTheirLastEntryFromLevelTwenty) {
  CatData plain;
  for (const auto* table :
       {&plain.hat_roll_uncommon, &plain.shop_roll_rare, &plain.shop_roll_uncommon}) {
    EXPECT_EQ(table->size(), 21u);
  }
  // Index 33 lies past the end and gives entry 20, the last of 21. The next two lines ask just
  // past the end and exactly at it.
  EXPECT_EQ(Utils::array_get_clamped(plain.hat_roll_uncommon, 33), 60);
  EXPECT_EQ(Utils::array_get_clamped(plain.shop_roll_rare, 21), 80);
  EXPECT_EQ(Utils::array_get_clamped(plain.shop_roll_uncommon, 20), 55);
  EXPECT_EQ(plain.hat_roll_uncommon[2], 96);
  EXPECT_EQ(plain.shop_roll_uncommon[1], 99);
}

TEST_F(CatDataTest, PriceGrowthTablesByDifficulty) {
  CatData plain;
  struct Case {
    int difficulty;
    int level;
    double growth;
  };
  // Level 25 is the last entry of a table. Difficulty 9 lies above the default maximum of 6 and
  // still has growth of its own.
  const Case cases[] = {{0, 25, 1000.0}, {1, 2, 1.5},  {2, 2, 2.0},    {5, 4, 4.0},
                        {6, 4, 5.0},     {9, 6, 14.0}, {0, 16, 100.0}, {3, 24, 850.0}};
  for (const Case& test : cases) {
    const auto& table = plain.hat_price_level_growth_for(test.difficulty);
    // Must stop the test on a mismatch, because the next line indexes the table without a check.
    ASSERT_EQ(table.size(), 26u);
    EXPECT_EQ(table[static_cast<std::size_t>(test.level)], test.growth)
        << "difficulty " << test.difficulty << " level " << test.level;
  }
}

TEST_F(CatDataTest, ExperienceThresholdsSkipAStepAtTheLastLimitAndGrowByHalves) {
  CatData plain;
  // multiplier, first xp for it with the easy list, with the harder list (0: never)
  struct Row {
    int multiplier;
    Money easy;
    Money harder;
  };
  // There is no row for 12, since the multiplier jumps from 11 to 13 at the last listed limit.
  // From there each threshold is one and a half times the one before: 8000, 12000, 18000, 27000,
  // 40500 in the easy list.
  const Row rows[] = {
      {1, 0, 0},          {2, 100, 100},      {3, 250, 250},      {4, 500, 550},
      {5, 800, 1000},     {6, 1200, 1600},    {7, 1600, 2400},    {8, 2200, 3400},
      {9, 3000, 4800},    {10, 4000, 6400},   {11, 5600, 8800},   {13, 8000, 12000},
      {14, 12000, 18000}, {15, 18000, 27000}, {16, 27000, 40500}, {17, 40500, 60750}};
  for (const Row& row : rows) {
    for (const auto& [difficulty, xp] : {std::pair{0, row.easy}, std::pair{3, row.harder}}) {
      const auto& limits = plain.xp_limits_for(difficulty);
      EXPECT_EQ(xp_step(xp, limits).multiplier, row.multiplier) << xp;
      // One point less stays a step below (11 straight below 13).
      if (xp > 0) {
        // For example, 99 points still give 1 and 7999 give 11. The first row is left out because
        // no step lies below 0 points.
        EXPECT_EQ(xp_step(xp - 1, limits).multiplier,
                  row.multiplier == 13 ? 11 : row.multiplier - 1)
            << xp;
      }
    }
  }
  // A threshold belongs to the step it opens: 8000 is already the start, and the next one is half
  // as much again.
  const XpStep at_last = xp_step(8000, plain.xp_limits);
  EXPECT_EQ(at_last.start, 8000);
  EXPECT_EQ(at_last.next, 12000);
  const XpStep none = xp_step(40, plain.xp_limits);
  EXPECT_EQ(none.start, 0);
  EXPECT_EQ(none.next, 100);
  // Compares addresses, so difficulty 2 must return the easy list itself and not an equal copy.
  EXPECT_EQ(&plain.xp_limits_for(2), &plain.xp_limits);
  // Endless experience ends at the top of the range instead of looping.
  EXPECT_GT(xp_step(MONEY_MAX, plain.xp_limits).multiplier, 90);
}

TEST_F(CatDataTest, CatSnackBandsGoOnSixfoldPastThirtyTwoBits) {
  CatData plain;
  // The bound at index 9 is 90000, and each one after it is six times the one before, so index 11
  // holds 90000 * 6 * 6 = 3240000.
  const auto bands = plain.cat_snack_bands();
  ASSERT_EQ(bands.size(), 20u);
  EXPECT_EQ(bands[9], 90000);
  EXPECT_EQ(bands[10], 540000);
  EXPECT_EQ(bands[11], 3240000);
  // Above 2147483647, the largest signed 32-bit value, so the multiplication has to be done in
  // Money.
  EXPECT_EQ(bands[15], Money{4199040000});  // the 16th bound: beyond 32 bits
  EXPECT_EQ(bands[19], Money{5441955840000});
  // Six times this value no longer fits, so the bounds must stop at the maximum instead of
  // wrapping round. The bounds are worked out at each call, which is why the changed table takes
  // effect.
  plain.cat_snack_conversion.back() = MONEY_MAX / 2;
  EXPECT_EQ(plain.cat_snack_bands().back(), MONEY_MAX);
}

TEST_F(CatDataTest, TheThreeCatsRunParametersAndLooks) {
  EXPECT_EQ(cat("orange").order, 0);
  EXPECT_EQ(cat("grumpy").order, 1);
  EXPECT_EQ(cat("wizard").order, 3);
  EXPECT_EQ(cat("orange").turns, 8);
  EXPECT_EQ(cat("grumpy").turns, 7);
  EXPECT_EQ(cat("wizard").turns, 5);
  for (const char* key : {"orange", "grumpy", "wizard"}) {
    EXPECT_EQ(cat(key).flips_per_turn, 2);
    EXPECT_EQ(cat(key).cards_per_match, 2);
    EXPECT_EQ(cat(key).levels, 15);
    EXPECT_EQ(cat(key).cat_eye_move, 20.0f);
    EXPECT_EQ(cat(key).cat_texture_pupil, "cats/images/pupil.png");
  }
  EXPECT_EQ(cat("orange").cat_tail_position, engine::Vec2(-180, 50));
  EXPECT_EQ(cat("grumpy").cat_tail_position, engine::Vec2(-120, 100));
  EXPECT_EQ(cat("orange").cat_right_eye_point, engine::Vec2(80, -320));
  EXPECT_EQ(cat("grumpy").cat_animation_face_center, engine::Vec2(0.5f, 0.3f));
  EXPECT_EQ(cat("wizard").cat_position_top, engine::Vec2(0, -320));
  EXPECT_EQ(cat("orange").cat_height, 540.0f);
  EXPECT_EQ(cat("wizard").cat_height, 600.0f);
  EXPECT_EQ(cat("wizard").cat_texture_accessory, "cats/images/wizard/wizard_glasses.png");
  EXPECT_EQ(cat("wizard").cat_accessory_point, engine::Vec2(5, -210));
  EXPECT_TRUE(cat("orange").cat_texture_accessory.empty());
  EXPECT_EQ(cat("orange").cat_texture_mouth_3, "cats/images/orange/orange_mouth_3.png");
  // The third mouth of this cat reuses the picture numbered 2, unlike the orange cat's.
  EXPECT_EQ(cat("grumpy").cat_texture_mouth_3, "cats/images/grumpy/grumpy_mouth_2.png");
}

// The starting decks name cards and hats that are not all in the game yet: a key that is not
// registered gives nothing. The lists below say which are still missing; shrink them as the
// definitions arrive.
TEST_F(CatDataTest, StartingDecksAndHatsHoldTheRegisteredKeysInDeckOrder) {
  // Four pairs for each cat, in line with the two cards that make a match.
  const std::map<std::string, std::vector<std::string>> decks = {
      {"orange", {"c001", "c001", "c002", "c002", "c057", "c057", "c016", "c016"}},
      {"grumpy", {"c091", "c091", "c128", "c128", "c129", "c129", "c027", "c027"}},
      {"wizard", {"c124", "c124", "c017", "c017", "c130", "c130", "c073", "c073"}},
  };
  const std::map<std::string, std::string> hats = {
      {"orange", "h007"}, {"grumpy", "h089"}, {"wizard", "h034"}};
  // Empty means that every key above has to be registered; a key that is not fails the last check.
  const std::set<std::string> still_missing = {};

  std::set<std::string> missing;
  for (const auto& [cat_key, deck] : decks) {
    std::vector<std::string> expected;
    for (const auto& card_key : deck) {
      // Leaves out the same keys that the cat's own deck leaves out, without changing the order of
      // the rest.
      if (game_data().card_defs.has(card_key)) {
        expected.push_back(card_key);
      } else {
        missing.insert(card_key);
      }
    }
    EXPECT_EQ(keys_of(cat(cat_key).deck), expected) << cat_key;
    const std::string& hat_key = hats.at(cat_key);
    if (game_data().hat_defs.has(hat_key)) {
      ASSERT_TRUE(cat(cat_key).hat);
      EXPECT_EQ(cat(cat_key).hat->key, hat_key);
    } else {
      EXPECT_EQ(cat(cat_key).hat, nullptr);
      missing.insert(hat_key);
    }
  }
  // The checks in the loop accept absent keys, so this comparison is what reports them.
  EXPECT_EQ(missing, still_missing);
}

// Gives the unlock tests short texts and a picture lookup of their own, so the expected strings
// depend neither on the shipped translations nor on files on disk.
class CatUnlockTest : public ContentTest {
 protected:
  CatUnlockTest() {
    auto english = std::make_shared<engine::Translation>("en");
    // The placeholder takes only the rounds won so far; the goal of 30 is written in the text
    // itself.
    english->add_message("cat_grumpy_locked", "<p>Rounds won</p>: %s / 30");
    english->add_message("cat_wizard_locked", "Discovered: %s");
    engine::translation_server().add_translation(english);
    // The markup knows the wizard's deck (the catalogue may not hold all of it yet) and finds
    // the cards' pictures.
    for (const char* key : {"c017", "c073", "c124", "c130"}) {
      if (!game_data().card_defs.has(key)) card_def_add(key, 1);
    }
    // Every path under the card fronts counts as an existing picture, without a look at the disk.
    rich_text_sources::image_exists_set(
        [](const std::string& path) { return path.starts_with("cards/front/"); });
  }
  ~CatUnlockTest() override {
    // Both services are global and outlive the fixture, so whatever stayed here would reach the
    // tests that run later.
    engine::translation_server().clear();
    rich_text_sources::image_exists_set({});
  }
};

TEST_F(CatUnlockTest, GrumpyUnlocksAtThirtyRoundsWon) {
  // A cat without an unlock rule answers false and has an empty text.
  EXPECT_FALSE(cat("orange").unlock_check());
  EXPECT_EQ(cat("orange").unlock_str(), "");
  profile.rounds_won = 29;
  EXPECT_FALSE(cat("grumpy").unlock_check());
  EXPECT_EQ(cat("grumpy").unlock_str(), "[lift][color=#68ad2b]Rounds won[/color][/lift]: 29 / 30");
  profile.rounds_won = 30;
  EXPECT_TRUE(cat("grumpy").unlock_check());
}

TEST_F(CatUnlockTest, WizardUnlocksOnceItsWholeDeckIsDiscovered) {
  EXPECT_EQ(cat("wizard").unlock_str(), "Discovered: -");
  // The deck has c124 before c073, and holds each twice. The text must follow the deck, not the
  // order of the keys here, and show each picture once.
  profile.discovery = {"c073", "c124"};
  // Each discovered card once, in deck order, as its picture.
  EXPECT_EQ(cat("wizard").unlock_str(),
            "Discovered: [img height=1em]cards/front/c124.png[/img]"
            "[img height=1em]cards/front/c073.png[/img]");
  EXPECT_FALSE(cat("wizard").unlock_check());
  // Three of the four different cards: c073 is absent until the insert below completes the deck.
  profile.discovery = {"c124", "c017", "c130"};
  EXPECT_FALSE(cat("wizard").unlock_check());
  profile.discovery.insert("c073");
  EXPECT_TRUE(cat("wizard").unlock_check());
}

}  // namespace
