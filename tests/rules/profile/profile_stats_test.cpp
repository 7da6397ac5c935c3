// The statistics of one bucket: adding, keeping the maximum, per-key counts, setting, reading.
#include "rules/profile/profile_statistics.h"

#include <gtest/gtest.h>

#include "engine/io/json.h"

namespace {

using engine::Json;

// Exercises ProfileStats alone, with no game, file or save behind it. Each test builds a fresh
// object, writes to it and reads the result back, one value at a time or as the whole map of
// buckets. Unlike the profile's writers, these calls touch just the bucket they name. Several
// tests fix what a stored value of the wrong kind turns into, since the map can come from a file.
TEST(ProfileStats, AddStartsFromTheValueAndAddsToAStoredNumber) {
  ProfileStats stats;
  stats.add("orange", "wins", 1);
  stats.add("orange", "wins", 2);
  EXPECT_EQ(stats.get_int("orange", "wins", -1), 3);
  // Only the written bucket came into being.
  EXPECT_EQ(stats.buckets(), Json::parse(R"({"orange": {"wins": 3}})"));
}

TEST(ProfileStats, StoredRealsAreReadAsIntegersWhenAddingOrComparing) {
  ProfileStats stats;
  stats.buckets_set(Json::parse(R"({"TOTAL": {"reveal_count": 10.9, "highest_multi": 7.8}})"));
  stats.add("TOTAL", "reveal_count", 1);
  // The stored 7.8 is compared as 7, so 7 against 7 leaves the integer 7 in the map, not the real.
  stats.max("TOTAL", "highest_multi", 7);
  EXPECT_EQ(stats.get("TOTAL", "reveal_count", Json()), Json(11));
  EXPECT_EQ(stats.get("TOTAL", "highest_multi", Json()), Json(7));
}

TEST(ProfileStats, MaxStoresTheValueWhenAbsentEvenZeroAndKeepsALargerOne) {
  ProfileStats stats;
  // A zero must be stored too: an absent statistic is not treated as one that already holds 0.
  stats.max("TOTAL", "best_round", 0);
  EXPECT_EQ(stats.get("TOTAL", "best_round", Json()), Json(0));
  stats.max("TOTAL", "best_round", 500);
  stats.max("TOTAL", "best_round", 120);
  EXPECT_EQ(stats.get_int("TOTAL", "best_round", -1), 500);
  // A negative value is still the first value of an absent statistic.
  stats.max("TOTAL", "other", -4);
  EXPECT_EQ(stats.get_int("TOTAL", "other", 0), -4);
}

TEST(ProfileStats, DictAddCountsPerKeyInsideTheStatistic) {
  ProfileStats stats;
  stats.dict_add("TOTAL", "card_matches", "c001", 3);
  stats.dict_add("TOTAL", "card_matches", "c001", 2);
  stats.dict_add("TOTAL", "card_matches", "c002", 1);
  EXPECT_EQ(stats.get("TOTAL", "card_matches", Json()), Json::parse(R"({"c001": 5, "c002": 1})"));
}

TEST(ProfileStats, AStatisticThatIsNotAMapIsReplacedByANewMapForPerKeyCounts) {
  ProfileStats stats;
  stats.set("TOTAL", "card_matches", 7);
  // The 7 is dropped, not carried over into the new map, so "c001" starts from 2.
  stats.dict_add("TOTAL", "card_matches", "c001", 2);
  EXPECT_EQ(stats.get("TOTAL", "card_matches", Json()), Json::parse(R"({"c001": 2})"));
}

TEST(ProfileStats, AStoredTextCountsAsAbsentWhenAddingOrComparing) {
  ProfileStats stats;
  stats.set("TOTAL", "wins", "many");
  stats.set("TOTAL", "best_turn", "high");
  stats.add("TOTAL", "wins", 2);
  stats.max("TOTAL", "best_turn", 9);
  EXPECT_EQ(stats.get_int("TOTAL", "wins", 0), 2);
  EXPECT_EQ(stats.get_int("TOTAL", "best_turn", 0), 9);
}

TEST(ProfileStats, SumsStopAtTheLimitsOfSixtyFourBits) {
  ProfileStats stats;
  // One below the limit plus 5 would pass it by 4, and signed overflow is undefined in C++, so the
  // sum has to be held at INT64_MAX.
  stats.set("TOTAL", "money_earned", INT64_MAX - 1);
  stats.add("TOTAL", "money_earned", 5);
  EXPECT_EQ(stats.get_int("TOTAL", "money_earned", 0), INT64_MAX);
}

TEST(ProfileStats, SetStoresAnyValueAndGetFallsBackWhenBucketOrStatisticIsAbsent) {
  ProfileStats stats;
  stats.set("TOTAL", "most_expensive_hat_key", "h034");
  EXPECT_EQ(stats.get("TOTAL", "most_expensive_hat_key", Json()), Json("h034"));
  EXPECT_EQ(stats.get("grumpy", "wins", Json(0)), Json(0));
  EXPECT_EQ(stats.get("TOTAL", "wins", Json()), Json());
  // A text is no number for get_int.
  EXPECT_EQ(stats.get_int("TOTAL", "most_expensive_hat_key", -1), -1);
}

TEST(ProfileStats, TheFileMapIsTakenOnlyWhenEveryBucketIsAnObject) {
  struct Case {
    const char* file;
    const char* read;
  };
  // One bad bucket refuses the whole map: in the third case the valid "TOTAL" is lost along with
  // the list under "orange".
  const Case cases[] = {
      {R"({"TOTAL": {"runs": 2}, "orange": {"runs": 2}})",
       R"({"TOTAL": {"runs": 2}, "orange": {"runs": 2}})"},
      {R"({"TOTAL": 5})", R"({})"},
      {R"({"TOTAL": {"runs": 2}, "orange": [1]})", R"({})"},
      {R"([])", R"({})"},
  };
  for (const Case& test : cases) {
    ProfileStats stats;
    // Gives the object earlier content, so a refused map must also clear what was there; on a
    // fresh object, a call that did nothing would pass as well.
    stats.add("TOTAL", "earlier", 1);
    stats.buckets_set(Json::parse(test.file));
    EXPECT_EQ(stats.buckets(), Json::parse(test.read)) << test.file;
  }
}

}  // namespace
