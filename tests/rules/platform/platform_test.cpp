/*
 * Checks how the platform layer works out where the game runs and what follows from that: profile
 * folder, window rules, Steam calls and community page. Two table tests cover the pure functions
 * for version numbers and detection. The others build a Platform from setup_with(), which plugs in
 * a fake Steam client and a fake URL opener. Both fakes write to one SetupRecord, so a test acts
 * on the Platform and then compares the record with the exact calls it expects. That record has to
 * outlive the Platform.
 */
#include "rules/platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_config.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "rules/platform/steam_client.h"
#include "support/rules_context.h"

namespace {

// A Steam client that answers as told and records every call.
class FakeSteam : public SteamClient {
 public:
  // The call list is borrowed, not owned: the client ends up inside the Platform, while the test
  // still reads the list from its own record.
  FakeSteam(bool initialises, std::uint64_t user, bool deck, std::vector<std::string>* calls)
      : initialises_(initialises), user_(user), deck_(deck), calls_(calls) {}
  // The call is noted before the answer is given, so a failed start leaves its trace too.
  bool init() override {
    calls_->push_back("init");
    return initialises_;
  }
  std::uint64_t user_id() const override {
    calls_->push_back("user_id");
    return user_;
  }
  bool is_steam_deck() const override {
    calls_->push_back("is_steam_deck");
    return deck_;
  }
  void run_callbacks() override { calls_->push_back("run_callbacks"); }
  void set_rich_presence(const std::string& key, const std::string& text) override {
    calls_->push_back("rich_presence " + key + "=" + text);
  }
  void set_achievement(const std::string& key) override { calls_->push_back("achievement " + key); }

 private:
  bool initialises_;
  std::uint64_t user_;
  bool deck_;
  std::vector<std::string>* calls_;
};

// Larger than 32 bits can hold, so an id narrowed on its way to the profile name would show.
constexpr std::uint64_t kSteamUser = 76561198000000001ULL;

struct SetupRecord {
  std::vector<std::string> steam_calls;
  std::vector<std::string> opened;
  // Read at each opening, so a test can change it after the Platform has been built.
  bool open_succeeds = true;
};

// The returned setup keeps a pointer and a reference into record, so record must stay in place for
// as long as the setup or a Platform made from it is used. Without steam_binding the client
// pointer stays null, which differs from a client whose init() fails.
PlatformSetup setup_with(SetupRecord& record, PlatformBuild build, bool steam_binding,
                         bool initialises, bool deck) {
  PlatformSetup setup;
  setup.build = build;
  setup.version_text = "1.2.3";
  setup.community_url = "https://chat.example/invite";
  setup.community_url_zh = "https://qq.example/group";
  if (steam_binding) {
    setup.steam = std::make_unique<FakeSteam>(initialises, kSteamUser, deck, &record.steam_calls);
  }
  setup.open_url = [&record](const std::string& url) {
    record.opened.push_back(url);
    return record.open_succeeds;
  };
  return setup;
}

// The log sink is global: it is replaced while action runs and reset afterwards, so later log
// lines do not reach the local vector. Messages arrive as views and are copied into strings to
// outlast the call.
std::vector<std::string> captured_warnings(const std::function<void()>& action) {
  std::vector<std::string> warnings;
  engine::log_sink_set([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::WARNING) warnings.emplace_back(message);
  });
  action();
  engine::log_sink_set({});
  return warnings;
}

TEST(VersionIntFromText, FoldsTheDottedParts) {
  struct Case {
    const char* text;
    std::int64_t expected;
  };
  // Each part shifts the sum by two decimal digits: 1.2.3 gives ((1 * 100) + 2) * 100 + 3 = 10203.
  // The number of parts therefore counts, and 1.10 (110) lies below 1.1.0 (10100). A part without
  // leading digits counts as 0 but keeps its place, as 1.x.3 shows, and a sum too large for the
  // type stops at its maximum.
  const Case cases[] = {
      {"1.2.3", 10203},
      {"0.9.12", 912},
      {"2.0", 200},
      {"1.10", 110},
      {"1.1.0", 10100},
      {"", 0},
      {"7", 7},
      {"1.x.3", 10003},
      {"1.2.3-rc1", 10203},
      {"1..2", 10002},
      {"beta", 0},
      {"1.2.", 10200},
      {"99.99.99.99.99.99.99.99.99.99.99", std::numeric_limits<std::int64_t>::max()},
      {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(version_int_from_text(c.text), c.expected) << c.text;
}

TEST(PlatformDetect, TestsTheBuildThenSteamThenTheDeck) {
  struct Case {
    const char* name;
    PlatformFacts facts;
    PlatformDetection expected;
  };
  const PlatformBuild desktop{};
  // Facts are the build flags (ios, android, web), whether Steam runs, the user id and the deck
  // flag; the result is platform, profile, fullscreen_only and min_window. The iOS row with user 5
  // still expects profile 0, since the build is tested first. The largest id would come out as -1
  // if it passed through a signed type.
  const Case cases[] = {
      {"ios", {{true, false, false}, false, 0, false}, {"ios", "0", true, false}},
      {"android", {{false, true, false}, false, 0, false}, {"android", "0", true, false}},
      {"web", {{false, false, true}, false, 0, false}, {"web", "0", false, false}},
      {"ios wins over a Steam client",
       {{true, false, false}, true, 5, false},
       {"ios", "0", true, false}},
      {"steam", {desktop, true, kSteamUser, false}, {"steam", "76561198000000001", false, true}},
      {"steam deck",
       {desktop, true, kSteamUser, true},
       {"steam", "76561198000000001", true, false}},
      {"desktop without steam", {desktop, false, 0, false}, {"unknown", "0", false, true}},
      {"largest steam id",
       {desktop, true, 18446744073709551615ULL, false},
       {"steam", "18446744073709551615", false, true}},
  };
  for (const Case& c : cases) {
    const PlatformDetection detected = platform_detect(c.facts);
    EXPECT_EQ(detected.platform, c.expected.platform) << c.name;
    EXPECT_EQ(detected.profile, c.expected.profile) << c.name;
    EXPECT_EQ(detected.fullscreen_only, c.expected.fullscreen_only) << c.name;
    EXPECT_EQ(detected.min_window, c.expected.min_window) << c.name;
  }
}

class PlatformTest : public RulesTest {
 protected:
  // As a fixture member it is destroyed after the Platform local to the test body, which still
  // refers to it.
  SetupRecord record_;
};

TEST_F(PlatformTest, OnSteamItUsesTheUserIdAndPumpsTheClient) {
  Platform platform(setup_with(record_, PlatformBuild{}, true, true, false));
  EXPECT_EQ(platform.platform(), "steam");
  EXPECT_EQ(platform.profile(), "76561198000000001");
  EXPECT_FALSE(platform.fullscreen_only());
  EXPECT_EQ(platform.version_int(), 10203);
  ASSERT_NE(platform.steam(), nullptr);
  EXPECT_EQ(platform.profile_dir(), user_data_path("profiles/76561198000000001/"));
  // Nothing here creates the folder, so building the Platform must have done it.
  EXPECT_TRUE(engine::dir_exists(platform.profile_dir()));

  platform.steam_update_rich_text("Stacking 3/15 Hats");
  platform.process_frame();
  // Comparing the whole list fixes the order and the number of calls: the id and the deck flag are
  // asked once, after init, and the getters used above answer without going back to the client.
  EXPECT_EQ(record_.steam_calls,
            (std::vector<std::string>{"init", "user_id", "is_steam_deck",
                                      "rich_presence steam_display=Stacking 3/15 Hats",
                                      "run_callbacks"}));
  // Stops the test when there is no value, since the next line dereferences it.
  ASSERT_TRUE(platform.min_window_size().has_value());
  EXPECT_EQ(*platform.min_window_size(), (WindowSize{1280, 720}));
}

TEST_F(PlatformTest, OnASteamDeckThereIsNoMinimumWindow) {
  Platform platform(setup_with(record_, PlatformBuild{}, true, true, true));
  EXPECT_TRUE(platform.fullscreen_only());
  EXPECT_FALSE(platform.min_window_size().has_value());
  int applied = 0;
  // Without a minimum the callback must not run at all, not even with a zero size.
  platform.min_window_size_apply([&](WindowSize) { ++applied; });
  EXPECT_EQ(applied, 0);
}

TEST_F(PlatformTest, WhenTheClientDoesNotInitialiseNothingOfSteamIsCalledAgain) {
  // The fake would still hand out kSteamUser if asked, so profile 0 shows that a client which
  // failed init() is dropped.
  Platform platform(setup_with(record_, PlatformBuild{}, true, false, false));
  EXPECT_EQ(platform.platform(), "unknown");
  EXPECT_EQ(platform.profile(), "0");
  EXPECT_EQ(platform.steam(), nullptr);
  platform.steam_update_rich_text("Stacking 1/15 Hats");
  platform.process_frame();
  // The rich text and the frame above went through without a client and added nothing to the list.
  EXPECT_EQ(record_.steam_calls, std::vector<std::string>{"init"});
  EXPECT_TRUE(engine::dir_exists(user_data_path("profiles/0/")));
  WindowSize applied;
  platform.min_window_size_apply([&](WindowSize size) { applied = size; });
  EXPECT_EQ(applied, (WindowSize{1280, 720}));
}

TEST_F(PlatformTest, OnTheWebTheSteamBindingIsNeverAsked) {
  // The binding is present and would initialise, so the empty call list shows that the web build
  // is recognised before init() is tried.
  Platform platform(setup_with(record_, PlatformBuild{false, false, true}, true, true, false));
  EXPECT_EQ(platform.platform(), "web");
  EXPECT_EQ(platform.profile(), "0");
  EXPECT_FALSE(platform.min_window_size().has_value());
  EXPECT_TRUE(record_.steam_calls.empty());
}

TEST_F(PlatformTest, WithoutABindingTheDesktopIsUnknown) {
  Platform platform(setup_with(record_, PlatformBuild{}, false, false, false));
  EXPECT_EQ(platform.platform(), "unknown");
  EXPECT_EQ(platform.profile(), "0");
  EXPECT_TRUE(platform.min_window_size().has_value());
}

TEST_F(PlatformTest, SocialInvitePicksThePageByLocale) {
  Platform platform(setup_with(record_, PlatformBuild{}, false, false, false));
  platform.social_invite("en");
  platform.social_invite("zh_CN");
  // Just zh_CN leads to the Chinese page; zh_TW gets the general one, so the language prefix alone
  // does not decide.
  platform.social_invite("zh_TW");
  EXPECT_EQ(record_.opened,
            (std::vector<std::string>{"https://chat.example/invite", "https://qq.example/group",
                                      "https://chat.example/invite"}));
  // The opener reads the flag through its reference to record_, so the Platform built above now
  // sees openings fail and owes one warning for it.
  record_.open_succeeds = false;
  EXPECT_EQ(captured_warnings([&] { platform.social_invite("en"); }).size(), 1u);
}

TEST_F(PlatformTest, SocialInviteWithoutAnAddressOpensNothing) {
  PlatformSetup setup = setup_with(record_, PlatformBuild{}, false, false, false);
  // Emptied before the setup is moved into the Platform. A missing page gives a warning and does
  // not fall back to the other address.
  setup.community_url_zh = "";
  Platform platform(std::move(setup));
  const auto warnings = captured_warnings([&] { platform.social_invite("zh_CN"); });
  EXPECT_TRUE(record_.opened.empty());
  ASSERT_EQ(warnings.size(), 1u);
  // Searching backwards from position 0 can match at the start alone, which makes this a prefix
  // test.
  EXPECT_EQ(warnings[0].rfind("[platform] ", 0), 0u);
}

TEST_F(PlatformTest, ThisBuildIsADesktopWithoutSteam) {
  const Platform& platform = rules_.platform();
  EXPECT_EQ(platform.platform(), "unknown");
  EXPECT_EQ(platform.profile(), "0");
  EXPECT_EQ(platform.steam(), nullptr);
  // Compared through the same function instead of a fixed number, so raising the build's version
  // does not break the test.
  EXPECT_EQ(platform.version_int(), version_int_from_text(build_config::version_text));
  EXPECT_TRUE(platform.min_window_size().has_value());
}

}  // namespace
