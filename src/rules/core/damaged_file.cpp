#include "rules/core/damaged_file.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string damaged_file_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return "unknown-date";
  return text;
}

std::optional<std::string> damaged_file_set_aside(const std::string& path, std::string* error) {
  return damaged_file_set_aside(path, damaged_file_date_today(), error);
}

std::optional<std::string> damaged_file_set_aside(const std::string& path, const std::string& date,
                                                  std::string* error) {
  const std::string base = path + ".damaged-" + date;
  std::string target = base;
  std::error_code code;
  // A name that exists in any form (file, folder, link) is taken.
  for (int counter = 2; fs::exists(fs::symlink_status(target, code)); ++counter) {
    target = base + "-" + std::to_string(counter);
  }
  fs::rename(path, target, code);
  if (code) {
    if (error) *error = code.message();
    return std::nullopt;
  }
  return target;
}
