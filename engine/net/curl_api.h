// CurlApi: the libcurl functions the HTTP client calls, looked up in the library at run time.
//
// Only CurlLibrary fills it and only the client's sources read it; the curl headers give the
// functions' types, never a link to the library.
#pragma once

#include <curl/curl.h>

namespace engine {

// Every function, by its name without the "curl_" prefix: the slot's name, its type and the
// symbol looked up all come from this one list.
#define ENGINE_CURL_FUNCTIONS(F) \
  F(global_init)                 \
  F(easy_init)                   \
  F(easy_cleanup)                \
  F(easy_setopt)                 \
  F(easy_getinfo)                \
  F(multi_init)                  \
  F(multi_cleanup)               \
  F(multi_add_handle)            \
  F(multi_remove_handle)         \
  F(multi_perform)               \
  F(multi_info_read)             \
  F(slist_append)                \
  F(slist_free_all)

struct CurlApi {
#define ENGINE_CURL_SLOT(name) decltype(&curl_##name) name = nullptr;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_SLOT)
#undef ENGINE_CURL_SLOT
};

}  // namespace engine
