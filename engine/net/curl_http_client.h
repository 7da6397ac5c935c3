// CurlHttpClient: the real HttpClient, over libcurl's multi interface.
//
// poll() never blocks: it lets libcurl move every transfer as far as it can without waiting,
// then hands the finished ones to their completions. A request that has not ended after the
// time-out (10 seconds unless the options say otherwise) ends with HttpResult::TIMEOUT.
// Destroying the client abandons its requests without running their completions.
//
// libcurl is opened at the client's first post, not when it is made (see CurlLibrary). When the
// library cannot be used, every request ends with HttpResult::OTHER_ERROR, like one that libcurl
// refuses to start.
#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http_client.h"

namespace engine {

class CurlLibrary;

struct HttpClientOptions {
  std::chrono::milliseconds timeout{10000};  // whole-request limit, connection included
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpClientOptions options = {});
  // Over another loader than the game's (tests); `library` must outlive the client.
  CurlHttpClient(HttpClientOptions options, CurlLibrary& library);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  // HttpClient
  void post(HttpRequest request, HttpCompletion completion,
            const Object* receiver = nullptr) override;
  void poll() override;

  // Requests posted whose completion has not run yet.
  std::size_t in_flight_count() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
