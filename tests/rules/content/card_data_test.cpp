// Cards: coins and their books, signals, identification and ignition, the card record of the
// run file, duplicates and transformations.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/content/match_data.h"
#include "support/content_fixture.h"

namespace {

using engine::Json;

// Records the card's signals in the order they come.
struct SignalLog {
  // The connected functions hold the address of this log, so it must not be copied or moved, and
  // the card must not signal once the log is gone. Amounts are written with their sign, as in
  // "payout -3".
  explicit SignalLog(CardData& card) {
    card.updated.connect([this] { events.push_back("updated"); });
    card.money_payout_added.connect(
        [this](Money add) { events.push_back("payout " + std::to_string(add)); });
    card.money_bonus_added.connect(
        [this](Money add) { events.push_back("bonus " + std::to_string(add)); });
    card.card_identified.connect([this] { events.push_back("identified"); });
    card.card_ignited.connect([this] { events.push_back("ignited"); });
  }
  std::vector<std::string> events;
};

// A paint that adds payout when it is put on a card, and counts how often that happened.
class PayingPaint : public PaintData {
 public:
  // The coins are booked under the paint's own key. Assigning card.paint directly does not call
  // this, which is why tests can paint a card without changing its payout.
  bool on_add(CardData& card_data) override {
    ++adds;
    card_data.money_payout_add(3, key);
    return true;
  }
  // The count is shared by all instances, because each painted card gets a paint of its own and
  // the tests must notice a call on any of them.
  static inline int adds = 0;
};

class CardDataTest : public ContentTest {
 protected:
  // The two base payouts, 1 and 6, differ so that a transform shows which base was used. The paint
  // count is static and has to be reset here, or it would carry over from one test to the next.
  CardDataTest() {
    card_def_add("c990", 1, Rarity::COMMON, {"t_fruit"});
    card_def_add("c991", 6, Rarity::RARE, {"t_finance"});
    paint_def_add<PayingPaint>("p990");
    PayingPaint::adds = 0;
  }
};

TEST_F(CardDataTest, PayoutNeverFallsBelowZeroWhileTheBookKeepsTheAmountAsked) {
  CardDataPtr card = CardData::from_key("c990");
  SignalLog log(*card);
  // The payout goes from 1 to 0, not to -2, while the book and the signal both report the full -3.
  card->money_payout_add(-3, "h001");
  EXPECT_EQ(card->money_payout, 0);
  EXPECT_EQ(card->money(), 0);
  EXPECT_EQ(card->sources.get("h001"), -3);
  EXPECT_EQ(log.events, (std::vector<std::string>{"payout -3", "updated"}));
}

TEST_F(CardDataTest, BookEntriesStayAtAFirstZeroAndLeaveWhenTheyComeBackToZero) {
  CardDataPtr card = CardData::from_key("c990");
  card->money_payout_add(2, "c005");
  card->money_payout_add(-2, "c005");
  // 2 - 2 brings the entry back to zero and removes it, whereas a first amount of 0 below creates
  // an entry that stays.
  EXPECT_FALSE(card->sources.has("c005"));
  card->money_payout_add(0, "c006");
  EXPECT_TRUE(card->sources.has("c006"));
  card->money_bonus_add(0);  // the card's own key
  card->money_bonus_add(4, "k_ignite");
  card->money_bonus_add(-4, "k_ignite");
  EXPECT_EQ(card->sources_bonus.entries(), (std::vector<MoneyBook::Entry>{{"c990", 0}}));
  EXPECT_EQ(card->money(), card->money_payout + card->money_bonus);
}

TEST_F(CardDataTest, FloatingCoinsOfAFaceDownCardShowOnlyWhenAsked) {
  CardDataPtr card = CardData::from_key("c990");
  SignalLog log(*card);
  // Face down and with the last argument false, the card still gains its coins and signals the
  // update; just the floating text is held back.
  card->revealed = false;
  card->money_bonus_add(5, "c007", false);
  EXPECT_EQ(card->money_bonus, 5);
  EXPECT_EQ(log.events, (std::vector<std::string>{"updated"}));
  card->money_bonus_add(5, "c007");  // the default shows it face down too
  card->revealed = true;
  // Face up, the false no longer hides the text. The bonus has no floor as the payout has: 5 + 5 -
  // 15 = -5, and with the payout of 1 the card is worth -4.
  card->money_bonus_add(-15, "c007", false);
  EXPECT_EQ(card->money_bonus, -5);
  EXPECT_EQ(card->money(), -4);
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"updated", "bonus 5", "updated", "bonus -15", "updated"}));
}

TEST_F(CardDataTest, IdentifyActsOnceAndIgniteEveryTime) {
  CardDataPtr card = CardData::from_key("c990");
  SignalLog log(*card);
  card->identify();
  card->identify();
  EXPECT_TRUE(card->identified);
  // The second call changes nothing and signals nothing, so listeners may treat the signal as the
  // moment of identification.
  EXPECT_EQ(log.events, (std::vector<std::string>{"identified", "updated"}));

  log.events.clear();
  card->ignite(2);  // no ignition yet: this turn and two more
  EXPECT_TRUE(card->ignited_this_turn);
  EXPECT_EQ(card->ignited_turns, 2);
  card->ignited_this_turn = false;  // the next turn starts
  card->ignite(1);                  // already ignited: only more turns
  EXPECT_FALSE(card->ignited_this_turn);
  // The turns add up, 2 + 1 = 3, but the mark for this turn is set only when the card was not
  // burning before.
  EXPECT_EQ(card->ignited_turns, 3);
  EXPECT_EQ(log.events, (std::vector<std::string>{"ignited", "ignited"}));

  CardDataPtr other = CardData::from_key("c990");
  other->ignite(0);  // for the rest of this turn only
  // The mark for this turn alone counts as burning, so a check of ignited_turns by itself would
  // miss this card.
  EXPECT_TRUE(other->ignited());
  EXPECT_EQ(other->ignited_turns, 0);
}

TEST_F(CardDataTest, AFreshCardSavesOnlyItsKeyAndPayoutAndReadsBackEqual) {
  CardDataPtr card = CardData::from_key("c990");
  const Json saved = CardData::to_dict(*card);
  // Fields that still have their default value are left out of the record; key and payout are
  // written even so.
  EXPECT_EQ(saved, Json::parse(R"({"key": "c990", "payout": 1})"));
  CardDataPtr read = CardData::from_dict(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(CardData::to_dict(*read), saved);
  EXPECT_EQ(read->money(), 1);
}

TEST_F(CardDataTest, EveryLastingFieldSurvivesTheRunFileAndRoundStateDoesNot) {
  CardDataPtr card = CardData::from_key("c990");
  card->money_payout_add(4, "h002");
  card->money_payout_add(-1, "c030");
  card->money_bonus_add(7, "c031");
  card->counter = 3;
  card->price = 12;
  card->identified = true;
  // Placement is a set of flags, saved as one number: the two together give the 5 in the record
  // below.
  card->placement = CardData::Placement::CORNER | CardData::Placement::TOP;
  card->back = 1;
  // The paint is assigned without being put on, so the payout stays at 1 + 4 - 1 = 4.
  card->paint = PaintData::from_key("p990");
  card->paint_price = 25;
  card->ignite(2);
  card->board_i = 7;

  const Json saved = CardData::to_dict(*card);
  EXPECT_EQ(saved, Json::parse(R"({"key": "c990", "payout": 4, "counter": 3, "price": 12,
      "identified": true, "placement": 5, "back": 1, "paint": "p990", "paint_price": 25,
      "sources": {"h002": 4, "c030": -1}})"));

  CardDataPtr read = CardData::from_dict(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(CardData::to_dict(*read), saved);
  EXPECT_EQ(read->money_bonus, 0);
  // The saved payout already includes the book. Adding the sources again while reading would give
  // 7.
  EXPECT_EQ(read->money(), 4);
  EXPECT_TRUE(read->sources_bonus.empty());
  EXPECT_EQ(read->ignited_turns, 0);
  EXPECT_EQ(read->board_i, -1);
  // The paint comes back as its own instance, without paying out a second time.
  ASSERT_TRUE(read->paint);
  EXPECT_NE(read->paint, card->paint);
  // If reading called on_add, the card would gain 3 coins at every load.
  EXPECT_EQ(PayingPaint::adds, 0);
}

TEST_F(CardDataTest, SavedCardsOfRetiredOrUnknownKeysAreDroppedQuietly) {
  // A retired key, an unknown key, a missing key and a key that is not text all end the same way,
  // with a null card.
  for (const char* text : {R"({"key": "c063", "payout": 2})", R"({"key": "c999"})",
                           R"({"payout": 2})", R"({"key": 5})"}) {
    EXPECT_EQ(CardData::from_dict(Json::parse(text)), nullptr) << text;
  }
  EXPECT_TRUE(logged.empty());
}

TEST_F(CardDataTest, DamagedEntriesFallBackAndARemovedPaintLeavesTheCardUnpainted) {
  CardDataPtr read = CardData::from_dict(Json::parse(
      R"({"key": "c990", "payout": 7.9, "counter": "x", "paint": "p005",
          "sources": {"h001": "lots"}, "identified": 1})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->money_payout, 7);  // a number is cut to an integer
  EXPECT_EQ(read->counter, 0);
  // A number does not pass for a boolean, so the field keeps its default.
  EXPECT_FALSE(read->identified);
  EXPECT_EQ(read->paint, nullptr);
  // An amount that cannot be read drops its entry instead of leaving one at 0.
  EXPECT_TRUE(read->sources.empty());
  EXPECT_EQ(logged, (std::vector<std::string>{"[paint_data] p005 not found"}));
}

TEST_F(CardDataTest, ListsOfSavedCardsSkipWhatNoLongerExists) {
  Json saved = Json::parse(R"({"deck": [{"key": "c990"}, {"key": "c064"}, {"key": "c991"}],
                               "broken": [{"key": "c990"}, 3]})");
  DictReader reader = DictReader::over(saved);
  const CardList deck = reader.get_card_data_list("deck");
  // The retired c064 is left out and the others keep their order.
  ASSERT_EQ(deck.size(), 2u);
  EXPECT_EQ(deck[0]->key, "c990");
  EXPECT_EQ(deck[1]->key, "c991");
  // An entry that is not a record at all spoils the whole list, even though the first card in it
  // could be read.
  EXPECT_TRUE(reader.get_card_data_list("broken").empty());
}

TEST_F(CardDataTest, ADuplicateCarriesLastingStateButNotTheRound) {
  CardDataPtr card = CardData::from_key("c990");
  card->money_payout_add(2, "h001");
  card->money_bonus_add(3, "c010");
  card->counter = 4;
  card->identified = true;
  card->price = 8;
  card->paint = PaintData::from_key("p990");
  card->paint_price = 20;
  card->back = 1;
  card->placement = CardData::Placement::CENTER;
  card->ignite(2);
  card->revealed = false;
  card->board_i = 3;
  card->match_number = 1;
  card->match_master = true;
  card->deleted = true;

  // Everything set above is either lasting state, which the copy takes over, or the card's place
  // in the round, which goes back to its defaults.
  CardDataPtr copy = card->duplicate();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, card);
  EXPECT_EQ(copy->money_payout, 3);
  // The bonus and its book go along with a copy, although the run file leaves them out.
  EXPECT_EQ(copy->money_bonus, 3);
  EXPECT_EQ(copy->money(), 6);
  EXPECT_EQ(copy->counter, 4);
  EXPECT_TRUE(copy->identified);
  EXPECT_EQ(copy->price, 8);
  ASSERT_TRUE(copy->paint);
  // A shared paint would let a change made through one card show on the other.
  EXPECT_NE(copy->paint, card->paint);
  EXPECT_EQ(copy->paint->key, "p990");
  EXPECT_EQ(copy->paint_price, 20);
  EXPECT_EQ(copy->back, 1);
  EXPECT_EQ(copy->sources, card->sources);
  EXPECT_EQ(copy->sources_bonus, card->sources_bonus);
  EXPECT_EQ(copy->placement, CardData::Placement::NONE);
  EXPECT_FALSE(copy->ignited());
  EXPECT_TRUE(copy->revealed);
  EXPECT_EQ(copy->board_i, -1);
  EXPECT_FALSE(copy->matched());
  EXPECT_FALSE(copy->match_master);
  EXPECT_FALSE(copy->deleted);
  EXPECT_EQ(PayingPaint::adds, 0);  // the copy's paint is not put on again
  EXPECT_TRUE(run.deck.empty());    // the caller adds it
}

TEST_F(CardDataTest, TransformGivesTheNewBasePlusTheBookAndJoinsTheDeck) {
  CardDataPtr card = CardData::from_key("c990");
  card->money_payout_add(3, "h001");  // payout 4, book +3
  card->money_bonus_add(2, "c010");
  card->counter = 2;
  // The new payout is the new base plus the book, 6 + 3 = 9, not the old payout of 4 carried over.
  // With the bonus of 2 the card is worth 11.
  CardDataPtr turned = card->transform("c991");  // base payout 6
  ASSERT_TRUE(turned);
  EXPECT_TRUE(card->deleted);
  EXPECT_EQ(turned->key, "c991");
  EXPECT_EQ(turned->money_payout, 9);
  EXPECT_EQ(turned->money_bonus, 2);
  EXPECT_EQ(turned->money(), 11);
  EXPECT_EQ(turned->sources, card->sources);
  EXPECT_EQ(turned->counter, 2);
  EXPECT_FALSE(turned->deleted);
  // Unlike duplicate, transform adds the new card to the deck itself, so a caller that added it
  // too would have it twice.
  EXPECT_EQ(run.deck, (CardList{turned}));
}

TEST_F(CardDataTest, TransformNeverGivesANegativePayout) {
  // Losses that the payout's floor absorbed stay in the book; the new payout stops at 0.
  CardDataPtr card = CardData::from_key("c990");
  card->paint = PaintData::from_key("p990");
  // The payout stops at 0 but the book holds -8, so the transform reckons 6 - 8 = -2 and has to
  // apply the floor again. Starting from the coins really lost, just 1, would wrongly give 5.
  card->money_payout_add(-8, "p990");
  CardDataPtr turned = card->transform("c991");
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->money_payout, 0);
  EXPECT_EQ(turned->money(), 0);
  EXPECT_EQ(turned->sources.get("p990"), -8);
}

TEST_F(CardDataTest, TransformIntoAnUnknownKeyLeavesTheCardAsItWas) {
  CardDataPtr card = CardData::from_key("c990");
  // The new key is checked before anything changes, so a failed transform neither marks the card
  // deleted nor touches the deck.
  EXPECT_EQ(card->transform("c999"), nullptr);
  EXPECT_FALSE(card->deleted);
  EXPECT_TRUE(run.deck.empty());
}

TEST_F(CardDataTest, NextMatchCheckLooksAtTheMatchRightAfterTheMastersOwn) {
  CardDataPtr master = CardData::from_key("c990");
  // The master was matched as number 2, so only number 3 counts as the next match; 4 is already
  // one too late.
  master->match_number = 2;
  master->match_master = true;
  MatchData next;
  next.card_data_list = {CardData::from_key("c991"), CardData::from_key("c991")};
  EXPECT_TRUE(master->next_match_check_type(next, 3, "t_finance"));
  EXPECT_FALSE(master->next_match_check_type(next, 3, "t_fruit"));
  EXPECT_FALSE(master->next_match_check_type(next, 4, "t_finance"));
  // The check accepts any room type with a match_number, so this small struct is enough to try
  // that form.
  struct Room {
    int match_number = 3;
  } room;
  EXPECT_TRUE(master->next_match_check_type(next, room, "t_finance"));
  // The other cards of the set carry the same match number, so without the master mark each of
  // them would answer as well.
  master->match_master = false;
  EXPECT_FALSE(master->next_match_check_type(next, 3, "t_finance"));
}

}  // namespace
