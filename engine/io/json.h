// JSON values and whole-file JSON reading and writing.
//
// Json keeps the order in which keys were inserted, and keeps integers as exact 64-bit values
// (a saved generator state survives a round trip). Files are written indented by two spaces
// and followed by one newline, through a temporary file that is renamed into place, so a crash
// in the middle of a save never leaves a half-written file behind.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

// Values nested deeper than this are refused: far above anything the game writes, far below
// what would exhaust the stack.
inline constexpr int kJsonMaxDepth = 256;

// The whole text of a JSON document, parsed; nullopt when it does not parse or nests deeper
// than kJsonMaxDepth. Then `error` (when given) says which.
std::optional<Json> json_parse(const std::string& text, std::string* error = nullptr);

// Reads and parses a whole file; nullopt when it is missing, unreadable, not JSON or too deep.
std::optional<Json> json_read_file(const std::string& path);

// The text that json_write_file writes: indented by two spaces, one trailing newline.
std::string json_to_file_text(const Json& value);

// Writes the whole file atomically (temporary file, then rename). False on failure, logged.
bool json_write_file(const std::string& path, const Json& value);

}  // namespace engine
