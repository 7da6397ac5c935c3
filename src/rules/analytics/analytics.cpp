/*
 * Turns game events into HTTP posts that carry a client id. The constructor may enable sending,
 * which loads the id from the profile's file or else asks the service for one. That answer arrives
 * later in a callback, where it is checked, saved and then added to the request headers. Until an
 * id is known, send() drops events without a warning.
 */
#include "rules/analytics/analytics.h"

#include <utility>

#include "build_config.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/net/http_client.h"
#include "rules/core/game_info.h"
#include "rules/platform/platform.h"
#include "rules/settings/player_settings.h"

namespace {

constexpr std::size_t CLIENT_ID_MAX_LENGTH = 64;
constexpr int STATUS_CLIENT_ID = 200;
constexpr int STATUS_EVENT = 201;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_id_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

AnalyticsSettings analytics_settings_of(const PlayerSettings& settings) {
  return AnalyticsSettings{settings.send_analytics};
}

AnalyticsEnvironment analytics_environment_of(const Platform& platform) {
  AnalyticsEnvironment environment;
  environment.host = build_config::service_url;
  environment.version_text = game_info::version_text();
  environment.version_int = platform.version_int();
  environment.platform = platform.platform();
  environment.client_id_path = platform.profile_dir() + "analytics_uuid.txt";
  return environment;
}

// Trims both ends, then tests what is left: " ab-1\n" gives "ab-1", while "a b" is refused because
// the inner space is no id character. The trimming also removes the line break that
// client_id_received() writes after the id.
std::optional<std::string> analytics_client_id_from(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  if (text.empty() || text.size() > CLIENT_ID_MAX_LENGTH) return std::nullopt;
  for (char c : text) {
    if (!is_id_char(c)) return std::nullopt;
  }
  return std::string(text);
}

Analytics::Analytics(engine::HttpClient& http, AnalyticsEnvironment environment,
                     const AnalyticsSettings& settings)
    : http_(http), environment_(std::move(environment)) {
  // Has to be the first header and be in place before enable() runs, because get_client_id() takes
  // front() as the version line.
  request_headers_.push_back("X-Client-Version: Verlomi-" + environment_.version_text);
  // The platform and the player's setting are tested here only; enable() itself looks at nothing
  // but the host.
  if (environment_.platform != "web" && settings.send_analytics) enable();
}

void Analytics::enable() {
  // A build without a service address has nowhere to send to: it stays off.
  if (environment_.host.empty()) return;
  enabled_ = true;
  // A second call with a known id skips both the file and the request, so the id header is not
  // added twice.
  if (client_id_.empty()) {
    // The file is checked like an answer of the service: it also ends up in a header line.
    if (auto text = engine::file_read_all(environment_.client_id_path)) {
      if (auto id = analytics_client_id_from(*text)) client_id_use(std::move(*id));
    }
  }
  if (client_id_.empty()) get_client_id();
}

void Analytics::get_client_id() {
  if (!client_id_.empty() || environment_.host.empty()) return;
  // Only the version header: no id is known yet.
  engine::HttpRequest request{url("/v1/client_id"), {request_headers_.front()}, {}};
  http_.post(
      std::move(request),
      [this](const engine::HttpResponse& response) { client_id_received(response); }, this);
}

void Analytics::client_id_received(const engine::HttpResponse& response) {
  if (!response.succeeded() || response.status != STATUS_CLIENT_ID) return;
  // An id that is empty, too long or holds anything but letters, digits, '-' and '_' (a line
  // break would start a header line of its own) counts as a failed request.
  std::optional<std::string> id = analytics_client_id_from(response.body);
  // With two requests under way, the first good answer wins and the later one is ignored, which
  // keeps a single id header.
  if (!id || !client_id_.empty()) return;
  // The id is saved before it is used: if the write fails it is not adopted, and sending waits for
  // a later request to succeed.
  if (!engine::file_write_atomic(environment_.client_id_path, *id + "\n")) return;
  client_id_use(std::move(*id));
}

void Analytics::client_id_use(std::string id) {
  client_id_ = std::move(id);
  request_headers_.push_back("X-Client-Id: " + client_id_);
}

void Analytics::send(const std::string& type, engine::Json event) {
  if (!enabled_ || client_id_.empty()) return;
  // A default-made Json is null, so an event without fields of its own can be passed as one.
  if (event.is_null()) event = engine::Json::object();
  if (!event.is_object()) {
    engine::log_warning("[analytics] request not sent");
    return;
  }
  // The common fields are written last and replace any of the same name that the caller set.
  event["version"] = environment_.version_int;
  event["platform"] = environment_.platform;
  event["demo"] = environment_.demo;
  // Indent -1 gives compact JSON, and the replace handler substitutes invalid UTF-8 where the
  // default one would throw.
  engine::HttpRequest request{url("/v1/analytics/" + type), request_headers_,
                              event.dump(-1, ' ', false, engine::Json::error_handler_t::replace)};
  // Captures nothing, so the answer may come after this object is gone.
  http_.post(std::move(request), [](const engine::HttpResponse& response) {
    if (!response.succeeded() || response.status != STATUS_EVENT)
      engine::log_warning("[analytics] request not sent");
  });
}

std::string Analytics::url(std::string_view path_after_host) const {
  // Trailing slashes go because the paths passed in begin with one; the join then holds just one
  // slash.
  std::string_view host = environment_.host;
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return std::string(host) + std::string(path_after_host);
}
