/*
 * Forwards both questions to the profile and changes nothing.
 */
#include "rules/profile/content_profile_link.h"

#include "rules/profile/player_profile.h"

bool ContentProfileLink::discovered(const std::string& key) const {
  return profile_.discovered(key);
}

// The profile takes the statistic before the bucket.
std::int64_t ContentProfileLink::stat_get(const std::string& bucket, const std::string& key) const {
  return profile_.stat_get_int(key, bucket, 0);
}
