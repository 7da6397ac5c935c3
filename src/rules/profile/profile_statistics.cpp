/*
 * Keeps the statistics as one JSON object of buckets, each an object of statistic keys. Writers
 * reach their bucket through bucket_object(), which creates it when needed; readers use entry()
 * and change nothing. Numeric updates read the old value with stored_int(), so one that is not a
 * number counts as absent and is replaced.
 */
#include "rules/profile/profile_statistics.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"

namespace {

// A stored statistic as an integer, or none when it is not a number.
std::optional<std::int64_t> stored_int(const engine::Json* value) {
  if (!value || !value->is_number()) return std::nullopt;
  return json_number_to_int(*value);
}

// The pointer aims into `object`, so it must be used before that object changes.
const engine::Json* entry(const engine::Json& object, const std::string& key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Sums held to the 64-bit range, so a damaged file cannot make a statistic wrap round.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    // A sum overflows only when both operands share a sign, so the sign of b tells which limit was
    // passed: INT64_MAX + 1 stays INT64_MAX.
    return b > 0 ? INT64_MAX : INT64_MIN;
  }
  return sum;
}

}  // namespace

ProfileStats::ProfileStats() : buckets_(std::make_unique<engine::Json>(engine::Json::object())) {}
ProfileStats::~ProfileStats() = default;
ProfileStats::ProfileStats(const ProfileStats& other)
    : buckets_(std::make_unique<engine::Json>(*other.buckets_)) {}
ProfileStats& ProfileStats::operator=(const ProfileStats& other) {
  *buckets_ = *other.buckets_;
  return *this;
}

engine::Json& ProfileStats::bucket_object(const std::string& bucket) {
  engine::Json& object = (*buckets_)[bucket];
  // operator[] adds a missing bucket as null; this turns it, or any other non-object, into an
  // empty object.
  if (!object.is_object()) object = engine::Json::object();
  return object;
}

void ProfileStats::add(const std::string& bucket, const std::string& stat_key, std::int64_t value) {
  engine::Json& object = bucket_object(bucket);
  const auto stored = stored_int(entry(object, stat_key));
  object[stat_key] = stored ? saturating_add(*stored, value) : value;
}

void ProfileStats::max(const std::string& bucket, const std::string& stat_key, std::int64_t value) {
  engine::Json& object = bucket_object(bucket);
  const auto stored = stored_int(entry(object, stat_key));
  // Without a stored number the value goes in as it is, so a first -4 gives -4, not 0.
  object[stat_key] = stored ? std::max(*stored, value) : value;
}

void ProfileStats::dict_add(const std::string& bucket, const std::string& stat_key,
                            const std::string& dict_key, std::int64_t value) {
  engine::Json& counts = bucket_object(bucket)[stat_key];
  // A plain number stored under this key gives way to an empty object before the count goes in.
  if (!counts.is_object()) counts = engine::Json::object();
  const auto stored = stored_int(entry(counts, dict_key));
  counts[dict_key] = stored ? saturating_add(*stored, value) : value;
}

void ProfileStats::set(const std::string& bucket, const std::string& stat_key,
                       const engine::Json& value) {
  bucket_object(bucket)[stat_key] = value;
}

engine::Json ProfileStats::get(const std::string& bucket, const std::string& stat_key,
                               const engine::Json& fallback) const {
  const engine::Json* object = entry(*buckets_, bucket);
  if (!object || !object->is_object()) return fallback;
  const engine::Json* value = entry(*object, stat_key);
  // A stored null comes back as null; the fallback is for absent entries.
  return value ? *value : fallback;
}

std::int64_t ProfileStats::get_int(const std::string& bucket, const std::string& stat_key,
                                   std::int64_t fallback) const {
  const engine::Json* object = entry(*buckets_, bucket);
  if (!object || !object->is_object()) return fallback;
  return stored_int(entry(*object, stat_key)).value_or(fallback);
}

void ProfileStats::buckets_set(const engine::Json& buckets) {
  // Clearing first means that refused input leaves no statistics, and that `buckets` must not be
  // this object's own JSON.
  clear();
  if (!buckets.is_object()) return;
  for (const auto& [key, bucket] : buckets.items()) {
    // One bucket that is not an object refuses the whole set, good buckets included.
    if (!bucket.is_object()) return;
  }
  *buckets_ = buckets;
}

void ProfileStats::clear() {
  *buckets_ = engine::Json::object();
}
