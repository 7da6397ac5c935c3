// FolderLock: an exclusive hold on a folder for as long as it lives, so that a second program
// working in the same folder can tell and step back.
//
// The hold is an flock on the file ".lock" in the folder (made when missing, never written).
// The system lets go of it when the program ends in any way, a crash included, so a lock file
// left behind never stops anyone.
//
//   engine::FolderLock lock(engine::user_data_dir());
//   if (lock.state() == engine::FolderLock::State::BUSY) return 1;  // another copy runs
#pragma once

#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    HELD,    // this program holds the folder
    BUSY,    // another program holds it
    FAILED,  // the lock file could not be made or locked; see error()
  };

  // Takes the hold without waiting, making the folder when it is missing.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // The system's text when the state is FAILED.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::FAILED;
  std::string error_;
};

}  // namespace engine
