// SteamUnavailable: the Steam binding of a build without the Steam client library. It never
// initialises, so the platform stays "unknown" with profile "0".
#pragma once

#include "rules/platform/steam_client.h"

class SteamUnavailable : public SteamClient {
 public:
  bool init() override { return false; }
  std::uint64_t user_id() const override { return 0; }
  bool is_steam_deck() const override { return false; }
  void run_callbacks() override {}
  void set_rich_presence(const std::string&, const std::string&) override {}
  void set_achievement(const std::string&) override {}
};
