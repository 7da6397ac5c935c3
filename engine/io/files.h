// Files and folders: whole-file reads and atomic writes, folders, and the user data folder.
//
// Paths are plain strings; a folder path may or may not end in "/". Nothing here throws:
// failures give false or none, and the writers log them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole content of a file; nullopt when it is missing or unreadable, then `error` (when
// given) gets the system's text ("Permission denied", "Is a directory").
std::optional<std::string> file_read_all(const std::string& path, std::string* error = nullptr);

// Test seam: the error number that opening `path` for reading fails with (0: open it as
// usual). Tests run as root, whom file permissions never stop, so they fail reads this way.
void file_open_failure_hook_set(std::function<int(const std::string& path)> hook);

// Writes `content` to a temporary file beside `path` ("<path>.tmp-" and six characters, its
// own for every write), flushes it, renames it over `path` and flushes the folder. Either the
// old file or the whole new one is there afterwards. False on failure, logged.
bool file_write_atomic(const std::string& path, const std::string& content);

// Deletes, in the folder and every folder below it, the temporary files of writes that never
// reached their rename (the game was killed in the middle of a save). Only while no other
// program writes there. The paths deleted.
std::vector<std::string> file_temporaries_remove(const std::string& folder);

// Test seam: called after the temporary file is complete and before the rename.
void file_write_before_rename_hook_set(std::function<void(const std::string& temporary_path)> hook);

// Copies a whole file, atomically at the destination. False on failure, logged.
bool file_copy(const std::string& from, const std::string& to);

// Deletes one file. False when it could not be deleted (a missing file included).
bool file_remove(const std::string& path);

// Existence checks; a link counts as what it points to.
bool path_exists(const std::string& path);  // a file, a folder or anything else
bool file_exists(const std::string& path);  // a regular file
bool dir_exists(const std::string& path);   // a folder

// Creates a folder with its missing parents; true when the folder exists afterwards.
bool dir_make_recursive(const std::string& path);

// Deletes a folder and everything in it. False when something could not be deleted;
// a folder that is not there counts as deleted.
bool dir_remove_recursive(const std::string& path);

// The entries of a folder, files and folders apart, each sorted by name (bytewise).
struct DirListing {
  std::vector<std::string> files;    // names, without the folder
  std::vector<std::string> folders;  // names, without the folder
};
// None when the folder cannot be opened; then `error` (when given) gets the system's text.
std::optional<DirListing> dir_list(const std::string& path, std::string* error = nullptr);

// The player's data folder, always ending in "/". In order: the folder set by
// user_data_dir_set; the environment variable VERLOMI_USER_DATA_DIR; on Linux the XDG data
// home ($XDG_DATA_HOME, else ~/.local/share) plus "verlomi/". The folder is not created here.
std::string user_data_dir();
// A path inside the user data folder, e.g. user_data_path("profiles/0/run.json").
std::string user_data_path(std::string_view relative);
// Sets the folder that user_data_dir gives; an empty text goes back to the environment.
void user_data_dir_set(std::string dir);
// The folder last set by user_data_dir_set; empty when none is set.
const std::string& user_data_dir_override();

}  // namespace engine
