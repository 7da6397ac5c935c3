// The cards that transform at the end of a round, over played rounds: what the deck holds
// after each round, with the lasting gains carried over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_rows_fixture.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class TransformingCardsTest : public card_rows::CardRowsPlayer {
 protected:
  // A new room for the next round of the same run, the goal hat free.
  void round_begin(int turns = 8) {
    // The old room goes before the looks it recorded into are emptied, and start() comes last,
    // once the turns and the goal hat are set. Counts read from looks_ therefore cover the newest
    // round only.
    game_.reset();
    looks_ = RecordingLooks{};
    run().turns = turns;
    goal_free();
    start();
  }
  // Sorted, so the tests compare what the deck holds and do not depend on where a transformed card
  // ends up.
  std::vector<std::string> deck_keys() {
    std::vector<std::string> keys;
    for (const CardDataPtr& card : run().deck) keys.push_back(card->key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

struct Chain {
  std::string key;
  std::string becomes;
};

// Only one card of the pair gets the extra 2, so the check adds up both payouts and need not know
// which of the new cards carries it. With a base payout of 1, the sum would have to be 2 * 1 + 2 =
// 4.
TEST_F(TransformingCardsTest, MatchedCardsBecomeTheNextOfTheirChainWithTheirGains) {
  for (const Chain& chain :
       std::vector<Chain>{{"c070", "c071"}, {"c071", "c072"}, {"c073", "c904"}, {"c904", "c073"}}) {
    SCOPED_TRACE(chain.key);
    run().deck.clear();
    const CardDataPtr first = deck_add_key(chain.key);
    deck_add_key(chain.key);
    first->money_payout_add(2, "test");
    round_begin(1);
    match(chain.key);
    round_finish();
    EXPECT_EQ(deck_keys(), (std::vector<std::string>{chain.becomes, chain.becomes}));
    const Money base = CardData::from_key(chain.becomes)->money_payout;
    Money payouts = 0;
    for (const CardDataPtr& card : run().deck) payouts += card->money_payout;
    EXPECT_EQ(payouts, 2 * base + 2);
  }
}

// The only turn goes to the c001 pair, so the round ends with both c070 cards still in the deck
// and unmatched.
TEST_F(TransformingCardsTest, AnUnmatchedCloudStaysACloud) {
  deck_add_key("c070");
  deck_add_key("c070");
  deck_add_key("c001");
  deck_add_key("c001");
  round_begin(1);
  match("c001");
  round_finish();
  EXPECT_EQ(deck_keys(), (std::vector<std::string>{"c001", "c001", "c070", "c070"}));
}

// The deck is filled once and carried through three rounds; each key in the loop is what the pair
// must be after that round.
TEST_F(TransformingCardsTest, TheMagicWandAndTheOldLogTurnIntoEachOtherRoundAfterRound) {
  deck_add_key("c073");
  deck_add_key("c073");
  for (const char* key : {"c904", "c073", "c904"}) {
    round_begin(1);
    // The key is read from the deck because it alternates: c073 in the first round, c904 in the
    // second, c073 again in the third.
    match(run().deck.front()->key);
    round_finish();
    EXPECT_EQ(deck_keys(), (std::vector<std::string>{key, key}));
  }
}

TEST_F(TransformingCardsTest, ATransformedCardStillScoresItsRound) {
  deck_add_key("c073");
  deck_add_key("c073");
  round_begin(1);
  match("c073");
  round_finish();
  // The pair has turned into another card by the end of the round, yet the count must still show
  // 10, which is 5 for each matched card.
  EXPECT_EQ(looks_.fields.money_after_matches, 2 * 5);
}

TEST_F(TransformingCardsTest, CoinsCountedUpToTheirChanceGrowIntoTheNextCoin) {
  for (const Chain& chain : std::vector<Chain>{{"c118", "c117"}, {"c117", "c116"}}) {
    SCOPED_TRACE(chain.key);
    run().deck.clear();
    for (int k = 0; k < 2; ++k) deck_add_key(chain.key)->counter = 7;  // 16 after the match
    round_begin(1);
    match(chain.key);
    round_finish();
    EXPECT_EQ(deck_keys(), (std::vector<std::string>{chain.becomes, chain.becomes}));
    // The count does not carry over to the new coin, unlike the payout gains of the chains above.
    for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->counter, 0);
  }
}

TEST_F(TransformingCardsTest, TheSquireBecomesTheHeroOfTheMatchAfterIts) {
  struct Case {
    std::string after;  // the match right after the squire's
    std::string hero;   // what the squire becomes; "c120" for nothing
  };
  for (const Case& c : std::vector<Case>{{"c114", "c083"},
                                         {"c012", "c096"},
                                         {"c017", "c087"},
                                         {"c104", "c090"},
                                         {"c001", "c120"},
                                         {"", "c120"}}) {
    SCOPED_TRACE(c.after);
    run().deck.clear();
    deck_add_key("c120");
    deck_add_key("c120");
    if (!c.after.empty()) {
      deck_add_key(c.after);
      deck_add_key(c.after);
    }
    // One turn for the squire's match and one for the match after it; the row with no second pair
    // leaves its last turn unplayed.
    round_begin(2);
    match("c120");
    if (!c.after.empty()) match(c.after);
    round_finish();
    // Counts just the expected key, since the other pair is in the deck too. No row expects the
    // key it matches second, so 2 means both squires.
    EXPECT_EQ(std::count_if(run().deck.begin(), run().deck.end(),
                            [&](const CardDataPtr& card) { return card->key == c.hero; }),
              2);
  }
}

TEST_F(TransformingCardsTest, ArmourMatchesPlayTheArmourSoundOncePerMatch) {
  for (const char* key : {"c106", "c112", "c113", "c114", "c127"}) {
    SCOPED_TRACE(key);
    run().deck.clear();
    deck_add_key(key);
    deck_add_key(key);
    round_begin();
    match(key);
    // Both cards of the pair are matched, so a sound played per card would count 2 here.
    EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "sound SoundArmor"), 1);
  }
}

// The rain cloud's match lets the rain fade in, once per match.
TEST_F(TransformingCardsTest, ARainCloudMatchFadesTheRainIn) {
  struct FadeLooks : MatchGameLooks {
    void sound_fade_in(const std::string& name, double seconds) override {
      fades.push_back(name + " " + std::to_string(seconds));
    }
    std::vector<std::string> fades;
  } looks;
  // This room never starts a round: the hooks are called on it directly, with looks that record
  // nothing but fades.
  MatchGame game(MatchGameServices{&run(), &rules_.profile(), nullptr, nullptr}, &looks);
  const CardDataPtr master = CardData::from_key("c072");
  const CardDataPtr partner = CardData::from_key("c072");
  // Both cards run their hook below, but just this one is marked as master, which is what keeps
  // the fade to one.
  master->match_master = true;
  MatchData match;
  master->on_match(match, game);
  partner->on_match(match, game);
  EXPECT_EQ(looks.fades, (std::vector<std::string>{"SoundRain " + std::to_string(1.0)}));
}

}  // namespace
