// SteamClient: the game's binding to the Steam client, with exactly the operations it uses.
//
// The platform layer initialises the client on a desktop; when that fails nothing else of it
// is called. Tests hand the platform a fake that records the calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SteamClient {
 public:
  virtual ~SteamClient() = default;

  // Connects to the running Steam client; false when it is not there.
  virtual bool init() = 0;

  // Facts about the session, valid after a successful init().
  virtual std::uint64_t user_id() const = 0;  // the current user's 64-bit id
  virtual bool is_steam_deck() const = 0;

  // Runs the client's pending callbacks; called once a frame.
  virtual void run_callbacks() = 0;

  // Sets a rich presence key ("steam_display") to a text.
  virtual void set_rich_presence(const std::string& key, const std::string& text) = 0;

  // Sets an achievement as achieved, by its key.
  virtual void set_achievement(const std::string& key) = 0;
};

// The binding of this build. No Steam client library is built in, so its init() fails and
// the game runs as a desktop without Steam.
std::unique_ptr<SteamClient> steam_client_create();
