// Statistics through the profile: every writer but stat_set writes "TOTAL" and the cat's
// bucket, and each queues the profile's save.
#include <string>

#include "profile_game.h"

namespace {

using engine::Json;

// Records play through the profile and checks the counts both in memory and in the saved JSON.
// Statistics sit in buckets, one per cat plus "TOTAL", which reads use when no cat is named.
// Checks on the file come after quit(), whose last frame writes the queued save.
TEST_F(ProfileGame, TheFirstRunOfANewProfileCountsInTotalAndInTheCatsBucket) {
  start();
  profile().stat_add("runs", "orange", 1);
  quit();
  EXPECT_EQ(profile_file()["stats"],
            Json::parse(R"({"TOTAL": {"runs": 1}, "orange": {"runs": 1}})"));
}

TEST_F(ProfileGame, EachWriterFillsBothBucketsAndStatSetOnlyOne) {
  start();
  profile().stat_add("wins", "grumpy", 1);
  profile().stat_add("wins", "orange", 2);
  // The maximum is kept per bucket: after 300 and 200, "TOTAL" stays at 300 while orange holds its
  // own 200.
  profile().stat_max("best_round", "grumpy", 300);
  profile().stat_max("best_round", "orange", 200);
  profile().stat_dict_add("card_matches", "c001", "orange", 3);
  profile().stat_dict_add("card_matches", "c001", "orange", 2);
  profile().stat_dict_add("card_matches", "c002", "grumpy", 1);
  profile().stat_set("most_expensive_hat_money", "TOTAL", 40);
  profile().stat_set("most_expensive_hat_money", "grumpy", 30);
  EXPECT_TRUE(profile().saving());
  quit();
  EXPECT_EQ(profile_file()["stats"], Json::parse(R"({
    "TOTAL": {"wins": 3, "best_round": 300, "card_matches": {"c001": 5, "c002": 1},
              "most_expensive_hat_money": 40},
    "grumpy": {"wins": 1, "best_round": 300, "card_matches": {"c002": 1},
               "most_expensive_hat_money": 30},
    "orange": {"wins": 2, "best_round": 200, "card_matches": {"c001": 5}}
  })"));
}

TEST_F(ProfileGame, StatGetGivesTheDefaultForAnAbsentBucketOrStatistic) {
  start();
  profile().stat_add("wins", "orange", 4);
  EXPECT_EQ(profile().stat_get("wins", "grumpy", 0), Json(0));
  EXPECT_EQ(profile().stat_get("wins"), Json(4));
  // Without a default, an absent statistic reads as a null Json, while stat_get_int gives 0.
  EXPECT_EQ(profile().stat_get("runs"), Json());
  EXPECT_EQ(profile().stat_get_int("runs"), 0);
  // The content sees the same numbers through its interface.
  EXPECT_EQ(content_profile().stat_get("orange", "wins"), 4);
  // This interface takes the bucket first, the reverse of the profile's own stat_get.
  EXPECT_EQ(content_profile().stat_get("grumpy", "wins"), 0);
}

TEST_F(ProfileGame, ACountReadBackAsARealFromTheFileIsTruncatedWhenAddedTo) {
  profile_file_write(R"({"stats": {"TOTAL": {"reveal_count": 2999.7}, "orange": {}}})");
  start();
  // The stored 2999.7 is cut to 2999 before the 1 is added, giving 3000 and not 3000.7; the empty
  // orange bucket starts from 1.
  profile().stat_add("reveal_count", "orange", 1);
  EXPECT_EQ(profile().stat_get("reveal_count"), Json(3000));
  EXPECT_EQ(profile().stat_get("reveal_count", "orange"), Json(1));
}

}  // namespace
