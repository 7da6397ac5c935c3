// One input of the fuzz target for the player's files, as the fuzz target runs it and as the
// corpus replay test of the unit tests runs every input the fuzzer kept.
//
// A JSON text goes the way a player file goes: parsed with the depth limit, copied as the
// readers copy it, asked for its save version, written as a save writes it and read back.
// A comma-separated text goes the way a translation file goes: checked for damage, read
// record by record and into catalogues. Each gives false when a property broke (a crash or
// a sanitizer report ends the run by itself).
#pragma once

#include <string_view>

// What a save writes reads back equal, and a refused text always says why.
bool fuzz_json_player_file(std::string_view text);

// A problem is on a line that exists; an empty text has no record.
bool fuzz_translation_csv(std::string_view text);
