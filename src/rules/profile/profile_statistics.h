// ProfileStats: the statistics that the profile keeps between runs.
//
// One bucket per key: "TOTAL" for all cats together and one per cat key. A bucket maps a
// statistic key to a number, or, for the per-key statistics, to a map from a card, paint or
// hat key to a count; "most_expensive_hat_key" holds a text. The writers here change one
// bucket each; PlayerProfile writes "TOTAL" and the run's cat through them. A bucket, and the
// inner map of a per-key statistic, comes into being on its first write. When adding or
// comparing, a stored number is read as an integer; a value that is not a map where a map is
// needed is replaced by a new map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/json_fwd.h"

class ProfileStats {
 public:
  // The bucket of all cats together.
  static inline const std::string TOTAL = "TOTAL";

  ProfileStats();
  ~ProfileStats();
  ProfileStats(const ProfileStats& other);
  ProfileStats& operator=(const ProfileStats& other);

  // --- Writers of one bucket ---
  // The stored integer + `value`; `value` when absent.
  void add(const std::string& bucket, const std::string& stat_key, std::int64_t value);
  // `value` when absent, else the larger of the stored integer and `value`.
  void max(const std::string& bucket, const std::string& stat_key, std::int64_t value);
  // Inside the map held by `stat_key`: the count of `dict_key` + `value`.
  void dict_add(const std::string& bucket, const std::string& stat_key, const std::string& dict_key,
                std::int64_t value);
  // Stores any value.
  void set(const std::string& bucket, const std::string& stat_key, const engine::Json& value);

  // --- Readers ---
  // The stored value, or `fallback` when the bucket or the statistic is absent.
  engine::Json get(const std::string& bucket, const std::string& stat_key,
                   const engine::Json& fallback) const;
  // The stored value read as an integer; `fallback` when absent or not a number.
  std::int64_t get_int(const std::string& bucket, const std::string& stat_key,
                       std::int64_t fallback) const;

  // --- The whole map, as the profile file holds it ---
  const engine::Json& buckets() const { return *buckets_; }
  // Replaces every bucket; anything but an object of objects gives no statistics.
  void buckets_set(const engine::Json& buckets);
  void clear();

 private:
  // The bucket, made (or remade) an object when it is not one.
  engine::Json& bucket_object(const std::string& bucket);

  std::unique_ptr<engine::Json> buckets_;  // always an object
};
