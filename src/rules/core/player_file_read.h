// Reading one of the player's JSON files (the profile, the settings): the object it holds, or
// why it cannot be used, with the system's text when the file itself could not be read.
#pragma once

#include <optional>
#include <string>

#include "engine/io/json_fwd.h"

// The file's top-level object; none when it cannot be read, does not parse or holds anything
// but an object. Then `error` gets the path and the reason.
std::optional<engine::Json> player_file_object_read(const std::string& path, std::string& error);
