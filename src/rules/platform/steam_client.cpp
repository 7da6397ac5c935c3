/*
 * Gives each caller its own new client, whose init() fails.
 */
#include "rules/platform/steam_client.h"

#include "rules/platform/steam_unavailable.h"

std::unique_ptr<SteamClient> steam_client_create() {
  return std::make_unique<SteamUnavailable>();
}
