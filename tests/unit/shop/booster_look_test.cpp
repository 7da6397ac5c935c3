// A booster pack's look: its resting scale by size, its colours by rarity, its label and
// tooltip, and where the opening overlay lays its sets.
#include <gtest/gtest.h>

#include "engine/i18n/translation_server.h"
#include "engine/io/json.h"
#include "rules/shop/booster_data.h"
#include "rules/text/rich_text.h"
#include "screens/shop/booster_open.h"
#include "views/shop/booster_look.h"

namespace {

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

// In these cases a pack of 2 rests at 0.9 and each further set adds 0.05, so 4 sets give exactly
// 1.0.
TEST(BoosterLook, APackRestsLargerTheMoreSetsItHolds) {
  struct Case {
    int count;
    float scale;
  };
  for (const Case& c : {Case{2, 0.9f}, Case{3, 0.95f}, Case{4, 1.0f}, Case{5, 1.05f}})
    EXPECT_FLOAT_EQ(booster_base_scale(c.count), c.scale) << c.count;
}

TEST(BoosterLook, ThePanelsTakeTheirShadesOfTheRaritysColour) {
  BoosterData pack;
  // The pack is still as constructed here, so this pins the colour of the default rarity.
  EXPECT_EQ(booster_base_colour(pack), engine::Color::from_rgba8(0x6d, 0x74, 0x7d));
  pack.rarity = Rarity::UNCOMMON;
  const engine::Color base = booster_base_colour(pack);
  EXPECT_EQ(base, engine::Color::from_rgba8(0x5f, 0xab, 0x3c));
  const BoosterPanelStyles styles = booster_panel_styles(base);
  // Every shade is derived from the one base colour. The depth's border must be darker than its
  // fill, while box and lip share one border shade so that they read as one piece.
  EXPECT_EQ(styles.depth.bg_color, base.darkened(0.5f));
  EXPECT_EQ(styles.depth.border_color, base.darkened(0.8f));
  EXPECT_EQ(styles.box.bg_color, base);
  EXPECT_EQ(styles.box.border_color, base.darkened(0.2f));
  EXPECT_EQ(styles.lip.bg_color, base.lightened(0.2f));
  EXPECT_EQ(styles.lip.border_color, base.darkened(0.2f));
}

TEST(BoosterLook, ATypedPackIsTitledByItsTypesAndAnUntypedOneByItsRarity) {
  BoosterData typed;
  typed.type_keys = {"t_fruit", "t_tool"};
  const engine::Json box = booster_tooltip_box(typed);
  // Expected texts go through the same lookup as the code under test, so the check does not depend
  // on the wording of a translation.
  EXPECT_EQ(box["title"], tr("t_fruit") + " + " + tr("t_tool") + ": " + tr("BOOSTER_PACK"));
  // The types stay raw keys here, in the pack's order; only the title holds translated names.
  EXPECT_EQ(box["types"], engine::Json::parse(R"(["t_fruit", "t_tool"])"));
  EXPECT_EQ(booster_label_text(typed),
            RichText::get_type_icon("t_fruit") + RichText::get_type_icon("t_tool"));

  BoosterData plain;
  plain.rarity = Rarity::UNCOMMON;
  plain.painted = 1;
  const engine::Json untyped = booster_tooltip_box(plain);
  EXPECT_EQ(untyped["title"],
            tr(RichText::get_rarity_key(Rarity::UNCOMMON)) + ": " + tr("BOOSTER_PACK"));
  // Without types the entry must be absent altogether; an empty array would fail this check.
  EXPECT_FALSE(untyped.contains("types"));
  EXPECT_NE(untyped["body"].get<std::string>().find(tr("BOOSTER_PACK_PAINTED")), std::string::npos);
  EXPECT_EQ(booster_label_text(plain), RichText::img_tag("icons/icon_all.png"));
}

TEST(BoosterLook, TheSetsLieAroundTheCentreFrom45Degrees) {
  struct Case {
    int count;
    std::vector<float> angles;
  };
  // The step is 360 degrees divided by the count: 3 sets lie 120 apart, at 45, 165 and 285. No
  // sets must give an empty list.
  const Case cases[] = {
      {1, {45.0f}}, {4, {45.0f, 135.0f, 225.0f, 315.0f}}, {3, {45.0f, 165.0f, 285.0f}}, {0, {}}};
  for (const Case& c : cases)
    EXPECT_EQ(BoosterOpen::set_angles_degrees(c.count), c.angles) << c.count;
}

}  // namespace
