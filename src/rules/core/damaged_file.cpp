/*
 * Gives an unreadable or partly understood file a dated name beside the original, by renaming or
 * by copying. Both ways first pick a free name through free_damaged_name, then report failure
 * through an empty result and the optional error text.
 */
#include "rules/core/damaged_file.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/io/files.h"

namespace fs = std::filesystem;

std::string damaged_file_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // The ten characters and the terminator fit the buffer; a result of 0 would leave its contents
  // undefined, hence the fallback text.
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return "unknown-date";
  return text;
}

std::optional<std::string> damaged_file_set_aside(const std::string& path, std::string* error) {
  return damaged_file_set_aside(path, damaged_file_date_today(), error);
}

namespace {

// The first of "<path>.damaged-<date>", "...-2", "...-3" that names nothing (file, folder or
// link) yet.
std::string free_damaged_name(const std::string& path, const std::string& date) {
  const std::string base = path + ".damaged-" + date;
  std::string target = base;
  std::error_code code;
  // symlink_status looks at the link itself, so a link to nothing still counts as taken. If the
  // status cannot be read, exists gives false and the loop ends; a lasting problem then shows up
  // in the rename or write.
  for (int counter = 2; fs::exists(fs::symlink_status(target, code)); ++counter) {
    target = base + "-" + std::to_string(counter);
  }
  return target;
}

}  // namespace

std::optional<std::string> damaged_file_set_aside(const std::string& path, const std::string& date,
                                                  std::string* error) {
  const std::string target = free_damaged_name(path, date);
  std::error_code code;
  // A POSIX rename replaces an existing target file without complaint, which is why a free name is
  // chosen first.
  fs::rename(path, target, code);
  if (code) {
    if (error) *error = code.message();
    return std::nullopt;
  }
  return target;
}

std::optional<std::string> damaged_file_copy_aside(const std::string& path, const std::string& date,
                                                   std::string* error) {
  const std::string target = free_damaged_name(path, date);
  std::string read_error;
  // The whole content is read before anything is written, so a failed read creates no copy.
  const std::optional<std::string> content = engine::file_read_all(path, &read_error);
  if (!content) {
    if (error) *error = read_error;
    return std::nullopt;
  }
  if (!engine::file_write_atomic(target, *content)) {
    if (error) *error = "cannot write " + target;
    return std::nullopt;
  }
  return target;
}
