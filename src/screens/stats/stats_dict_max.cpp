/*
 * Finds a map's largest count in one pass, converting each number to an integer before comparing.
 */
#include "screens/stats/stats_dict_max.h"

#include <cstdint>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"

std::string dict_get_max(const engine::Json& dict) {
  if (!dict.is_object()) return "";
  std::string best_key;
  std::int64_t best = 0;
  for (const auto& [key, value] : dict.items()) {
    if (!value.is_number()) continue;
    const std::int64_t count = json_number_to_int(value);
    // Strictly greater: with a = 3 and b = 3, a stays.
    if (count > best) {
      best = count;
      best_key = key;
    }
  }
  return best_key;
}
