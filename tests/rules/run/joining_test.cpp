// Cards and hats joining a run: the fixed order of the steps, with hooks that add further
// cards and hats running inside them, depth first.
#include <gtest/gtest.h>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/run_fixture.h"

namespace {

using Keys = std::vector<std::string>;

// Runs card_add and hat_add on a started run and compares the shared trace, written by both the
// content's hooks and the recording profile, with the expected order line by line. The fixture
// first starts a tabby run, which leaves h991 as the one hat and five cards in the deck. It then
// clears the trace, so a test sees the lines of its own joins and not those of the new run.
class JoiningTest : public RunTest {
 protected:
  JoiningTest() {
    run().game_new("tabby");
    trace.clear();
  }
};

TEST_F(JoiningTest, CardRunsItsOnAddThenEveryHatBottomFirstThenDiscovery) {
  run().hat_add(HatData::from_key("h990"));
  trace.clear();
  run().card_add(CardData::from_key("c992"));
  EXPECT_EQ(trace, (Keys{"c992 on_add", "h991 on_card_add c992", "h990 on_card_add c992",
                         "discovery_set c992"}));
  EXPECT_EQ(run().deck.back()->key, "c992");
}

TEST_F(JoiningTest, HatAddedByTheJoiningCardSeesThatCard) {
  // c994's on_add adds h992, which is on the stack before the hats are asked.
  run().card_add(CardData::from_key("c994"));
  // The nested hat_add finishes, discovery included, before the hats are asked about c994, so h992
  // is asked about the very card that brought it.
  EXPECT_EQ(trace, (Keys{"c994 on_add", "h992 on_add", "discovery_set h992",
                         "h991 on_card_add c994", "h992 on_card_add c994", "discovery_set c994"}));
  EXPECT_EQ(hat_keys(), (Keys{"h991", "h992"}));
}

TEST_F(JoiningTest, HatThatAddsACardSeesItsOwnOnCardAddBeforeItIsDiscovered) {
  run().hat_add(HatData::from_key("h991"));
  // Two hats answer for c990: the h991 from the fixture and the new one, which is already on the
  // stack while its own on_add runs.
  EXPECT_EQ(trace, (Keys{"h991 on_add", "c990 on_add", "h991 on_card_add c990",
                         "h991 on_card_add c990", "discovery_set c990", "discovery_set h991"}));
  EXPECT_EQ(hat_keys(), (Keys{"h991", "h991"}));
}

TEST_F(JoiningTest, PaintedCardDiscoversItsPaintAfterItselfWithoutThePaintsHooks) {
  CardDataPtr card = CardData::from_key("c990");
  card->paint = PaintData::from_key("p990");
  run().card_add(card);
  EXPECT_EQ(trace, (Keys{"c990 on_add", "h991 on_card_add c990", "discovery_set c990",
                         "discovery_set p990"}));
}

TEST_F(JoiningTest, NothingJoinsForAMissingCardOrHat) {
  const auto deck_size = run().deck.size();
  run().card_add(nullptr);
  run().hat_add(nullptr);
  EXPECT_EQ(run().deck.size(), deck_size);
  EXPECT_EQ(run().hats.size(), 1u);
  EXPECT_TRUE(trace.empty());
}

TEST_F(JoiningTest, ContentAddsCardsThroughItsViewOfTheRun) {
  content_run().card_add(CardData::from_key("c992"));
  EXPECT_EQ(run().deck.back()->key, "c992");
  EXPECT_EQ(trace.front(), "c992 on_add");
  EXPECT_EQ(content_run().cards_per_match(), 3);
  EXPECT_EQ(content_run().cat(), run().cat);
  EXPECT_TRUE(content_run().card_unlocked("c990"));
  EXPECT_FALSE(content_run().card_unlocked("c993"));
  // With no run in memory the content sees no run.
  run().loaded = false;
  EXPECT_FALSE(content_run().loaded());
  // The run object still holds its cat; the view answers null because loaded is false.
  EXPECT_EQ(content_run().cat(), nullptr);
  EXPECT_FALSE(content_run().card_unlocked("c990"));
}

}  // namespace
