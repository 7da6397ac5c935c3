// The reveal, mismatch, turn and streak hats, played in the headless match room: each row
// turns up chosen cards at chosen positions and checks what the hat gave and how often it
// showed a trigger.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/hat_round_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Plays rows of kRows in the match room and checks what the hats did to the cards and the coins. A
// row names its hats, its cards, the plays to make, the trigger count expected for each hat, a
// check to run afterwards and, where it matters, the turns of the round. Checks address cards by
// their index in the joined list, so the first set is 0 and 1, the second 2 and 3. The two tests
// at the end drive the room by hand, because they have to reach its match records between the
// round's start and the event under test.
class TurnEventHatsTest : public HatEffectTest {};

// The rows carry everything that differs, so a new case needs a new row and no new test body.
TEST_P(TurnEventHatsTest, TheHatActsOnTheTurnsEvents) {
  play_row(GetParam());
}

// Adds up the burning turns of the listed cards, so a row can check a hat that picks one of
// several cards without knowing which one it took.
int ignited_turns_of(HatEffectTest& t, std::initializer_list<int> cards) {
  int sum = 0;
  for (int card : cards) sum += t.cards_[static_cast<std::size_t>(card)]->ignited_turns;
  return sum;
}
// Each identified flag adds 0 or 1, so the sum is the number of identified cards among those
// listed.
int identified_of(HatEffectTest& t, std::initializer_list<int> cards) {
  int sum = 0;
  for (int card : cards) sum += t.cards_[static_cast<std::size_t>(card)]->identified;
  return sum;
}
// Makes a list of one card, so that two copies of a key can differ in slot or in being identified,
// which a whole set cannot express. A row passes -1 as the slot when its check does not depend on
// the place.
std::vector<RoundCard> one_of(const std::string& key, std::vector<std::string> types, int slot,
                              bool identified = false) {
  // The values go in by position; the ones before the identified flag are spelled out only to
  // reach it.
  return {{key, types, slot, 0, Rarity::COMMON, false, identified}};
}
// Two cards of one key that share a rarity, for h054, which goes by the rarity of the cards in a
// mismatch.
std::vector<RoundCard> rarity_set(const std::string& key, Rarity rarity) {
  return {{key, {}, -1, 0, rarity}, {key, {}, -1, 0, rarity}};
}

// clang-format off
const EffectRow kRows[] = {
    // --- Reveals ---
    {"h014_a_corner_gets_2", {"h014"}, cards_join({set_of("C", {}, 0, 5), set_of("B", {}, 6, 9)}),
     {"C/B"}, {1},
     [](HatEffectTest& t) {
       // Card 0 lies in slot 0, a corner. Card 2 is turned up in the same turn but lies in slot 6,
       // which is no corner, and gets nothing.
       EXPECT_EQ(t.bonus_of(0, "h014"), 2);
       EXPECT_EQ(t.bonus_of(2, "h014"), 0);
     }},
    {"h020_finance_collects_2", {"h020"}, cards_join({set_of("F", {"t_finance"}), set_of("B")}), {"F/B"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.collected("h020"), std::vector<Money>{2}); }},
    {"h023_explosive_pays_one_clothing", {"h023"},
     cards_join({set_of("X", {"t_explosive"}), set_of("L", {"t_clothing"}), set_of("B")}), {"X/B"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.bonus_of(2, "h023") + t.bonus_of(3, "h023"), 1); }},
    {"h031_three_turns_left_lights_the_key", {"h031"},
     cards_join({set_of("A", {"t_animal"}), set_of("B")}), {"A."}, {1},
     [](HatEffectTest& t) {
       // Only one A is turned up, yet both cards of the key burn while B stays cold. The 3 that
       // closes the row is the turns left; the next row repeats the play with 4 and nothing
       // lights.
       EXPECT_TRUE(t.cards_[0]->ignited());
       EXPECT_TRUE(t.cards_[1]->ignited());
       EXPECT_FALSE(t.cards_[2]->ignited());
     }, 3},
    {"h031_four_turns_left_does_nothing", {"h031"},
     cards_join({set_of("A", {"t_animal"}), set_of("B")}), {"A."}, {0},
     [](HatEffectTest& t) { EXPECT_FALSE(t.cards_[1]->ignited()); }, 4},
    {"h036_shiny_pays_its_neighbours", {"h036"},
     cards_join({one_of("S", {"t_shiny"}, 5), one_of("S", {"t_shiny"}, 15), set_of("B", {}, 6, 9),
                 set_of("C", {}, 0, 3)}),
     {"S."}, {1},
     [](HatEffectTest& t) {
       // The board is four slots wide, so slot 5 has slot 6 beside it and slot 9 below it. Card 4
       // in slot 0 touches slot 5 only at a corner, and a diagonal does not count.
       EXPECT_EQ(t.bonus_of(2, "h036"), 1);
       EXPECT_EQ(t.bonus_of(3, "h036"), 1);
       EXPECT_EQ(t.bonus_of(4, "h036"), 0);
     }},
    {"h058_identifies_another_sky_card", {"h058"}, cards_join({set_of("K", {"t_sky"}), set_of("B")}),
     {"K."}, {1},
     [](HatEffectTest& t) {
       // The row fixes no slots, so either K may be the one turned up; the revealed flag tells
       // them apart. The hat must pass over the card that set it off while another sky card is
       // still unidentified.
       const CardDataPtr& up = t.cards_[0]->revealed ? t.cards_[0] : t.cards_[1];
       const CardDataPtr& down = t.cards_[0]->revealed ? t.cards_[1] : t.cards_[0];
       EXPECT_FALSE(up->identified);
       EXPECT_TRUE(down->identified);
     }},
    {"h058_the_last_unidentified_sky_card_is_itself", {"h058"},
     cards_join({one_of("K", {"t_sky"}, 0), one_of("K", {"t_sky"}, 1, true), set_of("B")}), {"K."}, {1},
     [](HatEffectTest& t) { EXPECT_TRUE(t.cards_[0]->identified); }},
    {"h058_all_identified_does_nothing", {"h058"},
     cards_join({one_of("K", {"t_sky"}, 0, true), one_of("K", {"t_sky"}, 1, true), set_of("B")}), {"K."},
     {0}, [](HatEffectTest&) {}},
    {"h066_counts_the_boards_structures", {"h066"},
     cards_join({set_of("c098"), set_of("S", {"t_structure"}), set_of("B")}), {"c098."}, {1},
     [](HatEffectTest& t) {
       // The 2 stands for the two S cards, and the whole count goes to the one c098 card that was
       // turned up.
       const CardDataPtr& up = t.cards_[0]->revealed ? t.cards_[0] : t.cards_[1];
       EXPECT_EQ(up->sources_bonus.get("h066"), 2);
     }},
    {"h072_lights_one_monster_for_2", {"h072"},
     cards_join({set_of("c117"), set_of("M", {"t_monster"})}), {"c117."}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(ignited_turns_of(t, {2, 3}), 2); }},
    {"h085_identifies_one_trinket", {"h085"},
     cards_join({set_of("U", {"t_furniture"}), set_of("T", {"t_trinket"})}), {"U."}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(identified_of(t, {2, 3}), 1); }},
    {"h086_lights_adjacent_structures", {"h086"},
     cards_join({one_of("K", {"t_sky"}, 5), one_of("K", {"t_sky"}, 15), set_of("S", {"t_structure"}, 6, 10)}),
     {"K."}, {1},
     [](HatEffectTest& t) {
       // Slot 6 is beside slot 5 and burns for one turn. Slot 10 is only diagonal to slots 5 and
       // 15, so it stays cold.
       EXPECT_EQ(t.cards_[2]->ignited_turns, 1);
       EXPECT_EQ(t.cards_[3]->ignited_turns, 0);
     }},
    {"h094_counts_empty_neighbours_inside_the_board", {"h094"},
     cards_join({set_of("T", {"t_transport"}, 0, 5), set_of("B", {}, 1, 6)}), {"T."}, {0},
     [](HatEffectTest& t) { EXPECT_EQ(t.bonus_of(0, "h094"), 1); }},
    {"h013_identifies_the_key_in_the_first_turn_only", {"h013"},
     cards_join({set_of("A"), set_of("B"), set_of("C"), set_of("D")}), {"A/B", "C/D"}, {0},
     [](HatEffectTest& t) {
       // The first turn shows one A and one B, and both cards of each key become identified, four
       // in all. The second turn does the same with C and D and identifies none.
       EXPECT_EQ(identified_of(t, {0, 1, 2, 3}), 4);
       EXPECT_EQ(identified_of(t, {4, 5, 6, 7}), 0);
     }},
    {"h013_not_for_the_brief_reveals_after_the_deal", {"h034", "h013"},
     cards_join({set_of("A"), set_of("B")}), {}, {0, 0},
     [](HatEffectTest& t) {
       // Without the four reveals that h034 causes, the zero below would hold for a round in which
       // nothing was shown at all.
       ASSERT_EQ(t.room().total_reveals, 4);
       EXPECT_EQ(identified_of(t, {0, 1, 2, 3}), 0);
     }},
    // --- Mismatches ---
    {"h054_uncommon_raises_the_next_match", {"h054"},
     cards_join({rarity_set("U", Rarity::UNCOMMON), set_of("B"), set_of("A")}), {"U/B", "A"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.multiplier_shares("h054"), std::vector<Money>{1}); }},
    {"h054_rare_raises_it_by_2", {"h054"},
     cards_join({rarity_set("R", Rarity::RARE), set_of("B"), set_of("A")}), {"R/B", "A"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.multiplier_shares("h054"), std::vector<Money>{2}); }},
    {"h077_one_rabbit_pays_the_others", {"h077"},
     cards_join({set_of("c042"), set_of("c043"), set_of("B")}), {"c042/B"}, {1},
     [](HatEffectTest& t) {
       // Both c043 cards gain although they stay face down; the c042 pair, whose card was in the
       // mismatch, gains nothing.
       EXPECT_EQ(t.bonus_of(2, "h077"), 1);
       EXPECT_EQ(t.bonus_of(3, "h077"), 1);
       EXPECT_EQ(t.bonus_of(0, "h077") + t.bonus_of(1, "h077"), 0);
     }},
    {"h082_charm_loses_a_monster_gains", {"h082"},
     cards_join({set_of("C", {"t_charm"}), one_of("M", {"t_monster"}, -1), set_of("B")}), {"C/B"}, {1},
     [](HatEffectTest& t) {
       // Either C may have been turned up, so the loss is checked as a sum over both. The single M
       // is the only monster, which makes card 2 the certain receiver.
       EXPECT_EQ(t.bonus_of(0, "h082") + t.bonus_of(1, "h082"), -1);
       EXPECT_EQ(t.cards_[2]->sources.get("h082"), 1);
     }},
    // --- Turns ---
    {"h005_turns_without_a_match_add_up", {"h005"}, cards_join({set_of("A"), set_of("B")}),
     {"A/B", "A/B", "A"}, {2},
     [](HatEffectTest& t) {
       // Two turns without a match store 1 each, and the match that follows pays the stored 2 to
       // each of its cards, not 2 shared between them.
       EXPECT_EQ(t.bonus_of(0, "h005"), 2);
       EXPECT_EQ(t.bonus_of(1, "h005"), 2);
     }},
    {"h005_the_waiting_bonus_is_lost_when_the_round_ends", {"h005"},
     cards_join({set_of("A"), set_of("B")}), {"A/B", "|"}, {1},
     [](HatEffectTest& t) {
       // The round has one turn and the mismatch uses it up, so no match ever comes to take the
       // stored bonus and no card may carry it.
       for (const CardDataPtr& card : t.cards_) EXPECT_FALSE(card->sources_bonus.has("h005"));
       EXPECT_EQ(t.room().match_number, 0);
     }, 1},
    {"h007_a_turn_without_a_match_collects_3", {"h007"}, cards_join({set_of("A"), set_of("B")}),
     {"A/B", "A"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.collected("h007"), std::vector<Money>{3}); }},
    {"h061_the_last_turn_identifies_the_deck", {"h061"},
     cards_join({set_of("A"), set_of("B"), set_of("C")}), {"A/B"}, {2},
     [](HatEffectTest& t) { EXPECT_EQ(identified_of(t, {0, 1, 2, 3, 4, 5}), 6); }, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, TurnEventHatsTest, ::testing::ValuesIn(kRows), effect_row_name);

// The streak hats act once per rise of the bar, for the whole rise.
// A next match whose multiplier is fixed ahead takes nothing, so the hat has not acted.
TEST_F(HatRoundTest, H054ShowsNothingOnAFixedNextMatch) {
  round_setup(cards_join({rarity_set("U", Rarity::UNCOMMON), set_of("B"), set_of("A")}), {"h054"});
  round_start();
  // The record of the first match has to exist before its multiplier can be fixed, and both must
  // happen before the mismatch that makes h054 act.
  room().matches_ensure_up_to(0);
  room().matches[0]->multiplier_fixed_set(1, "test");
  play({"U/B", "A"});
  // The one entry of 0 shows that the match was made and took no share from the hat.
  EXPECT_EQ(multiplier_shares("h054"), std::vector<Money>{0});
  EXPECT_EQ(triggers("h054"), 0);
}

TEST_F(HatRoundTest, StreakHatsTakeTheWholeRise) {
  round_setup(cards_join({set_of("A"), set_of("B")}), {"h027", "h030"});
  round_start();
  match("A");
  // The first match is over, so match_number is 1 and this makes records up to index 2: the match
  // played, the next one and one beyond it, three in all.
  room().matches_ensure_up_to(room().match_number + 1);  // a record made ahead counts too
  std::vector<Money> shares_before;
  for (const auto& match_data : room().matches)
    shares_before.push_back(match_data->sources_multiplier.get("h030"));
  // The sizes and counts taken here keep whatever the match of A already gave out of the
  // comparison below.
  const std::size_t collected_before = collected("h027").size();
  const int triggers_before = triggers("h027");
  const int old_multi = room().multi_add;
  // One large gain lifts the bar by several steps in a single call. A rise of 1 could not tell a
  // hat that pays the whole rise from one that pays a single step.
  room().xp_add(100000);
  const int rise = room().multi_add - old_multi;
  ASSERT_GE(rise, 2);
  // h027: 5 coins per step of the rise; one trigger each for the one rise.
  const std::vector<Money> coins = collected("h027");
  // Only the coins collected since the gain are compared. A rise of 3 must give three entries of
  // 5, not one entry of 15.
  EXPECT_EQ(std::vector<Money>(coins.begin() + static_cast<std::ptrdiff_t>(collected_before),
                               coins.end()),
            std::vector<Money>(static_cast<std::size_t>(rise), 5));
  EXPECT_EQ(triggers("h027"), triggers_before + 1);
  EXPECT_EQ(triggers("h030"), triggers_before + 1);
  // h030: every record of the round, the one made ahead included, by the whole rise.
  ASSERT_EQ(room().matches.size(), 3u);
  // Comparing with the earlier share of each record shows that all of them grew by the full rise,
  // the finished match too.
  for (std::size_t i = 0; i < room().matches.size(); ++i)
    EXPECT_EQ(room().matches[i]->sources_multiplier.get("h030") - shares_before[i], rise) << i;
}

}  // namespace
