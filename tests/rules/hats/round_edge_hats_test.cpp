// The deal, round start, round end and cleanup hats, played in the headless match room: each
// row deals its cards, plays its moves (to the round's end where the hat acts there) and checks
// what the hat left on the board, in the deck, in the matches and in the round's coins.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_round_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Checks hats that act when cards are dealt and when the round starts, ends or is cleaned up. An
// EffectRow goes through play_row, and its lambda then reads the state the hats left; the tests
// after the table drive the deal waves themselves. In the moves, "|" plays on to the round's end
// and "||" on through the cleanup, and the number after a check equals the count of moves before
// that mark. Payouts and bonuses are read from the setup's cards, but whether a card is still
// owned is read from the run's deck.
class RoundEdgeHatsTest : public HatEffectTest {};

TEST_P(RoundEdgeHatsTest, TheHatActsAtTheRoundsEdges) {
  play_row(GetParam());
}

// Gives one card, not a set. Two calls with one key make a set whose cards can pay differently, as
// 3 and 4 in an h100 row.
std::vector<RoundCard> paid(const std::string& key, Money payout,
                            std::vector<std::string> types = {}) {
  return {{key, types, -1, payout}};
}
// Eight sets of distinct keys: a full board.
std::vector<RoundCard> eight_sets() {
  // Cards 2k and 2k + 1 share a key, and the 16 cards fill every position, so a hat that picks a
  // row or column finds no gaps in it.
  std::vector<RoundCard> cards;
  for (const char* key : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    cards.push_back({key});
    cards.push_back({key});
  }
  return cards;
}
// The board positions whose card carries the hat's payout.
std::set<int> paid_positions(HatEffectTest& t, const char* hat) {
  std::set<int> positions;
  for (const CardDataPtr& card : t.cards_) {
    // Asks for an entry rather than an amount, and takes the position the deal gave the card,
    // which differs from its index in cards_.
    if (card->sources.has(hat)) positions.insert(card->board_i);
  }
  return positions;
}
int deck_count(HatEffectTest& t, const std::string& key) {
  int count = 0;
  // The comparison adds 1 or 0 per card. A card removed from the deck no longer counts here, even
  // though cards_ still holds it.
  for (const CardDataPtr& card : t.run().deck) count += card->key == key;
  return count;
}

// clang-format off
const EffectRow kRows[] = {
    // --- Deals ---
    {"h006_lights_a_whole_set", {"h006"}, cards_join({set_of("A"), {{"B"}, {"C"}}}), {}, {0},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.cards_[0]->ignited_turns, 1);
       EXPECT_EQ(t.cards_[1]->ignited_turns, 1);
       // B and C are single cards, so neither can be part of a lit set.
       EXPECT_EQ(t.cards_[2]->ignited_turns + t.cards_[3]->ignited_turns, 0);
     }},
    {"h006_nothing_without_a_set", {"h006"}, {{"A"}, {"B"}, {"C"}}, {}, {0},
     [](HatEffectTest& t) {
       for (const CardDataPtr& card : t.cards_) EXPECT_FALSE(card->ignited());
     }},
    {"h008_200_experience_and_its_own_trigger", {"h008"}, cards_join({set_of("A")}), {}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.room().xp, 200); }},
    {"h043_cans_wake_h042", {"h043", "h042"}, cards_join({set_of("L", {"t_clothing"}), set_of("B")}), {"L"},
     {1, 2},
     [](HatEffectTest& t) {
       // h043 places two cans and h042 adds 1 for either, so the bonus is 2 and h042 shows two
       // triggers.
       EXPECT_EQ(t.bonus_of(2, "h042"), 2);  // once per trash card placed
       EXPECT_EQ(t.bonus_of(0, "h042"), 2);  // matched cards are in the deck too
       for (const CardDataPtr& card : t.run().deck) {
         if (card->key == "c902") {
           // The cans themselves get no entry, not even from the one placed after them.
           EXPECT_FALSE(card->sources_bonus.has("h042"));
         }
       }
     }},
    {"h055_collects_2_per_dealt_card", {"h055"}, cards_join({set_of("A"), set_of("B")}), {}, {4},
     [](HatEffectTest& t) { EXPECT_EQ(t.collected("h055"), (std::vector<Money>{2, 2, 2, 2})); }},
    {"h055_also_for_cards_an_effect_deals", {"h071", "h055"},
     cards_join({set_of("S", {"t_sky"}), set_of("B")}), {"S"}, {1, 6},
     [](HatEffectTest& t) { EXPECT_EQ(t.collected("h055").size(), 6u); }},
    {"h056_lights_payouts_of_2_or_less", {"h056"}, cards_join({paid("A", 2), paid("B", 3)}), {}, {0},
     [](HatEffectTest& t) {
       // The limit is inclusive: a payout of 2 is lit for 2 turns, a payout of 3 is not lit.
       EXPECT_EQ(t.cards_[0]->ignited_turns, 2);
       EXPECT_EQ(t.cards_[1]->ignited_turns, 0);
     }},
    {"h059_pays_payouts_of_4_or_less", {"h059"}, cards_join({paid("A", 4), paid("B", 5)}), {}, {0},
     [](HatEffectTest& t) {
       // Inclusive here too: 4 gets the bonus and 5 doesn't.
       EXPECT_EQ(t.bonus_of(0, "h059"), 2);
       EXPECT_EQ(t.bonus_of(1, "h059"), 0);
     }},
    {"h081_a_single_wave_does_nothing", {"h081"}, cards_join({set_of("A")}), {}, {0},
     [](HatEffectTest& t) { EXPECT_FALSE(t.cards_[0]->ignited()); }},
    {"h092_lights_finance", {"h092"}, cards_join({paid("F", 1, {"t_finance"}), paid("B", 1)}), {}, {0},
     [](HatEffectTest& t) {
       // Both cards pay 1, so the finance type is what sets them apart.
       EXPECT_EQ(t.cards_[0]->ignited_turns, 2);
       EXPECT_EQ(t.cards_[1]->ignited_turns, 0);
     }},
    {"h096_pays_one_edge_of_the_board", {"h096"}, eight_sets(), {}, {0},
     [](HatEffectTest& t) {
       // Positions count along the rows of the four by four board: top, bottom, left and right
       // edge. Which one is paid is left open, but the paid positions must equal one of them
       // exactly, so a missing or an extra card fails.
       const std::set<std::set<int>> edges = {{0, 1, 2, 3}, {12, 13, 14, 15}, {0, 4, 8, 12}, {3, 7, 11, 15}};
       EXPECT_EQ(edges.count(paid_positions(t, "h096")), 1u);
     }},
    {"h101_the_first_of_each_animal_set", {"h101"},
     cards_join({set_of("A", {"t_animal"}), set_of("B", {"t_animal"}), set_of("C"), {{"D", {"t_animal"}}}}),
     {}, {0},
     [](HatEffectTest& t) {
       // Which of two equal cards comes first depends on the deal, so the sum over the set is
       // checked instead of a certain card.
       EXPECT_EQ(t.payout_of(0, "h101") + t.payout_of(1, "h101"), 1);
       EXPECT_EQ(t.cards_[0]->identified + t.cards_[1]->identified, 1);
       EXPECT_EQ(t.payout_of(2, "h101") + t.payout_of(3, "h101"), 1);
       // C is a set but no animal, and D is an animal without a partner.
       EXPECT_EQ(t.payout_of(4, "h101") + t.payout_of(5, "h101") + t.payout_of(6, "h101"), 0);
       EXPECT_FALSE(t.cards_[6]->identified);  // a card without a set is left out
     }},
    {"h102_a_row_and_a_column", {"h102"}, eight_sets(), {}, {0},
     [](HatEffectTest& t) {
       Money total = 0;
       int crossings = 0;
       for (const CardDataPtr& card : t.cards_) {
         total += card->sources.get("h102");
         // A row and a column have four cards each and cross in one. That card gets 2 and six
         // others get 1, so the total is 2 + 6 = 8. Checking the crossing as well rules out two
         // parallel lines, which would also add up to 8.
         crossings += card->sources.get("h102") == 2;
       }
       EXPECT_EQ(total, 8);
       EXPECT_EQ(crossings, 1);
     }},
    // --- The round's start ---
    {"h038_2_coins_per_deck_card_quietly", {"h038"}, cards_join({set_of("A"), set_of("B")}), {}, {0},
     [](HatEffectTest& t) {
       // Four deck cards at 2 coins make 8. They go straight to the round's money, so the journal
       // has no collected line.
       EXPECT_EQ(t.room().total_money, 8);
       EXPECT_TRUE(t.collected("h038").empty());
     }},
    {"h045_one_more_turn_this_round_and_after", {"h045"}, cards_join({set_of("A")}), {}, {1},
     [](HatEffectTest& t) {
       // Both the run and the room have to show the extra turn: the first makes it last, the
       // second makes it count in this round.
       EXPECT_EQ(t.run().turns, 9);
       EXPECT_EQ(t.room().turns_remaining, 9);
     }},
    // --- The round's end ---
    {"h009_doubles_the_last_match", {"h009"}, cards_join({set_of("A"), set_of("B"), set_of("C")}),
     {"A", "B", "|"}, {1},
     [](HatEffectTest& t) {
       const std::vector<Money> shares = t.multiplier_shares("h009");
       // Stops before shares[1] is read if the moves didn't make two matches.
       ASSERT_EQ(shares.size(), 2u);
       EXPECT_EQ(shares[0], 0);
       // Needed for the next check, because 0 would equal twice 0 even if the hat had done
       // nothing.
       EXPECT_GT(shares[1], 0);
       // The hat books the multiplier it found as its own share, so the result is twice that
       // share: 3 found, 3 booked, 6 in the end.
       EXPECT_EQ(t.room().matches[1]->multiplier, 2 * shares[1]);
     }, 2},
    {"h009_doubles_after_every_end_hook", {"h009", "h010"},
     cards_join({set_of("A"), set_of("B"), set_of("C")}), {"A", "B", "|"}, {1, 1},
     [](HatEffectTest& t) {
       // The second pass: h010's +2 is in the doubled multiplier though h009 sits below it.
       const MatchData& last = *t.room().matches[1];
       EXPECT_EQ(last.sources_multiplier.get("h010"), 2);
       EXPECT_EQ(last.multiplier, 2 * last.sources_multiplier.get("h009"));
       // Shows that h010's 2 was counted in before the doubling. Starting from 1, 1 + 2 = 3
       // doubles to 6 with a share of 3; doubling first would book a share of 1 and end at 4.
       EXPECT_GE(last.sources_multiplier.get("h009"), 3);
     }, 2},
    {"h009_nothing_without_a_match", {"h009"}, cards_join({set_of("A"), set_of("B")}), {"A/B", "|"}, {0},
     [](HatEffectTest&) {}, 1},
    {"h010_no_key_twice_gives_each_match_2", {"h010"}, cards_join({set_of("A"), set_of("B"), set_of("C")}),
     {"A", "B", "|"}, {1},
     [](HatEffectTest& t) { EXPECT_EQ(t.multiplier_shares("h010"), (std::vector<Money>{2, 2})); }, 2},
    {"h010_a_key_twice_gives_nothing", {"h010"}, cards_join({set_of("A"), set_of("A"), set_of("C")}),
     {"A", "A", "|"}, {0},
     [](HatEffectTest& t) { EXPECT_EQ(t.multiplier_shares("h010"), (std::vector<Money>{0, 0})); }, 2},
    {"h010_no_match_still_shows", {"h010"}, cards_join({set_of("A"), set_of("B")}), {"A/B", "|"}, {1},
     [](HatEffectTest&) {}, 1},
    {"h011_the_boards_cards_get_5", {"h011"}, cards_join({set_of("A"), set_of("B"), set_of("C")}),
     {"A", "|"}, {1},
     [](HatEffectTest& t) {
       // The matched cards have left the board, so they get nothing; the four that remain get 5
       // each.
       EXPECT_EQ(t.payout_of(0, "h011"), 0);
       for (int card = 2; card < 6; ++card) EXPECT_EQ(t.payout_of(card, "h011"), 5);
     }, 1},
    {"h025_10_per_turn_left_when_the_board_clears", {"h025"}, cards_join({set_of("A")}), {"A", "|"}, {1},
     [](HatEffectTest& t) {
       // With no turns left the expected amount would be 0, and the row would no longer show the
       // 10 per turn.
       ASSERT_GT(t.room().turns_remaining, 0);
       EXPECT_EQ(t.collected("h025"), std::vector<Money>{10 * t.room().turns_remaining});
     }},
    {"h025_nothing_on_the_last_turn", {"h025"}, cards_join({set_of("A"), set_of("B")}), {"A/B", "|"}, {0},
     [](HatEffectTest& t) { EXPECT_TRUE(t.collected("h025").empty()); }, 1},
    {"h062_eight_keys_pay_every_matched_card", {"h062"}, eight_sets(),
     {"A", "B", "C", "D", "E", "F", "G", "H", "|"}, {1},
     [](HatEffectTest& t) {
       // Pays by card and not by match: both cards of all eight sets get 1.
       for (int card = 0; card < 16; ++card) EXPECT_EQ(t.payout_of(card, "h062"), 1);
     }},
    {"h062_seven_keys_pay_nothing", {"h062"}, eight_sets(), {"A", "B", "C", "D", "E", "F", "G", "|"}, {0},
     [](HatEffectTest& t) { EXPECT_EQ(t.payout_of(0, "h062"), 0); }, 7},
    {"h089_the_last_match_gets_the_stacks_height", {"h015", "h029", "h089"},
     cards_join({set_of("A"), set_of("B"), set_of("C")}), {"A", "B", "|"}, {0, 0, 1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.bonus_of(0, "h089"), 0);
       // Three hats are worn, h089 among them, so both cards of the last match get 3. The first
       // match gets nothing.
       EXPECT_EQ(t.bonus_of(2, "h089"), 3);
       EXPECT_EQ(t.bonus_of(3, "h089"), 3);
     }, 2},
    {"h089_four_hats_give_4_per_card", {"h015", "h029", "h092", "h089"},
     cards_join({set_of("A"), set_of("B"), set_of("C")}), {"A", "B", "|"}, {0, 0, 0, 1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.bonus_of(0, "h089"), 0);
       // The same moves with a fourth hat give 4, so the bonus follows the number of hats and
       // isn't fixed.
       EXPECT_EQ(t.bonus_of(2, "h089"), 4);
       EXPECT_EQ(t.bonus_of(3, "h089"), 4);
     }, 2},
    {"h089_nothing_without_a_match", {"h089"}, cards_join({set_of("A"), set_of("B")}), {"A/B", "|"}, {0},
     [](HatEffectTest& t) {
       // Looks for entries rather than amounts, so even a booking of 0 would fail.
       for (const CardDataPtr& card : t.cards_) EXPECT_FALSE(card->sources_bonus.has("h089"));
     }, 1},
    // --- The cleanup ---
    {"h073_kings_take_the_clothing", {"h073"},
     cards_join({set_of("c090"), {{"L", {"t_clothing"}}, {"L", {"t_clothing"}}, {"M", {"t_clothing"}}}}),
     {"c090", "||"}, {0},
     [](HatEffectTest& t) {
       // Three clothing cards, a set and a single one, are taken, and each king gets 3 x 2 = 6.
       EXPECT_EQ(t.payout_of(0, "h073"), 6);
       EXPECT_EQ(t.payout_of(1, "h073"), 6);
       // The payout alone wouldn't show that the clothing is gone, so the deck is counted too.
       EXPECT_EQ(deck_count(t, "L") + deck_count(t, "M"), 0);
       EXPECT_EQ(deck_count(t, "c090"), 2);
     }, 1},
    {"h074_shields_before_rings_become_crowns", {"h074"}, cards_join({set_of("c114"), set_of("c012")}),
     {"c114", "c012", "||"}, {0},
     [](HatEffectTest& t) {
       EXPECT_EQ(deck_count(t, "c114"), 0);
       // The two c114 are replaced one for one by c127, while the c012 stay as they are. The next
       // row plays the same sets the other way round and expects no change.
       EXPECT_EQ(deck_count(t, "c127"), 2);
       EXPECT_EQ(deck_count(t, "c012"), 2);
     }, 2},
    {"h074_rings_before_shields_stay", {"h074"}, cards_join({set_of("c012"), set_of("c114")}),
     {"c012", "c114", "||"}, {0},
     [](HatEffectTest& t) { EXPECT_EQ(deck_count(t, "c114"), 2); }, 2},
    {"h100_tools_take_the_fruits_payout", {"h100"},
     cards_join({paid("F", 3, {"t_fruit"}), paid("F", 3, {"t_fruit"}), set_of("T", {"t_tool"})}),
     {"F", "||"}, {0},
     [](HatEffectTest& t) {
       EXPECT_EQ(deck_count(t, "F"), 0);
       // Two fruits at 3 leave 6 to share. How the tools split it is left open, so their shares
       // are added up.
       EXPECT_EQ(t.payout_of(2, "h100") + t.payout_of(3, "h100"), 6);
     }, 1},
    {"h100_one_tool_takes_the_whole_sum", {"h100"},
     cards_join({paid("F", 3, {"t_fruit"}), paid("F", 4, {"t_fruit"}), paid("T", 1, {"t_tool"}), set_of("B")}),
     {"F", "||"}, {0},
     [](HatEffectTest& t) {
       EXPECT_EQ(deck_count(t, "F"), 0);
       // The two fruits pay 3 and 4, and a single tool gets all 7. With its own payout of 1 it
       // ends at 8.
       EXPECT_EQ(t.payout_of(2, "h100"), 7);
       EXPECT_EQ(t.cards_[2]->money_payout, 8);
     }, 1},
    {"h100_three_tools_share_the_sum", {"h100"},
     cards_join({paid("F", 3, {"t_fruit"}), paid("F", 3, {"t_fruit"}), paid("T", 0, {"t_tool"}),
                 paid("U", 0, {"t_tool"}), paid("V", 0, {"t_tool"})}),
     {"F", "||"}, {0},
     [](HatEffectTest& t) {
       Money shared = 0;
       for (int tool = 2; tool < 5; ++tool) {
         // Keeps a negative share from hiding behind a larger one, since the sum below could still
         // be 6.
         EXPECT_GE(t.payout_of(tool, "h100"), 0);
         shared += t.payout_of(tool, "h100");
       }
       EXPECT_EQ(shared, 6);
     }, 1},
    {"h100_without_tools_the_fruit_stays", {"h100"},
     cards_join({paid("F", 3, {"t_fruit"}), paid("F", 3, {"t_fruit"}), set_of("B")}), {"F", "||"}, {0},
     [](HatEffectTest& t) { EXPECT_EQ(deck_count(t, "F"), 2); }, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, RoundEdgeHatsTest, ::testing::ValuesIn(kRows), effect_row_name);

// Only the round's second deal wave sets the board alight.
TEST_F(HatRoundTest, H081LightsTheBoardAfterTheSecondWaveOnly) {
  round_setup(cards_join({set_of("A"), set_of("B")}), {"h081"});
  round_start();
  HatData& hat = *hats_.front();
  // The counter holds the number of waves dealt so far. It is asserted first because the calls
  // below stand for the second and third wave.
  ASSERT_EQ(hat.counter, 1);  // the first wave has been dealt
  // Calls the hook without dealing anything, so the cards of the first wave are still on the board
  // and can be checked.
  hat.on_post_deal_cards(room());
  for (const CardDataPtr& card : cards_) EXPECT_EQ(card->ignited_turns, 8);
  hat.on_post_deal_cards(room());  // a third wave
  // Lighting adds to the turns a card already has, so a third wave that lit the board again would
  // show more than 8.
  for (const CardDataPtr& card : cards_) EXPECT_EQ(card->ignited_turns, 8);
}

// Seventeen sets of one key: sixteen cards a wave, so matching the board empty brings the next
// wave, and a third wave of two cards.
TEST_F(HatRoundTest, H081LightsOnlyTheSecondOfThreeDealtWaves) {
  // 34 cards are dealt as 16, 16 and 2.
  std::vector<std::vector<RoundCard>> sets(17, set_of("A"));
  round_setup(cards_join(sets), {"h081"});
  // Sixteen matches are needed to reach the third wave. The turns are raised before the round
  // starts, since the room takes them over then.
  run().turns = 20;
  round_start();
  auto board_ignitions = [&] {
    std::vector<int> turns;
    for (const CardDataPtr& card : room().board) {
      // Skips empty positions, so the length of the list tells how many cards were dealt as well
      // as how they are lit.
      if (card) turns.push_back(card->ignited_turns);
    }
    return turns;
  };
  EXPECT_EQ(board_ignitions(), std::vector<int>(16, 0));
  // Eight sets of two clear the 16 cards, and the next wave follows.
  for (int k = 0; k < 8; ++k) play({"A"});
  EXPECT_EQ(board_ignitions(), std::vector<int>(16, 8));
  for (int k = 0; k < 8; ++k) play({"A"});
  // The last two cards are unlit: the hat acts on one wave and doesn't carry on to later ones.
  EXPECT_EQ(board_ignitions(), std::vector<int>(2, 0));
  // The hat lit a whole board without showing a trigger.
  EXPECT_EQ(triggers("h081"), 0);
}

}  // namespace
