// FakeHttpClient: an HttpClient for tests that sends nothing.
//
// It records every request in posting order and runs a request's completion only when the
// test completes it, standing in for the poll() of the frame in which an answer arrives.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

class FakeHttpClient final : public HttpClient {
 public:
  // HttpClient
  void post(HttpRequest request, HttpCompletion completion,
            const Object* receiver = nullptr) override;
  void poll() override {}

  // Every request posted so far, oldest first.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  // Requests whose completion has not run yet.
  std::size_t pending_count() const;

  // Runs the completion of request `index` (of requests()) with `response`. False when there
  // is no such request or it was completed already.
  bool complete(std::size_t index, const HttpResponse& response);

  // Responses tests use often.
  static HttpResponse answer(int status, std::string body = {});
  static HttpResponse failure(HttpResult result);

 private:
  struct Pending {
    HttpCompletion completion;
    bool bound = false;
    std::weak_ptr<void> receiver;
    bool done = false;
  };
  std::vector<HttpRequest> requests_;
  std::vector<Pending> pending_;
};

}  // namespace engine
