// Analytics: anonymous usage events sent to the makers' web service.
//
// Once per profile the service hands out a client id, which is kept in the profile's
// "analytics_uuid.txt"; every event is then posted as compact JSON with the common fields
// "version", "platform" and "demo". Nothing is queued or retried: an event that cannot be
// sent is dropped with the warning "[analytics] request not sent". Sending stays off for the
// whole session when the build names no service address, on the web, or when the settings
// turn it off; then no request of any kind is made. Completions arrive through the injected
// HttpClient on the frame loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/json.h"

class Platform;
class PlayerSettings;

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// What analytics reads of the player's settings.
struct AnalyticsSettings {
  bool send_analytics = false;  // the settings' "send_analytics"
};

AnalyticsSettings analytics_settings_of(const PlayerSettings& settings);

// What analytics reads of the build and the platform.
struct AnalyticsEnvironment {
  std::string host;              // service base address (scheme and host); empty: never send
  std::string version_text;      // the build's version text, as the menus show it
  std::int64_t version_int = 0;  // the same version as a number
  std::string platform;          // the platform name; "web" keeps analytics off
  bool demo = false;             // a demo build
  std::string client_id_path;    // "profiles/<profile>/analytics_uuid.txt" in the user data folder
};

// The environment of this build on `platform`: the build's service address and version text,
// the platform's name and version number, and the id file in the platform's profile folder.
AnalyticsEnvironment analytics_environment_of(const Platform& platform);

// The client id in `text` with surrounding white space removed, when it is fit to go into a
// header line and a file: 1 to 64 letters, digits, '-' or '_'. Otherwise nullopt.
std::optional<std::string> analytics_client_id_from(std::string_view text);

class Analytics : public engine::Object {
 public:
  // Start-up: enables itself when the environment and the settings allow it.
  Analytics(engine::HttpClient& http, AnalyticsEnvironment environment,
            const AnalyticsSettings& settings);

  // Operations
  void enable();         // turns sending on and makes sure a client id is known
  void get_client_id();  // asks the service for an id unless one is known
  // Posts one event to "/v1/analytics/" + `type`; `event` is a JSON object.
  void send(const std::string& type, engine::Json event);

  // State
  bool enabled() const { return enabled_; }
  const std::string& client_id() const { return client_id_; }
  const std::vector<std::string>& request_headers() const { return request_headers_; }
  const std::string& path() const { return environment_.client_id_path; }

 private:
  void client_id_received(const engine::HttpResponse& response);
  void client_id_use(std::string id);
  std::string url(std::string_view path_after_host) const;

  engine::HttpClient& http_;
  AnalyticsEnvironment environment_;
  bool enabled_ = false;
  std::string client_id_;
  std::vector<std::string> request_headers_;
};
