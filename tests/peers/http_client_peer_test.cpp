/*
 * Exercises CurlHttpClient over real loopback sockets, checking both what the server received and
 * what the completion was given. post starts a request, and its completion runs while poll_until
 * pumps the client; the server records and answers on a thread of its own. The fixture gives each
 * test a fresh server and client, so received() holds that test's requests alone. A path without a
 * plan is answered with 200 and an empty body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/net/curl_http_client.h"
#include "peers/peer_server.h"
#include "peers/poll_until.h"

namespace {

using engine::CurlHttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using peers::PeerServer;
using peers::poll_until;

class HttpClientPeer : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a server
  // without a port.
  void SetUp() override { ASSERT_TRUE(server.listening()); }

  // Posts one request and pumps the client until its completion has run.
  std::optional<HttpResponse> post_and_wait(CurlHttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> response;
    client.post(std::move(request), [&](const HttpResponse& r) { response = r; });
    // The completion writes to a local through a reference, so it has to run before this returns.
    // If it did not, the result is empty, which the tests check before reading it.
    poll_until(client, [&] { return response.has_value(); });
    return response;
  }

  // Declared before the client, so the client is destroyed first, while the server still exists.
  PeerServer server;
  CurlHttpClient client;
};

TEST_F(HttpClientPeer, SendsExactlyThePathHeaderLinesAndRawBody) {
  server.plan("/v1/client_id", {200, "abc-123"});
  const char raw[] = "bytes\0\xff\r\n end";
  // The length is given explicitly, less the terminator: built from the bare pointer, the string
  // would end at the zero byte after "bytes".
  const std::string body(raw, sizeof(raw) - 1);
  auto response = post_and_wait(client, {server.base_url() + "/v1/client_id",
                                         {"X-Client-Version: Verlomi-1.2.3", "X-Client-Id: id_7"},
                                         body});

  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::SUCCESS);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, "abc-123");

  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  const auto& request = received[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v1/client_id");
  EXPECT_EQ(request.header("X-Client-Version"), "Verlomi-1.2.3");
  EXPECT_EQ(request.header("X-Client-Id"), "id_7");
  EXPECT_EQ(request.body, body);
  // The length must count the zero byte and what follows it too.
  EXPECT_EQ(request.header("Content-Length"), std::to_string(body.size()));
  // Nothing but the caller's lines and the transport's own: no form type, no 100-continue.
  EXPECT_FALSE(request.has_header("Content-Type"));
  EXPECT_FALSE(request.has_header("Expect"));
}

TEST_F(HttpClientPeer, EmptyBodyIsAPostWithLengthZero) {
  // No plan is needed here, as the test looks at the request and not at the answer's content.
  auto response = post_and_wait(client, {server.base_url() + "/empty", {}, ""});
  ASSERT_TRUE(response);
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].header("Content-Length"), "0");
  EXPECT_EQ(received[0].body, "");
}

TEST_F(HttpClientPeer, CallerContentTypeIsKept) {
  post_and_wait(client, {server.base_url() + "/json", {"Content-Type: application/json"}, "{}"});
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].header("Content-Type"), "application/json");
}

TEST_F(HttpClientPeer, EveryStatusIsAnAnswerWithItsBody) {
  // An HTTP error is not a transport failure: 404 and 500 also end as SUCCESS, and the status
  // tells them apart.
  struct Case {
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {{200, "ok"}, {201, ""}, {404, "no such path"}, {500, "oops"}};
  for (const Case& c : cases) {
    // Each case has its own path, such as /status/404, so every plan stays separate.
    const std::string path = "/status/" + std::to_string(c.status);
    server.plan(path, {c.status, c.body});
    auto response = post_and_wait(client, {server.base_url() + path, {}, "x"});
    ASSERT_TRUE(response) << c.status;
    EXPECT_EQ(response->result, HttpResult::SUCCESS) << c.status;
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body, c.body) << c.status;
  }
}

TEST_F(HttpClientPeer, NoAnswerWithinTheTimeOutEndsAsTimeout) {
  // The third field holds the answer back for up to 5 seconds, far beyond this client's limit of
  // 200 ms.
  server.plan("/slow", {200, "late", true});
  CurlHttpClient impatient(engine::HttpClientOptions{std::chrono::milliseconds(200)});
  auto response = post_and_wait(impatient, {server.base_url() + "/slow", {}, "x"});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::TIMEOUT);
  // No answer came, so there is no HTTP status to report and it stays 0.
  EXPECT_EQ(response->status, 0);
  EXPECT_EQ(response->body, "");
}

TEST_F(HttpClientPeer, ClosedPortEndsAsCannotConnect) {
  // The port was bound to find a free number and closed again, so nothing should be listening
  // there.
  const int port = peers::closed_loopback_port();
  ASSERT_GT(port, 0);
  auto response =
      post_and_wait(client, {"http://127.0.0.1:" + std::to_string(port) + "/v1/client_id", {}, ""});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::CANNOT_CONNECT);
  EXPECT_EQ(response->status, 0);
}

TEST_F(HttpClientPeer, RequestsInFlightTogetherCompleteOnlyInsidePoll) {
  server.plan("/a", {201, "first"});
  server.plan("/b", {404, "second"});
  std::vector<std::string> completed;
  client.post({server.base_url() + "/a", {}, "1"},
              [&](const HttpResponse& r) { completed.push_back("a" + r.body); });
  client.post({server.base_url() + "/b", {}, "2"},
              [&](const HttpResponse& r) { completed.push_back("b" + r.body); });
  // Nothing has polled yet, so no completion may have run, even if the server has already
  // answered; both requests still count as in flight.
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(client.in_flight_count(), 2u);

  ASSERT_TRUE(poll_until(client, [&] { return completed.size() == 2; }));
  // The two answers may arrive in either order, so the list is sorted before comparing.
  std::sort(completed.begin(), completed.end());
  EXPECT_EQ(completed, (std::vector<std::string>{"afirst", "bsecond"}));
  EXPECT_EQ(client.in_flight_count(), 0u);
}

TEST_F(HttpClientPeer, CompletionIsSkippedOnceItsReceiverIsGone) {
  server.plan("/gone", {200, "late"});
  auto receiver = std::make_unique<engine::Object>();
  int calls = 0;
  // The last argument ties the completion to the receiver's lifetime.
  client.post(
      {server.base_url() + "/gone", {}, ""}, [&](const HttpResponse&) { ++calls; }, receiver.get());
  // Destroyed before the first poll, so the completion had no chance to run earlier.
  receiver.reset();
  ASSERT_TRUE(poll_until(client, [&] { return client.in_flight_count() == 0; }));
  // The request itself still reaches the server and finishes; just the callback is dropped.
  EXPECT_EQ(server.received().size(), 1u);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientPeer, CompletionMayPostTheNextRequest) {
  server.plan("/first", {200, "1"});
  server.plan("/second", {201, "2"});
  std::string chain;
  // The inner post happens while the client is inside its own poll, so it must accept new requests
  // there. The chain reaches length 2 only if the nested completion runs as well.
  client.post({server.base_url() + "/first", {}, ""}, [&](const HttpResponse& first) {
    chain += first.body;
    client.post({server.base_url() + "/second", {}, ""},
                [&](const HttpResponse& second) { chain += second.body; });
  });
  ASSERT_TRUE(poll_until(client, [&] { return chain.size() == 2; }));
  EXPECT_EQ(chain, "12");
}

TEST_F(HttpClientPeer, DestroyedClientAbandonsItsRequests) {
  // Held, so that no answer can complete the request before the client is destroyed.
  server.plan("/held", {200, "", true});
  int calls = 0;
  {
    CurlHttpClient short_lived;
    short_lived.post({server.base_url() + "/held", {}, ""}, [&](const HttpResponse&) { ++calls; });
    // Waits for the request to arrive, so the client is destroyed with it truly under way and not
    // merely queued.
    poll_until(short_lived, [&] { return !server.received().empty(); });
  }
  // The counter lives outside the inner scope, so it would also catch a completion run by the
  // client's destructor.
  EXPECT_EQ(calls, 0);
}

}  // namespace
