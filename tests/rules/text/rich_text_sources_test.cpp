/*
 * Tests the default lookups behind the markup: pictures as real files in a temporary assets
 * folder, and content keys while no registry is installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "rules/text/rich_text.h"
#include "rules/text/rich_text_sources.h"
#include "support/temp_dir.h"

namespace {

// The default picture test looks under the assets folder that VERLOMI_ASSETS_DIR names.
TEST(RichTextSources, PicturesAreLookedForUnderTheAssetsFolder) {
  const TempDir assets;
  const std::filesystem::path folder = assets.path();
  std::filesystem::create_directories(folder / "icons");
  std::ofstream(folder / "icons" / "icon_coin.png") << "png";
  ASSERT_EQ(setenv("VERLOMI_ASSETS_DIR", folder.c_str(), 1), 0);

  EXPECT_TRUE(rich_text_sources::asset_file_exists("icons/icon_coin.png"));
  EXPECT_FALSE(rich_text_sources::asset_file_exists("icons/icon_snack.png"));
  // A folder exists at this path, but only a file counts as a picture.
  EXPECT_FALSE(rich_text_sources::asset_file_exists("icons"));
  EXPECT_EQ(RichText::process_icons(":coin: :snack:"),
            std::string(RichText::coin_icon) + " :snack:");

  // The variable belongs to the whole process and would otherwise still name the temporary folder
  // in later tests.
  unsetenv("VERLOMI_ASSETS_DIR");
}

// Without a registry the lookups answer false or empty instead of failing.
TEST(RichTextSources, KnowNoContentWhileNoRegistryIsInstalled) {
  EXPECT_FALSE(rich_text_sources::is_card_key("c001"));
  EXPECT_FALSE(rich_text_sources::is_hat_key("h001"));
  EXPECT_TRUE(rich_text_sources::card_keys_of_type("t_fruit").empty());
}

}  // namespace
