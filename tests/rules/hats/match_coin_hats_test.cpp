// The match hats that change card coins, played in the headless match room: each row sets up
// cards of chosen types (and positions), makes the row's matches in order and checks only the
// hat's own share: the entries its key booked on the cards, the coins it collected and how
// often it showed a trigger.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/match/match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Plays table rows of hats in the headless match room, followed by two single tests. A HatRow is
// turned into cards, hats and a started room, and its keys are matched in order. Then the entries
// under the hat's key in the listed cards' sources_bonus and sources are compared with the row's
// CardShares. Collected coins and triggers are read back from the fixture's hat_journal_, filtered
// by the hat's key, so a second hat in the room can't disturb a row. The order matters: cards and
// hats go in before start(), board positions and the bar are set after it, and the matches come
// last.
struct DeckCard {
  std::string key;
  std::vector<std::string> types;
  int slot = -1;  // -1: wherever the deal put it
  Money payout = 0;
  bool identified = false;
};

// What the hat booked on one card (by its index among the row's cards); none: no entry.
struct CardShare {
  // The index runs over the joined parts and leaves out the fillers: after two joined pairs, 0 and
  // 1 are the first set, 2 and 3 the second.
  int card;
  // An empty optional, written {}, demands that no entry exists. That differs from an entry of 0:
  // the first clothing match in the h097 row expects {0, 0, {}}, an entry that was booked with the
  // value 0.
  std::optional<Money> bonus;
  // The change the hat booked, not the card's total, so it can be negative: h048 books -1 on
  // finance cards.
  std::optional<Money> payout;
  std::optional<Money> payout_after = std::nullopt;  // the card's whole payout at the end
};

// One parameter of the suite. The fields from hats_below on have defaults, so most rows end at the
// trigger count.
struct HatRow {
  const char* name;
  const char* hat;
  std::vector<DeckCard> cards;
  std::vector<std::string> matches;  // keys, in the order they are matched
  // A card without a share here isn't checked: h004_only_the_first_match looks at cards 0 and 2
  // and leaves 1 and 3 unread. To prove that a card got nothing, list it with two empty values.
  std::vector<CardShare> shares;
  // One amount per collection, in order: two cards that give 3 each are {3, 3}, not {6}. An empty
  // list demands that the hat collected nothing.
  std::vector<Money> collected;
  // Independent of the coins: h017 collects twice without a trigger, and h064 triggers without a
  // hero to pay.
  int triggers = 0;
  std::vector<std::string> hats_below = {};  // hats of the run beneath the tested one
  int bar = 0;                               // the bar multiplier before the first match
  bool fixed_first = false;                  // the first match's multiplier is fixed ahead
};

// Two cards are one set; filler cards sit in corners the rows keep clear of.
std::vector<DeckCard> pair(const std::string& key, std::vector<std::string> types, int slot_a = -1,
                           int slot_b = -1, Money payout = 0) {
  // The two cards differ in nothing but their slot. Cards that need the identified flag are
  // written out in the row instead, since it can't be passed here.
  return {{key, types, slot_a, payout}, {key, types, slot_b, payout}};
}
// Keeps the order of the parts, which the card indices in the shares rely on.
std::vector<DeckCard> join(std::vector<std::vector<DeckCard>> parts) {
  std::vector<DeckCard> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class MatchCoinHatsTest : public MatchHatTest, public ::testing::WithParamInterface<HatRow> {};

// Checks presence and value of the hat's entries separately, so a missing entry and a wrong amount
// fail with different messages.
TEST_P(MatchCoinHatsTest, TheHatBooksItsOwnShare) {
  const HatRow& row = GetParam();
  CardList cards;
  for (const DeckCard& deck_card : row.cards) {
    cards.push_back(card_typed(deck_card.key, deck_card.types, deck_card.payout));
    // Set before the hats are added and the round starts, so h032 finds the flag in place at the
    // first match.
    cards.back()->identified = deck_card.identified;
  }
  // The fillers stay out of the cards list, so share indices don't shift. No row matches "Z", so
  // two cards are still on the board when a row with a single pair has matched it.
  const CardDataPtr filler_a = card_typed("Z", {});
  const CardDataPtr filler_b = card_typed("Z", {});
  // The hats beneath must be added first. In the h046 row h002 books 1 on a card that pays 2, and
  // h046 above it then collects 2 + 1 = 3 from each.
  for (const std::string& below : row.hats_below) hat_def_add(below);
  hat_def_add(row.hat);
  start();
  // Positions can be set once start() has dealt the cards. The board is four wide, so slots 5 and
  // 10 touch diagonally and share the neighbours 6 and 9: in the h021 row the card at 6 gets 2,
  // those at 1 and 11 get 1, and the one at 0 gets nothing.
  board_place(filler_a, 12);
  board_place(filler_b, 15);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (row.cards[i].slot >= 0) board_place(cards[i], row.cards[i].slot);
  }
  // The bar follows the experience; the two reveals of the first match keep it where it is.
  while (room().multi_add < row.bar) room().xp_add(1);
  if (row.fixed_first) {
    // The record of the first match has to exist before it can be fixed, so it is made ahead of
    // the match that will use it.
    room().matches_ensure_up_to(0);
    room().matches[0]->multiplier_fixed_set(1, "test");
  }
  for (const std::string& key : row.matches) match(key);

  for (const CardShare& share : row.shares) {
    SCOPED_TRACE("card " + std::to_string(share.card));
    // at() throws on an index outside the row's cards, so a mistyped share fails instead of
    // reading past the end.
    const CardData& card = *cards.at(static_cast<std::size_t>(share.card));
    // Compares in both directions: an entry the row doesn't expect fails just as a missing one
    // does.
    EXPECT_EQ(card.sources_bonus.has(row.hat), share.bonus.has_value());
    if (share.bonus) {
      EXPECT_EQ(card.sources_bonus.get(row.hat), *share.bonus);
    }
    EXPECT_EQ(card.sources.has(row.hat), share.payout.has_value());
    if (share.payout) {
      EXPECT_EQ(card.sources.get(row.hat), *share.payout);
    }
    // The whole payout shows what the entry alone can't: a finance card at 0 with -1 booked by
    // h048 still ends at 0, while one that started at 4 ends at 3.
    if (share.payout_after) {
      EXPECT_EQ(card.money_payout, *share.payout_after);
    }
  }
  // The expected amounts are put into the journal's own wording, so the comparison below covers
  // their number, order and value at once.
  Journal expected;
  for (Money amount : row.collected)
    expected.push_back(std::string(row.hat) + " collected " + std::to_string(amount));
  Journal collected;
  int triggers = 0;
  for (const std::string& line : hat_journal_) {
    // rfind with position 0 is a prefix test, as the amount follows the word. The trigger line has
    // no such tail and is compared whole.
    if (line.rfind(std::string(row.hat) + " collected", 0) == 0) collected.push_back(line);
    if (line == std::string(row.hat) + " triggered") ++triggers;
  }
  EXPECT_EQ(collected, expected);
  EXPECT_EQ(triggers, row.triggers);
}

// Cards 0 and 1 are A, 2 and 3 are B. It has to stand above kRows: objects in one source file are
// initialised in order, and the rows copy it.
const std::vector<DeckCard> kAB = join({pair("A", {}), pair("B", {})});

// clang-format off
const HatRow kRows[] = {
    {"h002_bar_1_gives_1_per_card", "h002", kAB, {"A"}, {{0, 1, {}}, {1, 1, {}}, {2, {}, {}}}, {}, 1},
    {"h002_gives_the_bar_at_the_match", "h002", kAB, {"A"}, {{0, 3, {}}, {1, 3, {}}}, {}, 1, {}, 3},
    {"h002_a_fixed_match_still_gets_it", "h002", kAB, {"A"}, {{0, 1, {}}, {1, 1, {}}}, {}, 1, {}, 0, true},
    {"h004_only_the_first_match", "h004", kAB, {"A", "B"}, {{0, 5, {}}, {2, {}, {}}}, {}, 1},
    {"h012_earlier_animals", "h012",
     join({pair("D", {"t_animal"}), pair("B", {}), pair("C", {"t_animal"})}), {"D", "B", "C"},
     {{0, 1, {}}, {1, 1, {}}, {2, {}, {}}, {4, {}, {}}}, {}, 1},
    {"h012_no_earlier_animal", "h012", join({pair("D", {"t_animal"})}), {"D"}, {{0, {}, {}}}, {}, 0},
    {"h016_food_no_fruit_feeds_goats", "h016",
     join({pair("F", {"t_food"}), pair("c047", {"t_animal"})}), {"F"}, {{2, 1, {}}, {3, 1, {}}}, {}, 1},
    {"h016_without_goats_still_shows", "h016", join({pair("F", {"t_food"})}), {"F"}, {}, {}, 1},
    {"h016_fruit_is_no_match_for_it", "h016",
     join({pair("F", {"t_food", "t_fruit"}), pair("c047", {})}), {"F"}, {{2, {}, {}}}, {}, 0},
    {"h017_collects_without_a_trigger", "h017", join({pair("P", {"t_produce"})}), {"P"}, {}, {2, 2}, 0},
    {"h021_finance_pays_its_neighbours", "h021",
     join({pair("F", {"t_finance"}, 5, 10), {{"N", {}, 1}, {"N", {}, 6}, {"M", {}, 11}, {"M", {}, 0}}}),
     {"F"}, {{2, {}, 1}, {3, {}, 2}, {4, {}, 1}, {5, {}, {}}}, {}, 1},
    {"h028_collects_fruit_payout", "h028", join({pair("F", {"t_fruit"}, -1, -1, 3)}), {"F"}, {}, {3, 3}, 1},
    {"h032_identified_cards", "h032", join({{{"I", {}, -1, 0, true}, {"I", {}, -1, 0, true}}, pair("B", {})}),
     {"I", "B"}, {{0, 1, {}}, {1, 1, {}}, {2, {}, {}}}, {}, 1},
    {"h046_collects_payout_and_this_matchs_bonus", "h046", join({pair("S", {"t_structure"}, -1, -1, 2)}),
     {"S"}, {}, {3, 3}, 1, {"h002"}},
    {"h048_finance_at_0_stays_at_0", "h048",
     join({pair("F", {"t_finance"}), {{"S", {"t_structure"}}, {"S", {"t_structure"}}}}), {"F"},
     {{0, {}, -1, 0}, {2, {}, 2, 2}}, {}, 1},
    {"h048_without_structures", "h048", join({pair("F", {"t_finance"}, -1, -1, 4)}), {"F"},
     {{0, {}, -1, 3}}, {}, 0},
    {"h049_furniture_next_to_structures", "h049",
     join({pair("S", {"t_structure"}, 5, 10), {{"U", {"t_furniture"}, 6}, {"U", {"t_furniture"}, 0}}}),
     {"S"}, {{2, 4, {}}, {3, {}, {}}}, {}, 1},
    {"h050_trash_collects_5_each", "h050", join({pair("T", {"t_trash"})}), {"T"}, {}, {5, 5}, 1},
    {"h064_food_feeds_deck_heroes", "h064", join({pair("F", {"t_food"}), pair("H", {"t_hero"})}), {"F"},
     {{2, 1, {}}, {3, 1, {}}}, {}, 1},
    {"h064_without_heroes_still_shows", "h064", join({pair("F", {"t_food"})}), {"F"}, {}, {}, 1},
    {"h067_never_pays", "h067", join({pair("H", {"t_hero"}), pair("M", {"t_monster"})}), {"H", "M", },
     {{0, {}, {}}, {2, {}, {}}}, {}, 0},
    {"h068_coin_pays_earlier_finance", "h068",
     join({pair("F", {"t_finance"}), pair("c084", {"t_finance"})}), {"F", "c084"},
     {{0, {}, 2}, {1, {}, 2}, {2, {}, {}}}, {}, 1},
    {"h069_identifies_and_pays_board_c077", "h069", join({pair("c088", {}), pair("c077", {})}), {"c088"},
     {{2, {}, 1}, {3, {}, 1}}, {}, 1},
    {"h070_tool_pays_board_heroes", "h070", join({pair("T", {"t_tool"}), pair("H", {"t_hero"})}), {"T"},
     {{2, 2, {}}}, {}, 1},
    {"h075_first_match_is_left_alone", "h075", join({pair("X", {"t_charm", "t_clothing"})}), {"X"},
     {{0, {}, {}}}, {}, 0},
    {"h075_clothing_then_charm", "h075", join({pair("L", {"t_clothing"}), pair("C", {"t_charm"})}),
     {"L", "C"}, {{0, 2, {}}, {2, 2, {}}}, {}, 1},
    {"h075_both_kinds_pair_with_either", "h075",
     join({pair("C", {"t_charm"}), pair("X", {"t_charm", "t_clothing"})}), {"C", "X"},
     {{0, 2, {}}, {2, 2, {}}}, {}, 1},
    {"h076_one_hero_drawn_twice", "h076", join({pair("P", {"t_produce"}), {{"H", {"t_hero"}}}}), {"P"},
     {{2, 2, {}}}, {}, 1},
    {"h076_without_heroes", "h076", join({pair("P", {"t_produce"})}), {"P"}, {}, {}, 0},
    {"h084_first_match_is_left_alone", "h084", join({pair("X", {"t_trinket", "t_shiny"})}), {"X"},
     {{0, {}, {}}}, {}, 0},
    {"h084_shiny_then_trinket", "h084", join({pair("S", {"t_shiny"}), pair("T", {"t_trinket"})}),
     {"S", "T"}, {{0, {}, 2}, {3, {}, 2}}, {}, 1},
    {"h088_c051_pays_board_clothing", "h088", join({pair("c051", {}), pair("L", {"t_clothing"})}),
     {"c051"}, {{2, {}, 1}}, {}, 1},
    {"h095_before_the_bones", "h095", kAB, {"A", "B"}, {{0, 1, {}}, {2, 2, {}}}, {}, 3},
    {"h095_after_the_bones", "h095", kAB, {"A", "c905", "B"}, {{0, 1, {}}, {2, {}, {}}}, {}, 2},
    {"h097_tools_raise_later_clothing", "h097",
     join({pair("L", {"t_clothing"}), pair("T", {"t_tool"}), pair("K", {"t_clothing"})}), {"L", "T", "K"},
     {{0, 0, {}}, {2, {}, {}}, {4, 1, {}}}, {}, 2},
    {"h098_furniture_feeds_deck_food", "h098", join({pair("U", {"t_furniture"}), pair("F", {"t_food"})}),
     {"U"}, {{2, 1, {}}}, {}, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, MatchCoinHatsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<HatRow>& info) {
                           // googletest requires these names to be unique and made of letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

// The summoned cards have both types the two hats look for and the dealt ones are furniture, so a
// neighbour found by mistake would show as an entry.
TEST_F(MatchHatTest, AMatchAddedByAnEffectHasNoNeighboursToPay) {
  for (const char* key : {"N", "N", "U", "U"}) card_typed(key, {"t_furniture"});
  hat_def_add("h021");
  hat_def_add("h049");
  start();
  CardList summoned;
  for (int k = 0; k < 2; ++k) {
    // Made directly and not with card_typed, so these cards aren't part of the deal.
    summoned.push_back(std::make_shared<JournalCard>("F", nullptr));
    summoned.back()->types = {"t_finance", "t_structure"};
  }
  // The lambda holds summoned by reference, so the list must live until settle() has run the
  // queued step.
  room().state_queue([&] { room().cards_add_and_match(summoned); });
  settle();
  // Without this match the checks for missing entries would pass with nothing tested.
  ASSERT_EQ(room().match_number, 1);
  for (const CardDataPtr& card : room().board) {
    if (!card) continue;
    EXPECT_FALSE(card->sources.has("h021"));
    EXPECT_FALSE(card->sources_bonus.has("h049"));
  }
  EXPECT_TRUE(hat_journal_.empty());
}

// Two tool cards and one set of bones make a board that two matches clear, which brings the round
// to its end.
TEST_F(MatchHatTest, TheRoundsCountersAndBonesLastOneRound) {
  card_typed("T", {"t_tool"});
  card_typed("T", {"t_tool"});
  const std::shared_ptr<HatData> bones = hat_def_add("h095");
  const std::shared_ptr<HatData> tailor = hat_def_add("h097");
  run().hat_goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
  start();
  // One set of bones joins the round's deck, shuffled in and dealt with the rest.
  int bone_cards = 0;
  for (const CardDataPtr& card : run().deck) {
    if (card->key != "c905") continue;
    ++bone_cards;
    EXPECT_GE(card->board_i, 0);
    ASSERT_TRUE(card->paint);
    EXPECT_EQ(card->paint->key, "p901");
  }
  // Counts the whole set, while the loop above requires a board position for every bone.
  EXPECT_EQ(bone_cards, run().cards_per_match);

  match("T");
  // The next match would get 2, as in the h095 rows, where the first match books 1 and the second
  // 2. The other hat has counted one tool match.
  EXPECT_EQ(bones->counter, 2);
  EXPECT_EQ(tailor->counter, 1);
  match("c905");
  frames(400, 0.025);  // the round ends, is counted and cleaned up
  // The bones are gone from the deck and both counters are back at 0, so nothing carries over into
  // the next round.
  EXPECT_EQ(run().deck.size(), 2u);
  for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->key, "T");
  EXPECT_EQ(bones->counter, 0);
  EXPECT_EQ(tailor->counter, 0);
}

}  // namespace
