// Setting aside a player file that cannot be read, so that the next save does not write
// over it and the player can still look at it.
//
// The file is renamed beside itself with today's date: "run.json" becomes
// "run.json.damaged-2026-12-31", or "run.json.damaged-2026-12-31-2" (-3, ...) when that name
// is taken already. The move is logged.
#pragma once

#include <string>

// Moves the file at `path` aside; false when it could not be moved.
bool damaged_file_set_aside(const std::string& path);

// Today's local date as "YYYY-MM-DD", as the names of files set aside carry it.
std::string damaged_file_date_today();
