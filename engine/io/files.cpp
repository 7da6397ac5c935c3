#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {

std::function<void(const std::string&)>& before_rename_hook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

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

}  // namespace

std::optional<std::string> file_read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool file_write_atomic(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_error("[files] cannot write " + temporary + ": " + std::strerror(errno));
    return false;
  }
  const bool written = write_fully(fd, content) && ::fsync(fd) == 0;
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
  return true;
}

void file_write_before_rename_hook_set(std::function<void(const std::string&)> hook) {
  before_rename_hook() = std::move(hook);
}

}  // namespace engine
