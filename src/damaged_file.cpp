/*
 * Renames a file beside itself under a dated name that is still free, and logs how that went.
 */
#include "damaged_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

std::string damaged_file_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 print as 2026-12.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

bool damaged_file_set_aside(const std::string& path) {
  const std::string base = path + ".damaged-" + damaged_file_date_today();
  std::string target = base;
  std::error_code code;
  // A name that exists in any form (file, folder, link) is taken.
  for (int counter = 2; fs::exists(fs::symlink_status(target, code)); ++counter) {
    target = base + "-" + std::to_string(counter);
  }
  // A rename can replace an existing file, hence the search for a free name first. Success clears
  // `code`, so an error left by the checks above isn't taken for a failure.
  fs::rename(path, target, code);
  if (code) {
    engine::log_error("[files] cannot set aside damaged file " + path + ": " + code.message());
    return false;
  }
  engine::log_warning("[files] damaged file " + path + " set aside as " + target);
  return true;
}
