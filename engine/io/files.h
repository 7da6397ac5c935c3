// Whole-file reads and writes.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file; nullopt when it is missing or unreadable.
std::optional<std::string> file_read_all(const std::string& path);

// Writes `content` to a temporary file beside `path`, flushes it, then renames it over `path`.
// Either the old file or the whole new one is there afterwards. False on failure, logged.
bool file_write_atomic(const std::string& path, const std::string& content);

// Test seam: called after the temporary file is complete and before the rename.
void file_write_before_rename_hook_set(std::function<void(const std::string& temporary_path)> hook);

}  // namespace engine
