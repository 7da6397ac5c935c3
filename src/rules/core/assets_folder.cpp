/*
 * Looks the folder up afresh on each call; an environment variable that is set but empty counts as
 * unset.
 */
#include "rules/core/assets_folder.h"

#include <cstdlib>

#include "build_config.h"

std::string assets_folder() {
  const char* from_env = std::getenv("VERLOMI_ASSETS_DIR");
  return from_env && *from_env ? std::string(from_env) : std::string(build_config::assets_dir);
}

std::string assets_path(const std::string& relative) {
  return assets_folder() + "/" + relative;
}
