// The tooltip boxes of a hat: the main box by the hat's looks (plain, undiscovered, locked),
// the stored coins, type icons and flavour, then its keyword and card boxes in order.
#include "views/hats/hat_tooltips_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"
#include "support/content_fixture.h"

namespace {

using engine::Json;

// Builds tooltip boxes for a made-up hat and compares their JSON. The fixture registers English
// texts for invented keys and adds the card c990, while c001 comes from the shipped content.
// hat_tooltips_data gets the hat and a HatTooltipLooks that says whether it is plain, undiscovered
// or locked; the main box is the first entry, and keyword and card boxes follow for a plain hat.
// ProgressHat returns its progress field from unlock_progress_str, so a test can set the progress
// without playing for it.
class ProgressHat : public HatData {
 public:
  std::string unlock_progress_str() const override { return progress; }
  std::string progress;
};

class HatTooltipsDataTest : public ContentTest {
 protected:
  // The members declared further down are ready here, since they are initialised before the
  // constructor's body runs.
  HatTooltipsDataTest() {
    english_->add_message("h990", "Test Topper");
    english_->add_message("h990_desc", "Does a test thing.");
    english_->add_message("h990_flavour", "Worn by testers.");
    english_->add_message("h990_unlock", "Win %s rounds.");
    english_->add_message("k_ignite", "Ignite");
    english_->add_message("k_ignite_desc", "Sets a card alight.");
    english_->add_message("c990", "Test Pear");
    english_->add_message("c990_desc", "A pear for tests.");
    engine::translation_server().add_translation(english_);
    card_def_add("c990", 3, Rarity::RARE);
    hat.key = "h990";
    hat.rarity = Rarity::UNCOMMON;
  }
  // The translation server is shared by the tests in this program, so the invented texts have to
  // go again or later tests would find them.
  ~HatTooltipsDataTest() override { engine::translation_server().remove_translation(english_); }

  static std::string tr(const std::string& key) { return engine::translation_server().tr(key); }

  // The fixture keeps its own pointer to the registered translation, so a text erased through it
  // is gone for the server as well.
  std::shared_ptr<engine::Translation> english_ = std::make_shared<engine::Translation>("en");
  ProgressHat hat;
};

TEST_F(HatTooltipsDataTest, APlainHatShowsItsNameDescriptionKeywordsAndCardsInOrder) {
  hat.keywords = {"k_ignite"};
  // One shipped card with a picture and one invented card without, to cover both forms of the
  // title. The boxes follow the order of this list.
  hat.tooltip_card_keys = {"c001", "c990"};
  hat.tooltip_type_icons = {"t_fruit"};
  const auto data = hat_tooltips_data(hat, {.type_icons = true, .registry = &game_data()});
  ASSERT_EQ(data.size(), 4u);
  // The whole object is compared, so an unexpected extra field fails the test as well.
  EXPECT_EQ(data[0], (Json{{"title", "[color=#3eb358ff]Test Topper[/color] " +
                                         RichText::get_rarity_icons(Rarity::UNCOMMON)},
                           {"body", "Does a test thing."},
                           {"type_icons", {"t_fruit"}},
                           {"flavour", "Worn by testers."}}));
  EXPECT_EQ(data[1], (Json{{"title", "Ignite"}, {"body", "Sets a card alight."}}));
  // Explained cards carry no card-frame border in a hat's tooltip.
  const CardData* shipped = game_data().card_defs.get("c001");
  // Stops the test here if the card is gone, before its rarity is read through the pointer.
  ASSERT_TRUE(shipped);
  // With no picture for c001 the next comparison would not show that the picture leads the title.
  ASSERT_NE(RichText::get_card_front("c001"), "");
  EXPECT_EQ(data[2], (Json{{"title", RichText::get_card_front("c001") + " " + tr("c001") + " " +
                                         RichText::get_rarity_icons(shipped->rarity)},
                           {"body", tr("c001_desc")}}));
  // A card without its picture leaves no stray blank.
  EXPECT_EQ(data[3], (Json{{"title", "Test Pear " + RichText::get_rarity_icons(Rarity::RARE)},
                           {"body", "A pear for tests."}}));

  // Type icons follow the setting; a hat without flavour text has none.
  english_->erase_message("h990_flavour");
  const auto plain = hat_tooltips_data(hat, {.type_icons = false});
  EXPECT_FALSE(plain[0].contains("type_icons"));
  EXPECT_FALSE(plain[0].contains("flavour"));
  EXPECT_FALSE(plain[0].contains("types"));
}

TEST_F(HatTooltipsDataTest, UndiscoveredAndLockedHatsShowOnlyTheirMainBox) {
  // Keywords, cards and icons are all set, so a missing box below comes from the look and not from
  // a bare hat.
  hat.keywords = {"k_ignite"};
  hat.tooltip_card_keys = {"c990"};
  hat.tooltip_type_icons = {"t_fruit"};
  // Differs from the tooltip's own icons on purpose: a locked hat has to show t_tool, not t_fruit.
  hat.unlock_type_icons = {"t_tool"};
  hat.progress = "3/5";
  struct Case {
    HatTooltipLooks looks;
    std::string title;
    std::string body;
    bool type_icons;
  };
  const Case cases[] = {
      {{.mystery = true, .type_icons = true},
       tr("UNDISCOVERED"),
       tr("UNDISCOVERED_HAT_DESC"),
       false},
      {{.locked = true, .type_icons = true}, tr("LOCKED"), "Win 3/5 rounds.", true},
      // Locked wins over undiscovered.
      {{.mystery = true, .locked = true, .type_icons = true},
       tr("LOCKED"),
       "Win 3/5 rounds.",
       true},
  };
  for (const Case& c : cases) {
    const auto data = hat_tooltips_data(hat, c.looks);
    ASSERT_EQ(data.size(), 1u) << c.title;
    EXPECT_EQ(data[0]["title"], c.title);
    EXPECT_EQ(data[0]["body"], c.body);
    // An undiscovered hat gives no type icons even though the setting is on.
    EXPECT_EQ(data[0].contains("type_icons"), c.type_icons) << c.title;
    if (c.type_icons) {
      EXPECT_EQ(data[0]["type_icons"], Json({"t_tool"}));
    }
  }
  // Without progress the unlock text stands as it is.
  hat.progress.clear();
  EXPECT_EQ(hat_tooltips_data(hat, {.locked = true})[0]["body"], "Win %s rounds.");
}

TEST_F(HatTooltipsDataTest, StoredCoinsAddTheirLineToEveryLook) {
  // The opening markup of the coin line, used first to show that the line is absent and then to
  // build the expected text.
  const std::string line_start = "[br][color=#2684ff][font_size=30]";
  for (const HatTooltipLooks looks :
       {HatTooltipLooks{}, HatTooltipLooks{.mystery = true}, HatTooltipLooks{.locked = true}}) {
    hat.money_stored = 0;
    // Copied into a string, because the boxes it is read from are gone at the end of the
    // statement.
    const std::string body = hat_tooltips_data(hat, looks)[0]["body"];
    EXPECT_EQ(body.find(line_start), std::string::npos);

    hat.money_stored = 1250;
    const std::string stored = hat_tooltips_data(hat, looks)[0]["body"];
    // Icons are replaced first, then the amount is filled in with its thousands separator: 1250
    // becomes 1,250.
    const std::string line =
        Utils::placeholder_fill(RichText::process_icons(tr("HAT_MONEY_STORED")), "1,250");
    // The line comes after the unchanged body, so the text from the call without coins serves as
    // the first part.
    EXPECT_EQ(stored, body + line_start + line + "[/font_size][/color]");
  }
}

TEST_F(HatTooltipsDataTest, TheCatalogueHoldsTheHatTextsWithTheirPlaceholders) {
  // A key without a text comes back as itself, so a different result means the catalogue has an
  // entry.
  EXPECT_NE(tr("UNDISCOVERED_HAT_DESC"), "UNDISCOVERED_HAT_DESC");
  const std::string stored = tr("HAT_MONEY_STORED");
  EXPECT_NE(stored.find("%s"), std::string::npos);
  EXPECT_NE(stored.find(":coin:"), std::string::npos);
}

TEST_F(HatTooltipsDataTest, NamesTakeTheRarityColourWithOrWithoutAlpha) {
  hat.rarity = Rarity::EXOTIC;
  EXPECT_EQ(hat_name_markup(hat, true), "[color=#cc1f70ff]Test Topper[/color]");
  EXPECT_EQ(hat_name_markup(hat, false), "[color=#cc1f70]Test Topper[/color]");
  // Each channel becomes two hex digits with alpha last: 0.5 * 255 = 127.5 is rounded up to 128,
  // which is 80.
  EXPECT_EQ(color_hex(engine::Color(1.0f, 0.0f, 0.5f, 0.0f), true), "ff008000");
}

}  // namespace
