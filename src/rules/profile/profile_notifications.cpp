// PlayerProfile: the unlocks that the player has not been shown yet.
//
// The main menu's notification screen shows the whole list and empties it; the unlock toast
// removes its own key. Both change `notifications` directly and save.
#include "rules/profile/player_profile.h"

void PlayerProfile::notification_add(const std::string& key) {
  notifications.push_back(key);
}
