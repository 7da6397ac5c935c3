// Hats: the hat record of the run file and of the hat room's offer.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "support/content_fixture.h"

namespace {

using engine::Json;

// A hat whose constructor gives its offer two card pools.
class BundleHat : public HatData {
 public:
  // Each hat made from this definition starts with both bundles, so a saved record has no need to
  // carry them.
  BundleHat() {
    rarity = Rarity::UNCOMMON;
    card_bundles = {CardBundle::from_type("t_fruit"), CardBundle::from_key("c057")};
  }
};

// The fixture is built anew for each test, so both hats are defined before a test body runs. h990
// has no class of its own and shows the plain defaults.
class HatDataTest : public ContentTest {
 protected:
  HatDataTest() {
    hat_def_add("h990");
    hat_def_add<BundleHat>("h991");
  }
};

// The price is written even at 0, while the other state is left out at its default.
TEST_F(HatDataTest, AStartingHatSavesOnlyItsKeyAndPrice) {
  auto hat = HatData::from_key("h990");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->key, "h990");
  EXPECT_EQ(HatData::to_dict(*hat), Json::parse(R"({"key": "h990", "price": 0})"));
}

TEST_F(HatDataTest, StateOfTheRunSurvivesAndTheBundlesComeFromTheDefinition) {
  auto hat = HatData::from_key("h991");
  // 4500000000 is above 2^32 (4294967296), so a 32-bit price anywhere on the way would come back
  // changed.
  hat->price = 4500000000;  // endless play: beyond 32 bits
  hat->counter = 2;
  hat->money_stored = 40;
  hat->card_keys_stored = {"c001", "c002"};
  hat->card_bundle_keys = {"c067", "c057"};
  const Json saved = HatData::to_dict(*hat);
  EXPECT_EQ(saved, Json::parse(R"({"key": "h991", "price": 4500000000, "counter": 2,
      "money_stored": 40, "card_keys_stored": ["c001", "c002"],
      "card_bundle_keys": ["c067", "c057"]})"));

  auto read = HatData::from_dict(saved);
  ASSERT_TRUE(read);
  // Saving the read hat again compares all the written fields at once.
  EXPECT_EQ(HatData::to_dict(*read), saved);
  EXPECT_EQ(read->card_bundles.size(), 2u);
  EXPECT_EQ(read->rarity, Rarity::UNCOMMON);
}

TEST_F(HatDataTest, DefaultStateIsLeftOutAndReadsBackAsTheDefinitionsDefaults) {
  auto hat = HatData::from_key("h990");
  hat->price = 25;
  // The -1 is not saved, so it reads back as 0 below.
  hat->counter = -1;  // only counts above 0 are written
  const Json saved = HatData::to_dict(*hat);
  EXPECT_EQ(saved, Json::parse(R"({"key": "h990", "price": 25})"));
  auto read = HatData::from_dict(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->price, 25);
  EXPECT_EQ(read->counter, 0);
  EXPECT_EQ(read->money_stored, 0);
  EXPECT_TRUE(read->card_keys_stored.empty());
}

// Each entry is repaired by itself: the price falls back to 0, 3.7 is cut to 3, and the number 2
// empties the whole key list.
TEST_F(HatDataTest, DamagedEntriesReadAsDefaults) {
  auto read = HatData::from_dict(Json::parse(
      R"({"key": "h990", "price": "lots", "counter": 3.7, "card_keys_stored": ["c001", 2]})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->price, 0);
  EXPECT_EQ(read->counter, 3);
  EXPECT_TRUE(read->card_keys_stored.empty());
}

TEST_F(HatDataTest, SavedHatsOfRetiredOrUnknownKeysAreDroppedQuietly) {
  // Of the four entries only h990 is both registered and in play. The others are a retired key, an
  // entry without a key and a key no one registered.
  Json saved = Json::parse(R"({"hats": [{"key": "h091", "price": 3}, {"key": "h990"},
                                        {"price": 1}, {"key": "h992"}]})");
  DictReader reader = DictReader::over(saved);
  const auto hats = reader.get_hat_data_list("hats");
  ASSERT_EQ(hats.size(), 1u);
  EXPECT_EQ(hats[0]->key, "h990");
  EXPECT_TRUE(logged.empty());
}

}  // namespace
