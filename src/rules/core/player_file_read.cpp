/*
 * Turns a path into a JSON object or a classified failure: read, parse, then check the type, and
 * the first step to fail ends the call through one shared lambda.
 */
#include "rules/core/player_file_read.h"

#include "engine/io/files.h"
#include "engine/io/json.h"

std::optional<engine::Json> player_file_object_read(const std::string& path, std::string& error,
                                                    PlayerFileFailure* failure) {
  const auto fail = [&](PlayerFileFailure why, const std::string& reason) {
    error = path + ": " + reason;
    if (failure) *failure = why;
    return std::nullopt;
  };
  // Reset up front, so a caller's reused variable does not keep an earlier failure after a
  // success.
  if (failure) *failure = PlayerFileFailure::NONE;
  std::string reason;
  const std::optional<std::string> text = engine::file_read_all(path, &reason);
  if (!text) return fail(PlayerFileFailure::UNREADABLE, reason);
  std::optional<engine::Json> parsed = engine::json_parse(*text, &reason);
  if (!parsed) return fail(PlayerFileFailure::DAMAGED, reason);
  if (!parsed->is_object()) return fail(PlayerFileFailure::DAMAGED, "not a JSON object");
  return parsed;
}

bool player_file_is_newer(const engine::Json& object, int version) {
  // The number check comes before the comparison, so a missing or textual version counts as not
  // newer; 3 against 3 gives false, 4 against 3 true.
  const auto found = object.find("save_version");
  return found != object.end() && found->is_number() && *found > version;
}
