// ContentProfileLink: the profile as the card, hat and cat definitions see it.
//
// The content model asks the profile only whether a key was discovered and for a statistic;
// this adapter answers from the real profile while the profile lives (it installs itself
// with the profile), so the definitions need not include the profile's header.
#pragma once

#include <cstdint>
#include <string>

#include "rules/content/content_services.h"

class PlayerProfile;

class ContentProfileLink : public ContentProfile {
 public:
  explicit ContentProfileLink(const PlayerProfile& profile) : profile_(profile) {}

  bool discovered(const std::string& key) const override;
  std::int64_t stat_get(const std::string& bucket, const std::string& key) const override;

 private:
  const PlayerProfile& profile_;
};
