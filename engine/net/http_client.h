// HttpClient: asynchronous HTTP POST requests whose completions run on the frame loop.
//
// A caller posts a request (address, header lines, body) with a completion function. The
// client works on its requests only inside poll(), which the frame loop calls once a frame,
// and runs each completion from there: never from post(), never on another thread. Each post
// is its own request; several may be in flight at once. A completion tied to a receiver
// Object is skipped once that receiver is destroyed, so a service that goes away before its
// answer arrives is never called back.
//
// CurlHttpClient is the real client; FakeHttpClient records requests for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Object;

// How a request ended. Any answer of the server, whatever its status, is SUCCESS.
enum class HttpResult { SUCCESS, TIMEOUT, CANNOT_CONNECT, OTHER_ERROR };

struct HttpRequest {
  std::string url;                   // full address: scheme, host, port, path
  std::vector<std::string> headers;  // whole header lines, e.g. "X-Client-Id: abc"
  std::string body;                  // text or raw bytes; may be empty
};

struct HttpResponse {
  HttpResult result = HttpResult::OTHER_ERROR;
  int status = 0;    // the HTTP status when the server answered, else 0
  std::string body;  // the answer's body as raw bytes

  bool succeeded() const { return result == HttpResult::SUCCESS; }
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// A raw byte body (an image, a multipart form) in the form HttpRequest::body holds it.
std::string http_body_from_bytes(std::span<const std::uint8_t> bytes);

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Sends a POST request. `completion` runs from a later poll(); when `receiver` is given and
  // has been destroyed by then, it is skipped.
  virtual void post(HttpRequest request, HttpCompletion completion,
                    const Object* receiver = nullptr) = 0;

  // Advances the requests in flight and runs the completions of those that ended.
  virtual void poll() = 0;
};

}  // namespace engine
