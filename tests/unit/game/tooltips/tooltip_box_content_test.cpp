// What a tooltip box says from its dictionary: pieces in order, type captions by the run's
// deck, the type tag, and dictionaries that give no box.
#include "views/tooltips/tooltip_box_content.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "rules/text/rich_text_test_sources.h"

namespace {

class TooltipBoxContent : public RichTextSourcesFixture {
 protected:
  void SetUp() override {
    RichTextSourcesFixture::SetUp();
    auto catalogue = std::make_shared<engine::Translation>("en");
    catalogue->add_message("TOOLTIP_TYPE_ICONS", "All %s:");
    catalogue->add_message("TOOLTIP_TYPE_ICONS_OWNED", "All %s (%s owned):");
    catalogue->add_message("t_fruit", "Fruit");
    catalogue->add_message("t_tool", "Tool");
    catalogue->add_message("t_trash", "Trash");
    engine::translation_server().add_translation(catalogue);
  }

  static TooltipDeck run_deck(int fruit_cards, int cards_per_match) {
    TooltipDeck deck;
    deck.loaded = true;
    deck.cards_per_match = cards_per_match;
    for (int i = 0; i < fruit_cards; ++i) deck.card_types.push_back({"t_food", "t_fruit"});
    deck.card_types.push_back({"t_tool"});
    deck.card_types.push_back({"t_trash"});
    deck.card_types.push_back({"t_trash"});
    return deck;
  }

  const std::string front_c001 = "[img height=1em]cards/front/c001.png[/img]";
  const std::string front_c002 = "[img height=1em]cards/front/c002.png[/img]";
};

TEST_F(TooltipBoxContent, PiecesComeInOrderJoinedByLineBreaks) {
  const engine::Json box = {{"flavour", "Crunchy."},
                            {"body", "Worth <p>2</p>."},
                            {"title", "Apple"},
                            {"type_icons", {"t_fruit"}}};
  EXPECT_EQ(tooltip_box_text(box, TooltipDeck{}),
            "[b]Apple[/b]\nWorth <p>2</p>.\n<hr>\n[font_size=32]All Fruit:[/font_size]\n"
            "[font_size=32]" +
                front_c001 + " " + front_c002 +
                "[/font_size]\n<hr>\n[font_size=32][color=#666688][i]Crunchy.[/i][/color]"
                "[/font_size]");
  // Empty texts are left out; a body alone is the whole box.
  EXPECT_EQ(tooltip_box_text({{"title", ""}, {"body", "Just this."}, {"flavour", ""}}, {}),
            "Just this.");
}

TEST_F(TooltipBoxContent, DictionariesWithNothingToShowGiveNoText) {
  for (const engine::Json& box :
       {engine::Json::object(), engine::Json{{"types", {"t_fruit"}}},
        engine::Json{{"border", true}, {"types", {"t_tool"}}}, engine::Json{{"title", 5}},
        engine::Json{{"type_icons", "t_fruit"}}, engine::Json::array(), engine::Json("text")}) {
    EXPECT_EQ(tooltip_box_text(box, run_deck(3, 2)), "") << box.dump();
  }
}

TEST_F(TooltipBoxContent, TypeCaptionsCountSetsOnlyInARunAndNeverForTrash) {
  // Five fruit cards with two cards per match: two sets.
  const TooltipDeck deck = run_deck(5, 2);
  EXPECT_EQ(tooltip_sets_owned(deck, "t_fruit"), 2);
  EXPECT_EQ(tooltip_type_caption(deck, "t_fruit"), "All Fruit (2 owned):");
  EXPECT_EQ(tooltip_type_caption(deck, "t_tool"), "All Tool (0 owned):");
  EXPECT_EQ(tooltip_type_caption(run_deck(5, 3), "t_fruit"), "All Fruit (1 owned):");
  EXPECT_EQ(tooltip_type_caption(deck, "t_trash"), "All Trash:");
  // No run loaded (codex, menus): the name alone, whatever the deck held.
  TooltipDeck left_over = deck;
  left_over.loaded = false;
  EXPECT_EQ(tooltip_type_caption(left_over, "t_fruit"), "All Fruit:");
  // A deck that asks for no cards per set owns no sets rather than dividing by nothing.
  EXPECT_EQ(tooltip_sets_owned(run_deck(5, 0), "t_fruit"), 0);
}

TEST_F(TooltipBoxContent, TypeTagAndBorder) {
  const engine::Json box = {
      {"title", "Hammer"}, {"types", {"t_tool", "t_fruit"}}, {"border", true}};
  EXPECT_EQ(tooltip_types_tag_text(box),
            "[img height=1.5em]icons/types/t_tool.png[/img]Tool "
            "[img height=1.5em]icons/types/t_fruit.png[/img]Fruit");
  EXPECT_TRUE(tooltip_box_border(box));
  EXPECT_EQ(tooltip_types_tag_text({{"types", engine::Json::array()}}), "");
  EXPECT_EQ(tooltip_types_tag_text({{"title", "x"}}), "");
  EXPECT_FALSE(tooltip_box_border({{"border", false}}));
  EXPECT_FALSE(tooltip_box_border({{"border", "yes"}}));
}

}  // namespace
