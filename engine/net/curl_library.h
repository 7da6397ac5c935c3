// CurlLibrary: libcurl, opened the first time a request needs it instead of at every start.
//
// Linking libcurl would map and relocate some twenty-five libraries (TLS, Kerberos, LDAP ...)
// and run their constructors on each start, though most sessions post nothing. The loader
// opens the library by its file name from the system's library path, looks up the functions
// the HTTP client calls and runs libcurl's global start-up, all once. When the library or one
// of its functions is missing, it says so once in the log and every later call answers "none"
// at once without trying again. A library once opened stays open until the process ends.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct CurlApi;  // curl_api.h

class CurlLibrary {
 public:
  // The game's loader, of "libcurl.so.4". It lives as long as the process.
  static CurlLibrary& system();

  // A loader of the library file `file_name`; it must outlive the clients that use it.
  explicit CurlLibrary(std::string file_name);
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  // The library's functions, loading it at the first call; null when it cannot be used.
  const CurlApi* api();

  // Whether api() has been called yet, that is whether the library was ever asked for.
  bool load_attempted() const { return attempted_; }

 private:
  void load();

  std::string file_name_;
  std::once_flag once_;
  bool attempted_ = false;
  std::unique_ptr<CurlApi> api_;  // null before loading and when loading failed
};

}  // namespace engine
