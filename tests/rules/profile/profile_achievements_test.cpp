// Achievement flags: the stored true flags are re-sent to the Steam client when the profile
// loads, and only on Steam.
#include <string>

#include "profile_game.h"

namespace {

std::string steam_dir() {
  return "profiles/" + std::to_string(RecordingSteam::USER) + "/";
}

TEST_F(ProfileGame, OnSteamTheTrueFlagsAreResentWhenTheProfileLoads) {
  start("2026-03-07", true);
  ASSERT_EQ(platform().platform(), "steam");
  EXPECT_TRUE(steam_achieved.empty());
  profile().achievements["stack_10"] = true;
  profile().achievements["stack_20"] = false;
  profile().achievements["win_grumpy"] = true;
  quit();
  EXPECT_TRUE(steam_achieved.empty());  // nothing in play sends a flag

  start("2026-03-08", true);
  EXPECT_EQ(profile().profile_path().find(steam_dir()) != std::string::npos, true);
  EXPECT_EQ(steam_achieved, (std::vector<std::string>{"stack_10", "win_grumpy"}));
  // A reset leaves none to send.
  steam_achieved.clear();
  profile().profile_reset();
  EXPECT_TRUE(steam_achieved.empty());
  EXPECT_TRUE(profile().achievements.empty());
}

TEST_F(ProfileGame, OffSteamNoFlagIsSentAndTheFlagsStayInTheFile) {
  profile_file_write(R"({"achievements": {"stack_10": true}})");
  start();
  quit();
  EXPECT_TRUE(steam_achieved.empty());
  EXPECT_EQ(profile_file()["achievements"], engine::Json::parse(R"({"stack_10": true})"));
}

}  // namespace
