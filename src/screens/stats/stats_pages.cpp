/*
 * Lists the pages, names their titles, steps between them and finds the bucket each one shows. The
 * functions keep no current page; the caller holds the index.
 */
#include "screens/stats/stats_pages.h"

#include "engine/io/json.h"
#include "rules/profile/profile_statistics.h"

std::vector<std::string> stats_page_keys(const std::vector<std::string>& cat_keys) {
  std::vector<std::string> keys{ProfileStats::TOTAL};
  keys.insert(keys.end(), cat_keys.begin(), cat_keys.end());
  return keys;
}

std::string stats_title_key(const std::string& page_key) {
  return page_key == ProfileStats::TOTAL ? "STATS_TOTAL" : "cat_" + page_key;
}

std::size_t stats_page_next(std::size_t index, std::size_t count) {
  // Adding to the index avoids count - 1, which would wrap round when there are no pages.
  return index + 1 < count ? index + 1 : index;
}

std::size_t stats_page_prev(std::size_t index) {
  return index > 0 ? index - 1 : index;
}

const engine::Json& stats_bucket(const ProfileStats& stats, const std::string& page_key) {
  // Static, because a reference to it is returned.
  static const engine::Json empty = engine::Json::object();
  const engine::Json& buckets = stats.buckets();
  auto found = buckets.find(page_key);
  if (found == buckets.end() || !found->is_object()) return empty;
  return *found;
}
