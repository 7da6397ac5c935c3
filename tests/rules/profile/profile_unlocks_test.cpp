// Unlocks: the checks of a new run, condition unlocks polled at unlock events, card types,
// and the notifications they leave, in the order they happened.
#include <string>
#include <vector>

#include "profile_game.h"
#include "test_definitions.h"

namespace {

using engine::Json;

// Covers how locked cards and hats become available and what an unlock leaves behind. start_with
// writes the profile file, starts the game, swaps in small test definitions and loads the profile
// again, in that order, because the lists of waiting definitions are derived at load. Tests then
// call the unlock methods and compare the availability checks, the waiting lists and the
// notifications. The definitions record in `asked` the keys whose condition was asked, in order.
class ProfileUnlocks : public ProfileGame {
 protected:
  // A started game whose registry holds only the given definitions, loaded from `file`.
  void start_with(const std::vector<DefinitionSetup>& cards,
                  const std::vector<DefinitionSetup>& hats, const std::string& file = "{}") {
    // Must come before start(), which reads the file. No frame runs inside this method, so the
    // save queued by the start has not replaced the text when the profile is loaded again.
    profile_file_write(file);
    start();
    definitions_set(cards, hats, &asked);
    profile().profile_load();  // derives the lists over these definitions
  }
  // Cards come before hats, each group in the order of the profile's own list, so a comparison
  // also checks the order.
  std::vector<std::string> locked_keys() {
    std::vector<std::string> keys;
    for (const CardData* card : profile().cards_locked()) keys.push_back(card->key);
    for (const HatData* hat : profile().hats_locked()) keys.push_back(hat->key);
    return keys;
  }

  std::vector<std::string> asked;
};

// Kept as plain ints so that a definition can carry both rules, as CONDITION | TYPE.
constexpr int CONDITION = Unlock::CONDITION;
constexpr int TYPE = Unlock::TYPE;

TEST_F(ProfileUnlocks, TheChecksFollowEachRuleAndAnUnknownKeyIsLocked) {
  // One unlocked type out of several is enough: "c002" opens through t_fruit though t_tool is
  // locked. With both rules set, both must hold: "c004" has its condition met but lacks t_tool,
  // while "c005" has both.
  start_with({{"c001", Unlock::UNLOCKED},
              {"c002", TYPE, {"t_tool", "t_fruit"}},
              {"c003", TYPE, {"t_tool"}},
              {"c004", CONDITION | TYPE, {"t_tool"}},
              {"c005", CONDITION | TYPE, {"t_fruit"}},
              {"c006", CONDITION},
              {"c007", Unlock::DISCOVERY}},
             {{"h001", CONDITION}, {"h002", TYPE, {"t_sky"}}},
             R"({"condition_unlocks": {"c004": true, "c005": true, "c006": false,
                                      "h001": true}})");
  struct Case {
    const char* key;
    bool available;
  };
  for (const Case& test :
       {Case{"c001", true}, Case{"c002", true}, Case{"c003", false}, Case{"c004", false},
        Case{"c005", true}, Case{"c006", false}, Case{"c007", true}, Case{"c999", false}}) {
    EXPECT_EQ(profile().card_unlock_check(test.key), test.available) << test.key;
  }
  EXPECT_TRUE(profile().hat_unlock_check("h001"));
  EXPECT_FALSE(profile().hat_unlock_check("h002"));
  // A card's key is unknown among the hats, so it reads as locked there.
  EXPECT_FALSE(profile().hat_unlock_check("c001"));
  // The checks follow a new type at once, with no reload; "c004" opens now because its condition
  // was already met in the file.
  profile().type_unlock("t_tool");
  profile().type_unlock("t_sky");
  EXPECT_TRUE(profile().card_unlock_check("c003"));
  EXPECT_TRUE(profile().card_unlock_check("c004"));
  EXPECT_TRUE(profile().hat_unlock_check("h002"));
}

TEST_F(ProfileUnlocks, OnlyConditionDefinitionsNotYetMetWaitAndAFalseOneWaitsAgain) {
  start_with({{"c001", CONDITION},
              {"c002", TYPE},
              {"c003", CONDITION | TYPE},
              {"c004", CONDITION},
              {"c005", Unlock::UNLOCKED}},
             {{"h001", Unlock::UNLOCKED}, {"h002", CONDITION}, {"h003", TYPE}},
             R"({"condition_unlocks": {"c001": true, "c004": false}})");
  // "c001" is already met, and "c002" and "h003" depend on types alone, so they do not wait.
  // "c003" waits for its condition whatever its type says, and the stored false of "c004" counts
  // as not met.
  EXPECT_EQ(locked_keys(), (std::vector<std::string>{"c003", "c004", "h002"}));
}

TEST_F(ProfileUnlocks, AnEventAsksTheCardsLastFirstThenTheHatsAndUnlocksEachOnce) {
  start_with({{"c001", CONDITION, {}, UnlockEvent::MATCH},
              {"c002", CONDITION, {}, UnlockEvent::ROUND_END},
              {"c003", CONDITION, {}, UnlockEvent::MATCH}},
             {{"h001", CONDITION, {}, UnlockEvent::MATCH},
              {"h002", Unlock::TYPE, {}, UnlockEvent::MATCH},
              {"h003", CONDITION, {}, UnlockEvent::SHOP_REROLL}});
  // Writes the save queued by the start, so that saving() further down can be true only because of
  // the event.
  frame();
  profile().condition_unlock_event(UnlockEvent::MATCH);
  // Waiting definitions are asked even when they answer to another event, such as "c002" and
  // "h003"; "h002" has no condition and is not asked.
  EXPECT_EQ(asked, (std::vector<std::string>{"c003", "c002", "c001", "h003", "h001"}));
  // Unlocked in the order asked, each discovered, announced and saved.
  EXPECT_EQ(profile().notifications, (std::vector<std::string>{"c003", "c001", "h001"}));
  EXPECT_EQ(profile().condition_unlocks,
            (OrderedMap<bool>{{"c003", true}, {"c001", true}, {"h001", true}}));
  EXPECT_TRUE(profile().discovered("c003"));
  EXPECT_TRUE(profile().saving());
  EXPECT_EQ(locked_keys(), (std::vector<std::string>{"c002", "h003"}));

  // The unlocked ones are never asked again; the event that meets nothing changes nothing.
  asked.clear();
  profile().condition_unlock_event(UnlockEvent::MATCH);
  // Asking without meeting the condition leaves a definition in the list, so these two are asked
  // again at the next event.
  EXPECT_EQ(asked, (std::vector<std::string>{"c002", "h003"}));
  EXPECT_EQ(profile().notifications.size(), 3u);
  profile().condition_unlock_event(UnlockEvent::SHOP_REROLL);
  EXPECT_EQ(profile().notifications.back(), "h003");
  EXPECT_TRUE(profile().card_unlock_check("c001"));
  EXPECT_TRUE(profile().hat_unlock_check("h003"));
  quit();
  EXPECT_EQ(profile_file()["condition_unlocks"],
            Json::parse(R"({"c003": true, "c001": true, "h001": true, "h003": true})"));
}

TEST_F(ProfileUnlocks, AfterAResetEveryConditionDefinitionWaitsAgain) {
  start_with({{"c001", CONDITION, {}, UnlockEvent::CAT_PET}},
             {{"h001", CONDITION, {}, UnlockEvent::CAT_PET}});
  profile().condition_unlock_event(UnlockEvent::CAT_PET);
  EXPECT_TRUE(locked_keys().empty());
  profile().profile_reset();
  // The event had emptied both lists, so the reset has to derive them again as well as clear the
  // stored unlocks.
  EXPECT_EQ(locked_keys(), (std::vector<std::string>{"c001", "h001"}));
  EXPECT_TRUE(profile().notifications.empty());
}

TEST_F(ProfileUnlocks, TypeUnlocksAreAnnouncedInOrderAndJoinTheListANewRunTakes) {
  start_with({}, {});
  // Clears the save pending from the start; otherwise the check of saving() below would say
  // nothing about type unlocks.
  frame();
  profile().type_unlock("t_hero");
  profile().type_unlock("t_monster");
  EXPECT_FALSE(profile().saving());  // a type unlock does not save by itself
  EXPECT_EQ(profile().notifications, (std::vector<std::string>{"t_hero", "t_monster"}));
  // The eight default types come first, then the new ones in the order they were unlocked.
  EXPECT_EQ(
      profile().type_unlock_keys(),
      (std::vector<std::string>{"t_fruit", "t_food", "t_produce", "t_animal", "t_finance",
                                "t_trinket", "t_clothing", "t_shiny", "t_hero", "t_monster"}));
}

TEST_F(ProfileUnlocks, TheCodexCountsTypesAndRarities) {
  // The three numbers of a CodexCount are the definitions that match, those unlocked, and those
  // both unlocked and discovered. Being listed under "discovery" is what counts, even with 0. For
  // t_fruit, "c001" is unlocked but undiscovered, "c002" is discovered but locked, and "c003" is
  // both, which gives 3, 2, 1.
  start_with({{"c001", Unlock::UNLOCKED, {"t_fruit"}},
              {"c002", CONDITION, {"t_fruit"}},
              {"c003", TYPE, {"t_fruit", "t_tool"}},
              {"c004", TYPE, {"t_tool"}}},
             {{"h001", Unlock::UNLOCKED, {}, UnlockEvent::MISMATCH, Rarity::RARE},
              {"h002", CONDITION, {}, UnlockEvent::MISMATCH, Rarity::RARE},
              {"h003", Unlock::UNLOCKED, {}, UnlockEvent::MISMATCH, Rarity::COMMON}},
             R"({"discovery": {"c002": 0, "c003": 1, "c004": 0, "h002": 0, "h003": 0,
                               "p001": 0}})");
  // The helper was given cards and hats only, so the paints are replaced by hand to make their
  // counts known.
  game_data().paint_defs.clear();
  for (const char* key : {"p001", "p002"}) {
    auto paint = std::make_shared<PaintData>();
    paint->key = key;
    paint->rarity = Rarity::UNCOMMON;
    game_data().paint_defs.add(key, paint);
  }
  // c002 and c004 are discovered but locked: they count only in "count".
  EXPECT_EQ(profile().card_count_type("t_fruit"), (CodexCount{3, 2, 1}));
  // Without a type every card is counted; "c004" raises only the first number, from 3 to 4.
  EXPECT_EQ(profile().card_count_type(), (CodexCount{4, 2, 1}));
  EXPECT_EQ(profile().card_count_type("t_sky"), (CodexCount{0, 0, 0}));
  // "h001" is unlocked but undiscovered and "h002" is discovered but locked, so no rare hat
  // reaches the third number.
  EXPECT_EQ(profile().hat_count_rarity(static_cast<int>(Rarity::RARE)), (CodexCount{2, 1, 0}));
  EXPECT_EQ(profile().hat_count_rarity(), (CodexCount{3, 2, 1}));
  // Every paint counts as unlocked.
  EXPECT_EQ(profile().paint_count_rarity(), (CodexCount{2, 2, 1}));
  // Both paints are uncommon, so this filter matches none and gives zeros.
  EXPECT_EQ(profile().paint_count_rarity(static_cast<int>(Rarity::COMMON)), (CodexCount{0, 0, 0}));
}

}  // namespace
