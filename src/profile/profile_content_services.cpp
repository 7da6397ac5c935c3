/*
 * Forwards both queries to the player profile, which takes a stat's key before its bucket, the
 * reverse of the order here.
 */
#include "profile/profile_content_services.h"

#include "player_profile.h"

bool ProfileContentServices::discovered(const std::string& key) const {
  return profile_.discovered(key);
}

std::int64_t ProfileContentServices::stat_get(const std::string& bucket,
                                              const std::string& key) const {
  return profile_.stat_get_int(key, bucket, 0);
}
