// Discovery and won-run counts, and the two cats that play unlocks: the wizard by discovery,
// grumpy by the rounds won that the profile counts.
#include <string>

#include <memory>

#include "profile_game.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"

namespace {

using engine::Json;

TEST_F(ProfileGame, DiscoveryKeepsAKnownCountAndWonRunsCountUp) {
  profile_file_write(R"({"discovery": {"c001": 3}})");
  start();
  frame();
  profile().discovery_set("c001");
  EXPECT_FALSE(profile().saving());  // nothing new: no save
  EXPECT_EQ(profile().discovery.value_or("c001", -1), 3);
  profile().discovery_set("p003");
  EXPECT_EQ(profile().discovery.value_or("p003", -1), 0);
  EXPECT_TRUE(content_profile().discovered("p003"));
  EXPECT_TRUE(profile().saving());
  frame();
  profile().discovery_win("h034");
  profile().discovery_win("h034");
  profile().discovery_win("c001");
  EXPECT_TRUE(profile().saving());
  EXPECT_EQ(profile().discovery, (OrderedMap<int>{{"c001", 4}, {"p003", 0}, {"h034", 2}}));
}

// A wizard whose deck is two keys, asked the way the cat asks: through the content's view of
// the profile.
class TwoCardWizard : public CatData {
 public:
  TwoCardWizard() { key = "wizard"; }
  bool unlock_check() const override {
    return content_profile().discovered("c124") && content_profile().discovered("c017");
  }
};

TEST_F(ProfileGame, TheLastCardOfTheWizardsDeckUnlocksTheWizardOnce) {
  start();
  game_data().cat_defs.add("wizard", std::make_shared<TwoCardWizard>());
  profile().discovery_set("c124");
  EXPECT_FALSE(profile().cat_unlocks.contains("wizard"));
  profile().discovery_set("c017");
  EXPECT_EQ(profile().cat_unlocks.value_or("wizard", -1), 0);
  EXPECT_EQ(profile().notifications, (std::vector<std::string>{"cat_wizard"}));
  // A further discovery adds nothing, and a wizard already unlocked keeps its difficulty.
  profile().cat_unlocks["wizard"] = 2;
  profile().discovery_set("c001");
  EXPECT_EQ(profile().cat_unlocks.value_or("wizard", -1), 2);
  EXPECT_EQ(profile().notifications.size(), 1u);
}

TEST_F(ProfileGame, GrumpyReadsTheRoundsWonThatTheProfileCountsInTotal) {
  start();
  const CatData* grumpy = game_data().cat_defs.get("grumpy");
  ASSERT_TRUE(grumpy);
  profile().stat_add("rounds_won", "orange", 29);
  EXPECT_FALSE(grumpy->unlock_check());
  profile().stat_add("rounds_won", "wizard", 1);
  EXPECT_TRUE(grumpy->unlock_check());
}

}  // namespace
