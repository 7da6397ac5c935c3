/*
 * Gives out the build configuration's version text as a std::string by value.
 */
#include "rules/core/game_info.h"

#include "build_config.h"

namespace game_info {
std::string version_text() {
  return build_config::version_text;
}
}  // namespace game_info
