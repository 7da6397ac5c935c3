#include "engine/net/curl_http_client.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/net/curl_api.h"
#include "engine/net/curl_library.h"

namespace engine {

namespace {

// The handles' owners call back into the library that made them.
struct EasyDeleter {
  const CurlApi* curl = nullptr;
  void operator()(CURL* easy) const { curl->easy_cleanup(easy); }
};
struct MultiDeleter {
  const CurlApi* curl = nullptr;
  void operator()(CURLM* multi) const { curl->multi_cleanup(multi); }
};
struct ListDeleter {
  const CurlApi* curl = nullptr;
  void operator()(curl_slist* list) const { curl->slist_free_all(list); }
};
using CurlEasy = std::unique_ptr<CURL, EasyDeleter>;
using CurlMulti = std::unique_ptr<CURLM, MultiDeleter>;
using CurlList = std::unique_ptr<curl_slist, ListDeleter>;

std::size_t body_append(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

HttpResult result_from(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpResult::SUCCESS;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResult::TIMEOUT;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpResult::CANNOT_CONNECT;
    default:
      return HttpResult::OTHER_ERROR;
  }
}

// True when one of `lines` is the header called `name` (names ignore case).
bool has_header(const std::vector<std::string>& lines, std::string_view name) {
  return std::any_of(lines.begin(), lines.end(), [name](const std::string& line) {
    if (line.size() <= name.size() || line[name.size()] != ':') return false;
    return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  });
}

}  // namespace

struct CurlHttpClient::State {
  struct Transfer {
    CurlEasy easy;
    CurlList headers;
    std::string body;  // libcurl reads it in place while the transfer runs
    std::string received;
    HttpCompletion completion;
    bool bound = false;
    std::weak_ptr<void> receiver;
    HttpResponse response;
  };

  State(HttpClientOptions options, CurlLibrary& library) : options(options), library(library) {}

  ~State() {
    for (const auto& transfer : running)
      curl->multi_remove_handle(multi.get(), transfer->easy.get());
  }

  HttpClientOptions options;
  CurlLibrary& library;
  bool started = false;           // the library and the multi handle were asked for
  const CurlApi* curl = nullptr;  // null until started, and when the library is missing
  CurlMulti multi;                // null until started, and when libcurl refused it
  std::vector<std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> finished;  // completions run at the next poll

  // Opens the library and the multi handle at the first request, once; false when either is
  // missing, and then every request fails.
  bool start() {
    if (!started) {
      started = true;
      curl = library.api();
      if (curl) multi = CurlMulti(curl->multi_init(), MultiDeleter{curl});
    }
    return multi != nullptr;
  }

  // Sets up the transfer's easy handle; false when libcurl refuses any part of it.
  bool prepare(Transfer& transfer, const HttpRequest& request) {
    if (!start()) return false;
    transfer.easy = CurlEasy(curl->easy_init(), EasyDeleter{curl});
    transfer.headers = CurlList(nullptr, ListDeleter{curl});
    if (!transfer.easy) return false;
    std::vector<std::string> lines = request.headers;
    // Without these lines libcurl adds a form content type and an "Expect: 100-continue"
    // wait to every POST; the request carries only the caller's header lines.
    if (!has_header(lines, "Content-Type")) lines.emplace_back("Content-Type:");
    if (!has_header(lines, "Expect")) lines.emplace_back("Expect:");
    for (const std::string& line : lines) {
      curl_slist* head = curl->slist_append(transfer.headers.get(), line.c_str());
      if (!head) return false;
      if (!transfer.headers) transfer.headers.reset(head);
    }
    CURL* easy = transfer.easy.get();
    bool ok = curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(transfer.body.size())) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data()) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get()) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &body_append) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.received) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                                 static_cast<long>(options.timeout.count())) == CURLE_OK;
    ok = ok && curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    return ok && curl->multi_add_handle(multi.get(), easy) == CURLM_OK;
  }

  // Moves every transfer that libcurl reports done from `running` to `finished`.
  void collect_done() {
    int left = 0;
    while (CURLMsg* message = curl->multi_info_read(multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;  // read before the handle is removed
      auto found = std::find_if(running.begin(), running.end(), [easy](const auto& transfer) {
        return transfer->easy.get() == easy;
      });
      curl->multi_remove_handle(multi.get(), easy);
      if (found == running.end()) continue;
      Transfer& transfer = **found;
      transfer.response.result = result_from(code);
      if (code == CURLE_OK) {
        long status = 0;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
        transfer.response.body = std::move(transfer.received);
      }
      finished.push_back(std::move(*found));
      running.erase(found);
    }
  }
};

CurlHttpClient::CurlHttpClient(HttpClientOptions options)
    : CurlHttpClient(options, CurlLibrary::system()) {}

CurlHttpClient::CurlHttpClient(HttpClientOptions options, CurlLibrary& library)
    : state_(std::make_unique<State>(options, library)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::post(HttpRequest request, HttpCompletion completion, const Object* receiver) {
  auto transfer = std::make_unique<State::Transfer>();
  transfer->body = std::move(request.body);
  transfer->completion = std::move(completion);
  if (receiver) {
    transfer->bound = true;
    transfer->receiver = receiver->life();
  }
  if (state_->prepare(*transfer, request)) {
    state_->running.push_back(std::move(transfer));
  } else {
    // Reported like any other failure: from the next poll, never from inside post().
    transfer->response = HttpResponse{HttpResult::OTHER_ERROR, 0, {}};
    state_->finished.push_back(std::move(transfer));
  }
}

void CurlHttpClient::poll() {
  if (state_->multi) {
    int still_running = 0;
    state_->curl->multi_perform(state_->multi.get(), &still_running);
    state_->collect_done();
  }
  // Taken out first: a completion may post again, or drop the last owner of this client.
  std::vector<std::unique_ptr<State::Transfer>> done = std::move(state_->finished);
  state_->finished.clear();
  for (const auto& transfer : done) {
    if (transfer->bound && transfer->receiver.expired()) continue;
    if (transfer->completion) transfer->completion(transfer->response);
  }
}

std::size_t CurlHttpClient::in_flight_count() const {
  return state_->running.size() + state_->finished.size();
}

}  // namespace engine
