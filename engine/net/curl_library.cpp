#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/net/curl_api.h"

namespace engine {

namespace {

// Looks up `name` into `slot`; on a miss, keeps the first missing name for the log.
template <typename Function>
void look_up(void* library, const char* name, Function& slot, const char*& missing) {
  slot = reinterpret_cast<Function>(dlsym(library, name));
  if (!slot && !missing) missing = name;
}

}  // namespace

CurlLibrary& CurlLibrary::system() {
  // Never destroyed: clients still alive while statics are torn down keep using its functions.
  static CurlLibrary* const library = new CurlLibrary("libcurl.so.4");
  return *library;
}

CurlLibrary::CurlLibrary(std::string file_name) : file_name_(std::move(file_name)) {}

CurlLibrary::~CurlLibrary() = default;

const CurlApi* CurlLibrary::api() {
  std::call_once(once_, [this] { load(); });
  return api_.get();
}

void CurlLibrary::load() {
  attempted_ = true;
  // Never closed, even when unusable: libcurl's TLS libraries register exit handlers.
  void* library = dlopen(file_name_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    log_error("[http] cannot load " + file_name_ +
              ", requests will fail: " + (reason ? reason : "not found"));
    return;
  }
  auto api = std::make_unique<CurlApi>();
  const char* missing = nullptr;
#define ENGINE_CURL_LOOK_UP(name) look_up(library, "curl_" #name, api->name, missing);
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_LOOK_UP)
#undef ENGINE_CURL_LOOK_UP
  if (missing) {
    log_error("[http] " + file_name_ + " has no " + missing + ", requests will fail");
    return;
  }
  const CURLcode code = api->global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) {
    log_error("[http] libcurl does not start (code " + std::to_string(code) +
              "), requests will fail");
    return;
  }
  api_ = std::move(api);
}

}  // namespace engine
