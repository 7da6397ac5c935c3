/*
 * Exercises a fake HTTP client that a test completes by hand, and the libcurl client, without
 * needing a server. A posted request hands its response to a callback: the fake runs it when
 * complete() is called, the curl client from a later poll(). The curl cases use requests that fail
 * locally, through a refused scheme or a library that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/curl_library.h"
#include "engine/net/fake_http_client.h"

namespace {

using engine::FakeHttpClient;
using engine::HttpResponse;
using engine::HttpResult;

TEST(FakeHttpClient, RecordsRequestsAndCompletesThemWhenTold) {
  FakeHttpClient client;
  std::vector<std::string> seen;
  client.post({"http://127.0.0.1/a", {"H: 1"}, "body a"},
              [&](const HttpResponse& r) { seen.push_back("a" + std::to_string(r.status)); });
  client.post({"http://127.0.0.1/b", {}, ""}, [&](const HttpResponse& r) {
    // The result is logged as its number, so the "b1" expected below also fixes TIMEOUT at 1.
    seen.push_back("b" + std::to_string(static_cast<int>(r.result)));
  });
  // For the fake, poll() delivers nothing: both requests stay pending until complete() names them
  // by index.
  client.poll();
  EXPECT_TRUE(seen.empty());
  ASSERT_EQ(client.requests().size(), 2u);
  EXPECT_EQ(client.requests()[0].url, "http://127.0.0.1/a");
  EXPECT_EQ(client.requests()[0].headers, std::vector<std::string>{"H: 1"});
  EXPECT_EQ(client.requests()[0].body, "body a");
  EXPECT_EQ(client.pending_count(), 2u);

  EXPECT_TRUE(client.complete(1, FakeHttpClient::failure(HttpResult::TIMEOUT)));
  EXPECT_TRUE(client.complete(0, FakeHttpClient::answer(201)));
  EXPECT_FALSE(client.complete(0, FakeHttpClient::answer(200)));  // once only
  EXPECT_FALSE(client.complete(2, FakeHttpClient::answer(200)));  // no such request
  EXPECT_EQ(seen, (std::vector<std::string>{"b1", "a201"}));
  EXPECT_EQ(client.pending_count(), 0u);
}

TEST(FakeHttpClient, SkipsTheCompletionOfADestroyedReceiver) {
  FakeHttpClient client;
  auto receiver = std::make_unique<engine::Object>();
  int calls = 0;
  client.post(
      {"http://127.0.0.1/", {}, ""}, [&](const HttpResponse&) { ++calls; }, receiver.get());
  // The request outlives its receiver, so complete() still returns true; only the callback is
  // skipped.
  receiver.reset();
  EXPECT_TRUE(client.complete(0, FakeHttpClient::answer(200)));
  EXPECT_EQ(calls, 0);
}

TEST(CurlHttpClient, RefusedRequestFailsFromTheNextPollNotFromPost) {
  // Only http and https are spoken; this request never leaves the machine.
  engine::CurlHttpClient client;
  std::optional<HttpResponse> response;
  client.post({"file:///etc/hostname", {}, ""}, [&](const HttpResponse& r) { response = r; });
  EXPECT_FALSE(response);
  // The failure may need several polls. The cap of 100 turns an answer that never comes into a
  // failed ASSERT instead of a hang.
  for (int frame = 0; frame < 100 && !response; ++frame) client.poll();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::OTHER_ERROR);
  EXPECT_EQ(response->status, 0);
}

TEST(CurlHttpClient, OpensLibcurlOnlyWhenARequestIsPosted) {
  engine::CurlLibrary library("libcurl.so.4");
  {
    // The inner scope ends before the check, so creating, polling and destroying an idle client
    // are all covered.
    engine::CurlHttpClient idle({}, library);
    idle.poll();
  }
  EXPECT_FALSE(library.load_attempted());
  engine::CurlHttpClient client({}, library);
  std::optional<HttpResponse> response;
  client.post({"file:///etc/hostname", {}, ""}, [&](const HttpResponse& r) { response = r; });
  EXPECT_TRUE(library.load_attempted());
}

TEST(CurlHttpClient, MissingLibraryFailsEveryRequestAndIsLoggedOnce) {
  std::vector<std::string> errors;
  engine::log_sink_set([&](engine::LogLevel, std::string_view m) { errors.emplace_back(m); });
  engine::CurlLibrary missing("libverlomi-no-such-curl.so.4");
  // Both clients share one library object, so the single log line is counted across clients and
  // not for each of them.
  engine::CurlHttpClient first({}, missing);
  engine::CurlHttpClient second({}, missing);
  std::vector<HttpResult> results;
  const auto record = [&](const HttpResponse& r) { results.push_back(r.result); };
  first.post({"http://127.0.0.1:9/", {}, ""}, record);
  first.post({"http://127.0.0.1:9/", {}, ""}, record);
  EXPECT_TRUE(results.empty());  // not from inside post()
  first.poll();
  second.post({"http://127.0.0.1:9/", {}, ""}, record);
  second.poll();
  first.post({"http://127.0.0.1:9/", {}, ""}, record);
  first.poll();
  // The sink writes to a local vector, so it is removed before the ASSERT below can leave the test
  // early.
  engine::log_sink_set({});
  EXPECT_EQ(results, std::vector<HttpResult>(4, HttpResult::OTHER_ERROR));
  ASSERT_EQ(errors.size(), 1u);
  // rfind() with position 0 can match only at the start, so a result of 0 means the message begins
  // with the prefix.
  EXPECT_EQ(errors[0].rfind("[http] ", 0), 0u) << errors[0];
  EXPECT_EQ(first.in_flight_count() + second.in_flight_count(), 0u);
}

}  // namespace
