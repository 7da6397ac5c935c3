#include "damaged_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Whether anything (a file, a folder, a dangling link) already has this name.
bool name_taken(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

std::string damaged_file_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

std::optional<std::string> damaged_file_set_aside(const std::string& path, std::string* error) {
  return damaged_file_set_aside(path, damaged_file_date_today(), error);
}

std::optional<std::string> damaged_file_set_aside(const std::string& path, const std::string& date,
                                                  std::string* error) {
  const std::string first_choice = path + ".damaged-" + date;
  std::string target = first_choice;
  for (int counter = 2; name_taken(target); ++counter) {
    target = first_choice + "-" + std::to_string(counter);
  }
  std::error_code failure;
  fs::rename(path, target, failure);
  if (failure) {
    if (error) *error = failure.message();
    return std::nullopt;
  }
  return target;
}
