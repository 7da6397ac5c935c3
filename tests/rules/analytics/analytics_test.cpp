/*
 * Drives the analytics service against a fake HTTP client, so each request can be inspected and
 * answered by hand. On construction an enabled service either reads its client id from a file or
 * requests one; a good answer is saved to that file and from then on joins the request headers.
 * Events go out only once an id is known. The fixture shares one environment, one client and one
 * temporary folder, and tests adjust the environment or the id file before building the service,
 * because the constructor already acts on them.
 */
#include "rules/analytics/analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_config.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/net/fake_http_client.h"
#include "rules/platform/platform.h"
#include "support/rules_context.h"
#include "support/temp_dir.h"

namespace {

using engine::FakeHttpClient;
using engine::HttpResult;

constexpr const char* HOST = "http://127.0.0.1:8080";
// Carries the `version_text` given in SetUp, so the two must change together.
constexpr const char* VERSION_HEADER = "X-Client-Version: Verlomi-1.2.3";

class AnalyticsTest : public ::testing::Test {
 protected:
  // Leaves the id file uncreated: a test starts without a known id unless it writes one.
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    environment.host = HOST;
    environment.version_text = "1.2.3";
    environment.version_int = 10203;
    environment.platform = "unknown";
    environment.client_id_path = folder / "analytics_uuid.txt";
    // The sink captures `this`, which is why TearDown must replace it: a later log call would
    // otherwise write into a destroyed fixture.
    engine::log_sink_set([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::INFO) warnings.emplace_back(message);
    });
  }
  void TearDown() override { engine::log_sink_set({}); }

  // A missing file reads as "<missing>", which keeps it apart from a file that exists but is
  // empty.
  std::string id_file() const {
    return engine::file_read_all(environment.client_id_path).value_or("<missing>");
  }
  // Returns void because ASSERT_TRUE needs that; a failure leaves this helper only, and the
  // calling test runs on.
  void id_file_write(const std::string& text) const {
    ASSERT_TRUE(engine::file_write_atomic(environment.client_id_path, text));
  }
  // An enabled service whose client id came from the file.
  Analytics with_known_id(const std::string& id = "known_id") {
    // The file has to exist before the constructor runs, or the service would ask for an id and
    // add a request to `http`.
    id_file_write(id + "\n");
    return Analytics(http, environment, {true});
  }

  TempDir folder;
  FakeHttpClient http;
  AnalyticsEnvironment environment;
  std::vector<std::string> warnings;
};

TEST(AnalyticsClientId, AcceptsOnlyShortIdsOfLettersDigitsDashAndUnderscore) {
  const std::string longest(64, 'a');
  struct Case {
    std::string text;
    std::optional<std::string> id;
  };
  // Outer whitespace is trimmed before the check, so "  id_7\r\n" passes, while a line break
  // inside refuses the whole text: the id is put into a header, where a break would start another
  // one. Length is cut off between 64 and 65 characters. The text with a zero byte needs its
  // explicit length 5, since without it the string would end at "ab", a valid id.
  const std::vector<Case> cases = {
      {"3f2c9a1e-77b0-4c1d-9a5e-0123456789ab", "3f2c9a1e-77b0-4c1d-9a5e-0123456789ab"},
      {"  id_7\r\n", "id_7"},
      {longest, longest},
      {longest + "a", std::nullopt},
      {"", std::nullopt},
      {" \n\t", std::nullopt},
      {"abc\r\nX-Evil: 1", std::nullopt},
      {"abc\nX-Evil: 1", std::nullopt},
      {"a b", std::nullopt},
      {"a:b", std::nullopt},
      {"../etc", std::nullopt},
      {std::string("ab\0cd", 5), std::nullopt},
      {"caf\xc3\xa9", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(analytics_client_id_from(c.text), c.id) << c.text;
}

TEST_F(AnalyticsTest, StaysOffAndSendsNothingWhenNotAllowed) {
  struct Case {
    const char* why;
    std::string host;
    std::string platform;
    bool send_analytics;
  };
  // Each row breaks one condition and keeps the others, and a valid id is on file, so a missing id
  // cannot be what stops the event.
  const std::vector<Case> cases = {
      {"setting off", HOST, "unknown", false},
      {"no service address", "", "unknown", true},
      {"web build", HOST, "web", true},
  };
  id_file_write("known_id\n");
  for (const Case& c : cases) {
    environment.host = c.host;
    environment.platform = c.platform;
    Analytics analytics(http, environment, {c.send_analytics});
    analytics.send("run_completed", {{"won", true}});
    EXPECT_FALSE(analytics.enabled()) << c.why;
    EXPECT_TRUE(http.requests().empty()) << c.why;
  }
  // Without an address even an explicit enable() has nowhere to send to.
  environment.host = "";
  Analytics analytics(http, environment, {true});
  analytics.enable();
  analytics.get_client_id();
  EXPECT_FALSE(analytics.enabled());
  EXPECT_TRUE(http.requests().empty());
}

TEST_F(AnalyticsTest, FirstStartAsksForAnIdAndKeepsIt) {
  Analytics analytics(http, environment, {true});
  EXPECT_TRUE(analytics.enabled());
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_EQ(http.requests()[0].url, "http://127.0.0.1:8080/v1/client_id");
  EXPECT_EQ(http.requests()[0].headers, std::vector<std::string>{VERSION_HEADER});
  EXPECT_EQ(http.requests()[0].body, "");
  EXPECT_EQ(analytics.client_id(), "");

  // The answer is trimmed before use, then stored with one newline of its own.
  http.complete(0, FakeHttpClient::answer(200, "  3f2c-77b0\n"));
  EXPECT_EQ(analytics.client_id(), "3f2c-77b0");
  EXPECT_EQ(id_file(), "3f2c-77b0\n");
  EXPECT_EQ(analytics.request_headers(),
            (std::vector<std::string>{VERSION_HEADER, "X-Client-Id: 3f2c-77b0"}));

  // The next start reads it back and asks for nothing.
  FakeHttpClient next_http;
  // A separate client, so its empty request list speaks for the second start alone.
  Analytics next_start(next_http, environment, {true});
  EXPECT_EQ(next_start.client_id(), "3f2c-77b0");
  EXPECT_TRUE(next_http.requests().empty());
  analytics.get_client_id();
  EXPECT_EQ(http.requests().size(), 1u);  // an id is known: nothing asked
}

TEST_F(AnalyticsTest, IdFileIsReadWithoutItsTrailingNewline) {
  Analytics analytics = with_known_id("id_9");
  EXPECT_TRUE(http.requests().empty());
  EXPECT_EQ(analytics.client_id(), "id_9");
  EXPECT_EQ(analytics.request_headers().back(), "X-Client-Id: id_9");
}

TEST_F(AnalyticsTest, EmptyOrDamagedIdFileAsksForANewId) {
  // The first text trims to nothing, the second keeps a line break inside; both count as no id.
  for (const std::string& text : {std::string("\n"), std::string("id\r\nX-Evil: 1\n")}) {
    id_file_write(text);
    FakeHttpClient fresh;
    Analytics analytics(fresh, environment, {true});
    EXPECT_EQ(analytics.client_id(), "");
    ASSERT_EQ(fresh.requests().size(), 1u);
    EXPECT_EQ(fresh.requests()[0].url, "http://127.0.0.1:8080/v1/client_id");
    EXPECT_EQ(analytics.request_headers(), std::vector<std::string>{VERSION_HEADER});
  }
}

TEST_F(AnalyticsTest, FailedOrRefusedIdAnswerLeavesNoId) {
  struct Case {
    const char* why;
    engine::HttpResponse response;
  };
  // Status 201 is refused here even with a usable body: an id needs exactly 200, whereas events
  // are accepted with 201.
  const std::vector<Case> cases = {
      {"time-out", FakeHttpClient::failure(HttpResult::TIMEOUT)},
      {"cannot connect", FakeHttpClient::failure(HttpResult::CANNOT_CONNECT)},
      {"status 201", FakeHttpClient::answer(201, "abc")},
      {"status 500", FakeHttpClient::answer(500, "abc")},
      {"empty id", FakeHttpClient::answer(200, " \n")},
      {"header injection", FakeHttpClient::answer(200, "abc\r\nX-Admin: yes")},
      {"too long", FakeHttpClient::answer(200, std::string(65, 'x'))},
  };
  for (const Case& c : cases) {
    FakeHttpClient fresh;
    Analytics analytics(fresh, environment, {true});
    fresh.complete(0, c.response);
    EXPECT_EQ(analytics.client_id(), "") << c.why;
    EXPECT_EQ(analytics.request_headers(), std::vector<std::string>{VERSION_HEADER}) << c.why;
    EXPECT_EQ(id_file(), "<missing>") << c.why;
    analytics.send("run_completed", {});
    EXPECT_EQ(fresh.requests().size(), 1u) << c.why << ": no retry, no event";
  }
}

TEST_F(AnalyticsTest, IdThatCannotBeWrittenIsNotUsed) {
  // The parent folder does not exist, so the write fails although the answer itself is a valid id.
  environment.client_id_path = folder / "no_such_folder/analytics_uuid.txt";
  Analytics analytics(http, environment, {true});
  http.complete(0, FakeHttpClient::answer(200, "abc"));
  EXPECT_EQ(analytics.client_id(), "");
  EXPECT_EQ(analytics.request_headers(), std::vector<std::string>{VERSION_HEADER});
  analytics.send("run_completed", {});
  EXPECT_EQ(http.requests().size(), 1u);
}

TEST_F(AnalyticsTest, EventBeforeTheIdArrivesIsDropped) {
  Analytics analytics(http, environment, {true});
  analytics.send("hat_selected", {{"hat", "h001"}});
  ASSERT_EQ(http.requests().size(), 1u);  // the id request only
  http.complete(0, FakeHttpClient::answer(200, "abc"));
  EXPECT_EQ(http.requests().size(), 1u);  // and it is not sent later either
}

TEST_F(AnalyticsTest, EventIsPostedAsCompactJsonWithTheCommonFields) {
  environment.demo = true;
  Analytics analytics = with_known_id("id_9");
  // The caller's "platform" and "version" are overwritten by the environment's values but keep
  // their places, so "fake" becomes "unknown" in front and "x" becomes 10203 after "level";
  // "demo", which the caller did not give, is added at the end.
  analytics.send("run_completed",
                 {{"platform", "fake"}, {"cat", "orange"}, {"level", 3}, {"version", "x"}});
  ASSERT_EQ(http.requests().size(), 1u);
  const auto& request = http.requests()[0];
  EXPECT_EQ(request.url, "http://127.0.0.1:8080/v1/analytics/run_completed");
  EXPECT_EQ(request.headers, (std::vector<std::string>{VERSION_HEADER, "X-Client-Id: id_9"}));
  EXPECT_EQ(request.body,
            R"({"platform":"unknown","cat":"orange","level":3,"version":10203,"demo":true})");
}

TEST_F(AnalyticsTest, EventNotAcceptedLogsAWarning) {
  struct Case {
    engine::HttpResponse response;
    bool warned;
  };
  const std::vector<Case> cases = {
      {FakeHttpClient::answer(201), false},
      {FakeHttpClient::answer(200), true},
      {FakeHttpClient::answer(500), true},
      {FakeHttpClient::failure(HttpResult::TIMEOUT), true},
      {FakeHttpClient::failure(HttpResult::CANNOT_CONNECT), true},
  };
  // With the id known no id request is made, so event `i` is also request `i` in the client, whose
  // list grows over the loop.
  Analytics analytics = with_known_id();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    warnings.clear();
    analytics.send("round_completed", {{"won", false}});
    ASSERT_TRUE(http.complete(i, cases[i].response));
    const std::vector<std::string> expected =
        cases[i].warned ? std::vector<std::string>{"[analytics] request not sent"}
                        : std::vector<std::string>{};
    EXPECT_EQ(warnings, expected) << i;
  }
}

TEST_F(AnalyticsTest, AnswerArrivingAfterTheServiceIsGoneIsIgnored) {
  { Analytics analytics(http, environment, {true}); }
  // The request outlives the service, so completing it still succeeds, but its callback must not
  // touch the destroyed object or save the id.
  EXPECT_TRUE(http.complete(0, FakeHttpClient::answer(200, "abc")));
  EXPECT_EQ(id_file(), "<missing>");
}

using AnalyticsOfTheBuild = RulesTest;

TEST_F(AnalyticsOfTheBuild, TakesTheBuildsAddressAndThePlatformsProfile) {
  const AnalyticsEnvironment environment = analytics_environment_of(rules_.platform());
  EXPECT_EQ(environment.host, build_config::service_url);
  EXPECT_EQ(environment.version_text, build_config::version_text);
  EXPECT_EQ(environment.version_int, rules_.platform().version_int());
  EXPECT_EQ(environment.platform, "unknown");
  EXPECT_EQ(environment.client_id_path, user_data_path("profiles/0/analytics_uuid.txt"));

  // The default build names no address: even with the setting on, nothing goes out.
  FakeHttpClient http;
  Analytics analytics(http, environment, {true});
  // A build that does name an address would rightly send an id request, so the checks apply only
  // without one.
  if (environment.host.empty()) {
    EXPECT_FALSE(analytics.enabled());
    EXPECT_TRUE(http.requests().empty());
  }
}

}  // namespace
