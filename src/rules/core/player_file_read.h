// Reading one of the player's JSON files (the profile, the settings, the run): the object it
// holds, or why it cannot be used, with the system's text when the file itself could not be
// read.
#pragma once

#include <optional>
#include <string>

#include "engine/io/json_fwd.h"

// Why a player file gave no object.
enum class PlayerFileFailure {
  NONE,
  // The file could not be opened or read (no permission, say): what it holds is unknown and
  // may be whole, so it is neither set aside nor written over.
  UNREADABLE,
  // It was read but does not parse, nests too deeply or holds anything but an object.
  DAMAGED,
};

// The file's top-level object; none when it cannot be read, does not parse or holds anything
// but an object. Then `error` gets the path and the reason, and `failure` (when given) which
// of the two it was.
std::optional<engine::Json> player_file_object_read(const std::string& path, std::string& error,
                                                    PlayerFileFailure* failure = nullptr);

// Whether the object's "save_version" is a number above `version`: a later game wrote it, and
// what it holds may be more than this game reads back.
bool player_file_is_newer(const engine::Json& object, int version);
