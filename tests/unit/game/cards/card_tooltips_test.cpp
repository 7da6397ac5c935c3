// The tooltip boxes of a card: which boxes, in which order, and what the codex looks hide.
#include "views/cards/card_tooltips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/paint_data.h"
#include "rules/text/rich_text.h"
#include "support/app_fixture.h"

namespace {

// Passes one card to card_tooltips_data under different options and reads the returned boxes by
// index and by JSON key. The constructor registers English texts before a test body runs, so
// expected titles and bodies can be written out as literals. The fixture's card starts as a rare
// fruit keyed ztest, and the tests that use it add the paint, keywords, sources or icons they
// need. Box order is part of the result, so a size check comes before the boxes are indexed
// wherever several are possible.
class CardTooltipsTest : public AppTest {
 protected:
  CardTooltipsTest() {
    auto texts = std::make_shared<engine::Translation>("en");
    texts->add_message("ztest", "Zither");
    texts->add_message("ztest_desc", "Plays a tune.");
    texts->add_message("ztest_flavour", "Twang.");
    // The %s takes the card's progress: "3/5" gives "Win 3/5 rounds.", while a card without
    // progress shows the pattern as it stands.
    texts->add_message("ztest_unlock", "Win %s rounds.");
    texts->add_message("ptest", "Teal");
    texts->add_message("ptest_desc", "Shines.");
    texts->add_message("k_identify", "Identify");
    texts->add_message("k_identify_desc", "Shows where its twin lies.");
    texts->add_message("TOOLTIP_SOURCE_PAYOUT_MONEY", "P %d :coin: %s");
    texts->add_message("TOOLTIP_SOURCE_BONUS_MONEY", "B %d :coin: %s");
    texts->add_message("h001", "Beret");
    engine::translation_server().add_translation(texts);

    card_->key = "ztest";
    card_->rarity = Rarity::RARE;
    card_->types = {"t_fruit"};
  }

  static std::string tr(const std::string& key) { return engine::translation_server().tr(key); }

  std::shared_ptr<CardData> card_ = std::make_shared<CardData>();
};

// A card that names everything it can: paint, keyword, another card and coins of both books.
TEST_F(CardTooltipsTest, AKnownCardListsMainPaintKeywordsCardsAndSourcesInThatOrder) {
  card_->paint = std::make_shared<PaintData>();
  card_->paint->key = "ptest";
  card_->keywords = {"k_identify"};
  card_->tooltip_card_keys = {"c002"};
  card_->sources.add("c001", 3);
  // The bonus entry is added between the two payout entries, so the expected P 3, P 2, B -1 can
  // only come from grouping the lines by book, not from the order of these calls.
  card_->sources_bonus.add("ptest", -1);
  card_->sources.add("h001", 2);

  const auto boxes = card_tooltips_data(*card_, {.registry = &app_.context().game_data()});
  // One main box, one paint, one keyword, one named card and a single box for all three source
  // entries make five. The check is an ASSERT because the lines below index up to 4.
  ASSERT_EQ(boxes.size(), 5u);

  EXPECT_EQ(boxes[0]["title"], "Zither " + RichText::get_rarity_icons(Rarity::RARE));
  EXPECT_EQ(boxes[0]["body"], "Plays a tune.");
  EXPECT_EQ(boxes[0]["types"], engine::Json::array({"t_fruit"}));
  EXPECT_EQ(boxes[0]["flavour"], "Twang.");
  EXPECT_FALSE(boxes[0].contains("type_icons")) << "no type icons to show";

  EXPECT_EQ(boxes[1]["title"], "Teal paint");
  EXPECT_EQ(boxes[1]["body"], "Shines.");
  EXPECT_EQ(boxes[2]["title"], "Identify");
  EXPECT_EQ(boxes[2]["body"], "Shows where its twin lies.");

  // A box for another card puts that card's front markup before its name and rarity icons; the
  // main box has only the name and the icons.
  EXPECT_EQ(boxes[3]["title"], RichText::get_card_front("c002") + " " + tr("c002") + " " +
                                   RichText::get_rarity_icons(Rarity::COMMON));
  EXPECT_EQ(boxes[3]["body"], tr("c002_desc"));
  EXPECT_EQ(boxes[3]["border"], true);

  const std::string coin = RichText::get_icon("coin");
  EXPECT_EQ(boxes[4]["title"],
            "[font_size=30][color=#236bde]" + tr("CARD_MODIFIERS") + "[/color][/font_size]");
  // In each line %d takes the amount, :coin: becomes the icon markup and %s the name of the
  // source, so 3 from c001 reads "P 3", the icon, then "Apple". Newlines stand between lines only,
  // none after the last.
  EXPECT_EQ(boxes[4]["body"], "[font_size=30]P 3 " + coin + " Apple\nP 2 " + coin +
                                  " Beret\nB -1 " + coin + " Teal[/font_size]")
      << "payout lines in book order, then bonus lines";
}

TEST_F(CardTooltipsTest, APlainCardHasOnlyItsMainBoxAndNoFlavourWithoutItsText) {
  // The new key moves every text lookup from ztest to c001, which is what takes away the flavour;
  // rarity and types stay as the fixture set them.
  card_->key = "c001";
  const auto boxes = card_tooltips_data(*card_, {});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["body"], tr("c001_desc"));
  EXPECT_FALSE(boxes[0].contains("flavour"));
  EXPECT_FALSE(boxes[0].contains("border"));
}

TEST_F(CardTooltipsTest, LockedAndMysteryCardsShowOnlyTheirMainBoxWithTheirTypes) {
  // Paint, keyword and source are filled in so that a single box proves the look leaves them out,
  // rather than the card having nothing to show.
  card_->paint = std::make_shared<PaintData>();
  card_->keywords = {"k_identify"};
  card_->sources.add("c001", 3);
  card_->tooltip_type_icons = {"t_food"};
  // The two icon lists differ on purpose: a locked card has to show t_animal from this one and not
  // t_food from the ordinary list.
  card_->unlock_type_icons = {"t_animal"};

  const auto locked = card_tooltips_data(*card_, {.locked = true});
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0]["title"], tr("LOCKED"));
  EXPECT_EQ(locked[0]["body"], "Win %s rounds.") << "no progress to fill in";
  EXPECT_EQ(locked[0]["types"], engine::Json::array({"t_fruit"}));
  EXPECT_EQ(locked[0]["type_icons"], engine::Json::array({"t_animal"}));

  const auto mystery = card_tooltips_data(*card_, {.mystery = true});
  ASSERT_EQ(mystery.size(), 1u);
  EXPECT_EQ(mystery[0]["title"], tr("UNDISCOVERED"));
  EXPECT_EQ(mystery[0]["body"], tr("UNDISCOVERED_CARD_DESC"));
  // If the text were not translated, both sides of the comparison above could be the bare key and
  // still match, so this line rules that out.
  EXPECT_NE(tr("UNDISCOVERED_CARD_DESC"), "UNDISCOVERED_CARD_DESC");
  EXPECT_EQ(mystery[0]["types"], engine::Json::array({"t_fruit"}));
  // Both icon lists are still filled here, so the missing entry comes from the mystery look
  // itself.
  EXPECT_FALSE(mystery[0].contains("type_icons"));
}

class ProgressCard : public CardData {
 public:
  std::string unlock_progress_str() const override { return "3/5"; }
};

TEST_F(CardTooltipsTest, ALockedCardFillsInItsProgress) {
  ProgressCard card;
  card.key = "ztest";
  EXPECT_EQ(card_tooltips_data(card, {.locked = true})[0]["body"], "Win 3/5 rounds.");
}

TEST_F(CardTooltipsTest, TypeIconsShowOnlyWhileTheSettingIsOn) {
  card_->tooltip_type_icons = {"t_food"};
  EXPECT_EQ(card_tooltips_data(*card_, {})[0]["type_icons"], engine::Json::array({"t_food"}));
  // The card still holds t_food, so only the option can remove the entry. The call above leaves
  // the option out and gets the icons, which makes showing them the default.
  EXPECT_FALSE(card_tooltips_data(*card_, {.type_icons = false})[0].contains("type_icons"));
}

}  // namespace
