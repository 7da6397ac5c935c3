/*
 * Supplies a new SteamUnavailable whenever a SteamClient is asked for.
 */
#include "steam/steam_client.h"

#include "steam/steam_unavailable.h"

std::unique_ptr<SteamClient> steam_client_create() {
  return std::make_unique<SteamUnavailable>();
}
