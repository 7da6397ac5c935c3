// Cards that join the run's deck while a round is played: a card transformed in the middle of
// the round, a card a hook adds, the cards the board services deal. The room follows each from
// its first hook on (its reveals, hides, identifications and ignitions count in the round) and
// gives it one view; after the cleanup a card that joins waits for the next round.
#include <gtest/gtest.h>

#include <algorithm>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// A card that turns into `into` when it is matched.
class ChangingCard : public JournalCard {
 public:
  ChangingCard(const std::string& new_key, Journal* journal, std::string into)
      : JournalCard(new_key, journal), into_(std::move(into)) {}
  bool on_match(MatchData& match, MatchGame& game) override {
    JournalCard::on_match(match, game);
    became = transform(into_);
    return true;
  }
  CardDataPtr became;

 private:
  std::string into_;
};

class MatchJoiningTest : public MatchGameTest {
 protected:
  int views_of(const std::string& key) const {
    return static_cast<int>(std::count(looks_.views_made.begin(), looks_.views_made.end(), key));
  }
};

TEST_F(MatchJoiningTest, ACardTransformedInTheRoundPlaysInTheRoomFromThenOn) {
  auto changing = std::make_shared<ChangingCard>("A", &journal_, "c001");
  run().deck.push_back(changing);
  deck_set("ABB");
  start();
  press_key("A");
  press_key("A");
  const CardDataPtr became = changing->became;
  ASSERT_TRUE(became);
  EXPECT_TRUE(changing->deleted);
  EXPECT_EQ(views_of("c001"), 1);
  // The new card's signals reach the room: the round counts what happens to it.
  looks_.calls.clear();
  became->identify();
  became->ignite(1);
  const Money reveals = room().total_reveals;
  became->reveal();
  EXPECT_EQ(room().identify_count, 1);
  EXPECT_EQ(room().ignite_count, 1);
  EXPECT_EQ(room().total_reveals, reveals + 1);
  EXPECT_EQ(room().stat_card_reveals["c001"], 1);
  EXPECT_NE(std::find(looks_.calls.begin(), looks_.calls.end(), "sound SoundIdentify"),
            looks_.calls.end());
  EXPECT_NE(std::find(looks_.calls.begin(), looks_.calls.end(), "sound SoundIgnite"),
            looks_.calls.end());
}

TEST_F(MatchJoiningTest, ACardAHookAddsIsFollowedBeforeItsOwnHooksRun) {
  // The hat adds a card in its reveal hook; the added card's hooks then run with the room.
  class AddingHat : public JournalHat {
   public:
    using JournalHat::JournalHat;
    bool on_card_reveal(CardData& card, MatchGame& game) override {
      if (card.key == "A" && !added) {
        added = std::make_shared<JournalCard>("N", &journal);
        game.run().card_add(added);
      }
      return false;
    }
    std::shared_ptr<JournalCard> added;
    Journal journal;
  };
  auto hat = std::make_shared<AddingHat>("h_add", &journal_, false);
  run().hats.push_back(hat);
  deck_set("AABB");
  start();
  press_key("A");
  ASSERT_TRUE(hat->added);
  EXPECT_EQ(views_of("N"), 1);
  hat->added->reveal();
  hat->added->hide();
  EXPECT_EQ(hat->journal, (Journal{"N on_reveal", "N on_hide"}));
  EXPECT_EQ(room().stat_card_reveals["N"], 1);
}

TEST_F(MatchJoiningTest, CardsTheBoardServicesDealGetOneViewAndAreFollowedOnce) {
  deck_set("AA");
  start();
  const CardDataPtr added = std::make_shared<JournalCard>("N", &journal_);
  room().state_queue([&] { room().card_add_random_to_board({added}); });
  settle();
  EXPECT_EQ(views_of("N"), 1);
  room().cards_add_and_match({std::make_shared<JournalCard>("M", &journal_),
                              std::make_shared<JournalCard>("M", &journal_)});
  settle();
  EXPECT_EQ(views_of("M"), 2);
  // Followed once: one reveal counts once.
  added->reveal();
  EXPECT_EQ(room().stat_card_reveals["N"], 1);
}

TEST_F(MatchJoiningTest, ACardThatJoinsAfterTheCleanupWaitsForTheNextRound) {
  deck_set("AA");
  run().hat_cost = 0;
  auto goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
  run().hat_goal = goal;
  const auto goal_card = std::make_shared<JournalCard>("G", &journal_);
  run().hat_goal_cards = {goal_card};
  start();
  press_key("A");
  press_key("A");
  frames(400, 0.025);
  ASSERT_TRUE(room().victory);
  ASSERT_NE(std::find(run().deck.begin(), run().deck.end(), goal_card), run().deck.end());
  EXPECT_EQ(views_of("G"), 0);
  goal_card->identify();
  EXPECT_EQ(room().identify_count, 0);
}

}  // namespace
