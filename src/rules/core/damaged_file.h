// Setting aside a player file that cannot be read, so that the next save does not write over
// it and the player (or a helper) can still look at it.
//
// The file is renamed beside itself with the date: "settings.json" becomes
// "settings.json.damaged-2026-12-31", or "settings.json.damaged-2026-12-31-2" (-3, ...) when
// that name is taken already. The caller logs with its own tag.
#pragma once

#include <optional>
#include <string>

// Moves the file at `path` aside under today's local date. The new path, or none when it
// could not be moved; then `error` (when given) gets the system's text.
std::optional<std::string> damaged_file_set_aside(const std::string& path,
                                                  std::string* error = nullptr);

// The same with a given date text ("2026-12-31").
std::optional<std::string> damaged_file_set_aside(const std::string& path, const std::string& date,
                                                  std::string* error);

// Copies the file beside itself under the same name a set-aside file would get, leaving it in
// place: for a file that loads, but with parts the game drops or cannot know, before the next
// save writes over it. The copy's path, or none (then `error`, when given, says why).
std::optional<std::string> damaged_file_copy_aside(const std::string& path, const std::string& date,
                                                   std::string* error);

// Today's local date as "YYYY-MM-DD".
std::string damaged_file_date_today();
