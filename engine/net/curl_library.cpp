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
    log_error("[http] cannot load " + file_name_ + ", requests will fail: " +
              (reason ? reason : "not found"));
    return;
  }
  auto api = std::make_unique<CurlApi>();
  const char* missing = nullptr;
  look_up(library, "curl_global_init", api->global_init, missing);
  look_up(library, "curl_easy_init", api->easy_init, missing);
  look_up(library, "curl_easy_cleanup", api->easy_cleanup, missing);
  look_up(library, "curl_easy_setopt", api->easy_setopt, missing);
  look_up(library, "curl_easy_getinfo", api->easy_getinfo, missing);
  look_up(library, "curl_multi_init", api->multi_init, missing);
  look_up(library, "curl_multi_cleanup", api->multi_cleanup, missing);
  look_up(library, "curl_multi_add_handle", api->multi_add_handle, missing);
  look_up(library, "curl_multi_remove_handle", api->multi_remove_handle, missing);
  look_up(library, "curl_multi_perform", api->multi_perform, missing);
  look_up(library, "curl_multi_info_read", api->multi_info_read, missing);
  look_up(library, "curl_slist_append", api->slist_append, missing);
  look_up(library, "curl_slist_free_all", api->slist_free_all, missing);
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
