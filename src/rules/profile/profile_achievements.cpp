// PlayerProfile: the achievement flags, kept for the Steam client.
//
// Nothing in play sets a flag; the profile re-sends the flags its file holds each time it
// loads or is reset, so the Steam client agrees with the profile.
#include "rules/platform/platform.h"
#include "rules/platform/steam_client.h"
#include "rules/profile/player_profile.h"

void PlayerProfile::achievements_send() const {
  if (services_.platform->platform() != "steam") return;
  SteamClient* steam = services_.platform->steam();
  if (!steam) return;
  for (const auto& [key, achieved] : achievements) {
    if (achieved) steam->set_achievement(key);
  }
}
