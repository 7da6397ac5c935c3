/*
 * Reads and writes whole files through POSIX calls, handles folders through std::filesystem, and
 * works out where the player's data lives. A write goes to a uniquely named temporary file, is
 * flushed, renamed over the target, and then the folder is flushed; that order is what keeps the
 * old file intact until the new one is complete. Two test hooks and the explicit data folder are
 * process-wide state without locking, so set them before other threads use these functions.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation. The reference lets the setter replace it; an empty hook means no
// call.
std::function<void(const std::string&)>& before_rename_hook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

namespace fs = std::filesystem;

// Shared by the writer and the cleanup, so both agree on what a temporary name looks like.
constexpr std::string_view kTemporaryInfix = ".tmp-";

// A name file_write_atomic gives its temporary files: "<name>.tmp-" and six characters.
bool temporary_name(std::string_view name) {
  // The last infix counts, and something must stand before it. In "run.json.tmp-Ab12Cd" it is
  // found at 8, and 8 + 5 + 6 = 19 is the whole length.
  const std::size_t infix = name.rfind(kTemporaryInfix);
  return infix != std::string_view::npos && infix > 0 &&
         name.size() == infix + kTemporaryInfix.size() + 6;
}

// Best effort: the renamed file is already in place, so a failure here is not reported. A bare
// file name has no parent path, hence the ".".
void folder_sync(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::function<int(const std::string&)>& open_failure_hook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

// One write call may take only part of the data, so the loop moves on by what was taken. A
// signal's interruption is retried; on another failure errno is left for the caller's log. Empty
// content succeeds at once.
bool write_fully(int fd, const std::string& content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string& user_data_dir_explicit() {
  static std::string dir;
  return dir;
}

// Empty text would turn into "/", the root folder, so the callers here rule it out first.
std::string with_trailing_slash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// HOME wins over the password database; the result is empty when neither names a folder.
std::string home_dir() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

std::optional<std::string> file_read_all(const std::string& path, std::string* error) {
  const auto fail = [error](int number) -> std::optional<std::string> {
    if (error) *error = std::strerror(number);
    return std::nullopt;
  };
  // A nonzero number from the hook takes the same path as a real failure, without touching the
  // file.
  if (open_failure_hook()) {
    if (const int number = open_failure_hook()(path); number != 0) return fail(number);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // On Linux a folder opens for reading without complaint, and only this read fails, giving "Is
    // a directory".
    if (got < 0) {
      if (errno == EINTR) continue;
      // Kept before close, which may overwrite errno.
      const int number = errno;
      ::close(fd);
      return fail(number);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

void file_open_failure_hook_set(std::function<int(const std::string& path)> hook) {
  open_failure_hook() = std::move(hook);
}

bool file_write_atomic(const std::string& path, const std::string& content) {
  // A name of its own for every write: two copies of the game saving the same file at once
  // must not write into one temporary file.
  std::string temporary = path + std::string(kTemporaryInfix) + "XXXXXX";
  // mkostemp replaces the six X's inside the string itself, so from here on `temporary` is the
  // real name. The file lies beside the target because a rename can't cross file systems.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    log_error("[files] cannot write " + temporary + ": " + std::strerror(errno));
    return false;
  }
  // mkostemp creates the file for its owner alone; fchmod opens it to other readers whatever the
  // umask. The data must reach the disk before the rename, or a power cut could leave the new name
  // on an incomplete file.
  const bool written = ::fchmod(fd, 0644) == 0 && write_fully(fd, content) && ::fsync(fd) == 0;
  const int saved_errno = errno;
  ::close(fd);
  if (!written) {
    log_error("[files] cannot write " + temporary + ": " + std::strerror(saved_errno));
    ::unlink(temporary.c_str());
    return false;
  }
  if (before_rename_hook()) before_rename_hook()(temporary);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    log_error("[files] cannot replace " + path + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts through a power cut only once the folder is on disk too.
  folder_sync(path);
  return true;
}

std::vector<std::string> file_temporaries_remove(const std::string& folder) {
  std::vector<std::string> removed;
  std::error_code error;
  // An error, a missing folder included, ends the walk, and the paths deleted so far are still
  // returned.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    const std::string name = entry->path().filename().string();
    // A folder that happens to have such a name is kept, though the walk still enters it.
    if (!entry->is_regular_file(ignored) || !temporary_name(name)) continue;
    if (fs::remove(entry->path(), ignored)) removed.push_back(entry->path().string());
  }
  return removed;
}

void file_write_before_rename_hook_set(std::function<void(const std::string&)> hook) {
  before_rename_hook() = std::move(hook);
}

// The content passes through memory, and the copy gets the writer's 0644 mode, not the mode of the
// source.
bool file_copy(const std::string& from, const std::string& to) {
  const auto content = file_read_all(from);
  if (!content) {
    log_error("[files] cannot read " + from);
    return false;
  }
  return file_write_atomic(to, *content);
}

bool file_remove(const std::string& path) {
  std::error_code error;
  // fs::remove would also delete an empty folder, so folders are refused first. The link itself is
  // examined, not its target, so a link to a folder can be deleted.
  if (fs::is_directory(fs::symlink_status(path, error))) return false;
  return fs::remove(path, error);
}

bool path_exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool file_exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool dir_exists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool dir_make_recursive(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories returns false for a folder that already exists, so success is judged by
  // looking again.
  if (dir_exists(path)) return true;
  log_error("[files] cannot create folder " + path + ": " + error.message());
  return false;
}

bool dir_remove_recursive(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::optional<DirListing> dir_list(const std::string& path, std::string* error) {
  std::error_code failure;
  fs::directory_iterator entries(path, failure);
  if (failure) {
    if (error) *error = failure.message();
    return std::nullopt;
  }
  DirListing listing;
  for (const fs::directory_entry& entry : entries) {
    std::error_code ignored;
    const std::string name = entry.path().filename().string();
    // This follows links, so a link to a folder is listed as a folder. Whatever is not a folder, a
    // broken link included, goes under files.
    if (entry.is_directory(ignored)) {
      listing.folders.push_back(name);
    } else {
      listing.files.push_back(name);
    }
  }
  // The system gives entries in no particular order.
  std::sort(listing.files.begin(), listing.files.end());
  std::sort(listing.folders.begin(), listing.folders.end());
  return listing;
}

std::string user_data_dir() {
  if (!user_data_dir_explicit().empty()) return with_trailing_slash(user_data_dir_explicit());
  const std::string from_environment = environment("VERLOMI_USER_DATA_DIR");
  if (!from_environment.empty()) return with_trailing_slash(from_environment);
  // The XDG rules ignore a data home that is not an absolute path.
  std::string data_home = environment("XDG_DATA_HOME");
  if (data_home.empty() || data_home.front() != '/') {
    const std::string home = home_dir();
    // Home "/home/player" leads to "/home/player/.local/share/verlomi/". Without a home, the data
    // goes to "./verlomi/" under the working folder.
    data_home = home.empty() ? std::string(".") : home + "/.local/share";
  }
  return with_trailing_slash(data_home) + "verlomi/";
}

std::string user_data_path(std::string_view relative) {
  return user_data_dir() + std::string(relative);
}

void user_data_dir_set(std::string dir) {
  user_data_dir_explicit() = std::move(dir);
}

// The reference shows the live value, so copy it to restore the folder after a later
// user_data_dir_set.
const std::string& user_data_dir_override() {
  return user_data_dir_explicit();
}

}  // namespace engine
