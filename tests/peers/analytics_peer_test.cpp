/*
 * Runs Analytics over a real HTTP client against a local server and checks the exchange from both
 * ends. Once constructed, it is polled until it has a client id; then one event is sent, and the
 * server's record shows what went over the wire.
 */
#include "rules/analytics/analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/net/curl_http_client.h"
#include "peers/peer_server.h"
#include "peers/poll_until.h"
#include "support/temp_dir.h"

namespace {

TEST(AnalyticsPeer, AsksForAnIdThenPostsAnEventWithIt) {
  peers::PeerServer server;
  ASSERT_TRUE(server.listening());
  server.plan("/v1/client_id", {200, "peer-id_1\n"});
  server.plan("/v1/analytics/round_completed", {201, ""});

  TempDir folder;
  ASSERT_FALSE(folder.path().empty());
  AnalyticsEnvironment environment{server.base_url(), "0.9.12", 912,
                                   "unknown",         false,    folder / "analytics_uuid.txt"};
  std::vector<std::string> warnings;
  // Resets the sink on every way out, a failed ASSERT included, because the lambda refers to a
  // local. Being declared after `warnings`, it is destroyed before it.
  struct SinkRestore {
    ~SinkRestore() { engine::log_sink_set({}); }
  } sink_restore;
  engine::log_sink_set(
      [&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });

  engine::CurlHttpClient http;
  Analytics analytics(http, environment, {true});
  ASSERT_TRUE(peers::poll_until(http, [&] { return !analytics.client_id().empty(); }));
  // The answer's trailing newline is cut from the id in use, while the file keeps the answer as it
  // came.
  EXPECT_EQ(analytics.client_id(), "peer-id_1");
  EXPECT_EQ(engine::file_read_all(environment.client_id_path), "peer-id_1\n");

  analytics.send("round_completed", {{"won", true}});
  // Nothing left in flight means the event's answer has been handled, so the server has recorded
  // both requests.
  ASSERT_TRUE(peers::poll_until(http, [&] { return http.in_flight_count() == 0; }));

  const auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/v1/client_id");
  EXPECT_EQ(received[0].header("X-Client-Version"), "Verlomi-0.9.12");
  // No id is known at the first request, so the header must be absent, not just empty.
  EXPECT_FALSE(received[0].has_header("X-Client-Id"));
  EXPECT_EQ(received[0].body, "");
  EXPECT_EQ(received[1].path, "/v1/analytics/round_completed");
  EXPECT_EQ(received[1].header("X-Client-Version"), "Verlomi-0.9.12");
  EXPECT_EQ(received[1].header("X-Client-Id"), "peer-id_1");
  // The event's own field comes first, then version, platform and demo from the environment above.
  EXPECT_EQ(received[1].body, R"({"won":true,"version":912,"platform":"unknown","demo":false})");
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
