// The "run_completed" usage event of a won and of a lost run.
#include <gtest/gtest.h>

#include "engine/i18n/translation.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/net/fake_http_client.h"
#include "rules/analytics/analytics.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/run_fixture.h"
#include "rules/settings/player_settings.h"

namespace {

using engine::Json;

// Checks the usage event by letting a real Analytics post through a fake HTTP client, whose
// recorded requests give the URL and body. The fixture fills the English name catalogues, builds
// Analytics and hands it to the run; run_win and run_lose then send the event themselves. Names
// exist just for c990, c991 and h991, so h990 can show what a missing name gives.
class RunCompletedEventTest : public RunTest {
 protected:
  RunCompletedEventTest() {
    // The English catalogues of card and hat names, as the settings found them.
    auto cards_en = std::make_shared<engine::Translation>("en");
    for (const char* key : {"c990", "c991"}) cards_en->add_message(key, std::string("Card ") + key);
    auto hats_en = std::make_shared<engine::Translation>("en");
    hats_en->add_message("h991", "Tall hat");
    player_settings().cards_en = cards_en;
    player_settings().hats_en = hats_en;
    AnalyticsEnvironment environment;
    environment.host = "http://127.0.0.1:8080";
    environment.version_int = 10203;
    environment.platform = "unknown";
    environment.client_id_path = folder_ / "analytics_uuid.txt";
    engine::file_write_atomic(environment.client_id_path, "client_7\n");
    analytics = std::make_unique<Analytics>(http, environment, AnalyticsSettings{true});
    run().analytics_set(analytics.get());
  }
  // This body runs before the members are destroyed, so the run gives up its pointer while the
  // Analytics object still exists.
  ~RunCompletedEventTest() override { run().analytics_set(nullptr); }

  Json event_sent(std::size_t index) {
    // at() throws on an index without a request, so a test asserts the count first.
    const auto& request = http.requests().at(index);
    EXPECT_EQ(request.url, "http://127.0.0.1:8080/v1/analytics/run_completed");
    return Json::parse(request.body);
  }

  engine::FakeHttpClient http;
  std::unique_ptr<Analytics> analytics;
};

TEST_F(RunCompletedEventTest, WinAndLaterLossEachSendTheRunAsItStands) {
  run().game_new("tabby", 2);
  run().hat_add(HatData::from_key("h990"));
  run().level = 15;
  run().turns = 8;
  run().run_win();
  ASSERT_EQ(http.requests().size(), 1u);
  Json event = event_sent(0);
  EXPECT_EQ(event["run_victory"], true);
  EXPECT_EQ(event["cat"], "tabby");
  EXPECT_EQ(event["difficulty"], 2);
  EXPECT_EQ(event["round"], 15);
  EXPECT_EQ(event["turns"], 8);
  // One name per card in deck order, duplicates included; the last c990 is the one h991 added when
  // the run began.
  EXPECT_EQ(event["deck"], Json::parse(R"(["Card c990", "Card c990", "Card c991", "Card c991",
                                           "Card c990"])"));
  // A hat without an English name gives an empty text.
  EXPECT_EQ(event["hats"], Json::parse(R"(["Tall hat", ""])"));
  // The run does not supply this key: its own event holds the seven listed in the next test, and
  // 10203 is the environment's version_int.
  EXPECT_EQ(event["version"], 10203);

  // Endless play goes on; a later loss sends the same run again, lost.
  run().level = 17;
  run().run_lose();
  ASSERT_EQ(http.requests().size(), 2u);
  event = event_sent(1);
  EXPECT_EQ(event["run_victory"], false);
  EXPECT_EQ(event["round"], 17);
}

TEST_F(RunCompletedEventTest, EventBodyHoldsExactlyTheRunsKeys) {
  run().game_new("tabby");
  Json event = run().run_completed_event(false);
  std::vector<std::string> keys;
  for (const auto& item : event.items()) keys.push_back(item.key());
  // The order counts too, so Json has to keep keys as inserted; sorted keys would put cat first.
  EXPECT_EQ(keys, (std::vector<std::string>{"run_victory", "cat", "difficulty", "round", "turns",
                                            "deck", "hats"}));
}

}  // namespace
