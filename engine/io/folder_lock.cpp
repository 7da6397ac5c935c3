/*
 * Makes the folder, opens its lock file and tries flock once without waiting; the open descriptor
 * carries the hold until the destructor closes it.
 */
#include "engine/io/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
  if (!dir_make_recursive(folder)) {
    error_ = "cannot create the folder " + folder;
    // state_ starts as FAILED, so early returns only fill in error_.
    return;
  }
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += ".lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = path + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::HELD;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::BUSY;
  } else {
    error_ = path + ": " + std::strerror(errno);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
