/*
 * Each post appends to two parallel lists that never shrink, so an index names the same request in
 * both and stays valid. Completions wait there until complete() runs them, in whatever order the
 * test picks.
 */
#include "engine/net/fake_http_client.h"

#include <utility>

#include "engine/core/object.h"

namespace engine {

void FakeHttpClient::post(HttpRequest request, HttpCompletion completion, const Object* receiver) {
  requests_.push_back(std::move(request));
  Pending pending;
  pending.completion = std::move(completion);
  if (receiver) {
    // An expired weak_ptr looks just like one never set, so this flag tells a destroyed receiver
    // from none given.
    pending.bound = true;
    pending.receiver = receiver->life();
  }
  pending_.push_back(std::move(pending));
}

std::size_t FakeHttpClient::pending_count() const {
  std::size_t count = 0;
  for (const Pending& pending : pending_) count += pending.done ? 0 : 1;
  return count;
}

bool FakeHttpClient::complete(std::size_t index, const HttpResponse& response) {
  if (index >= pending_.size() || pending_[index].done) return false;
  // Set before the completion runs, so a nested complete() of the same index returns false.
  pending_[index].done = true;
  // Moved out first: the completion may post again, which grows pending_.
  HttpCompletion completion = std::move(pending_[index].completion);
  const bool receiver_gone = pending_[index].bound && pending_[index].receiver.expired();
  if (completion && !receiver_gone) completion(response);
  return true;
}

HttpResponse FakeHttpClient::answer(int status, std::string body) {
  return HttpResponse{HttpResult::SUCCESS, status, std::move(body)};
}

HttpResponse FakeHttpClient::failure(HttpResult result) {
  return HttpResponse{result, 0, {}};
}

}  // namespace engine
