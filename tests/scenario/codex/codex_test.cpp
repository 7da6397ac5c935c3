// The codex on a headless stage: its tabs, the grids of revealed, undiscovered and locked
// views, the filters, the completion rows and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/box_container.h"
#include "engine/canvas/grid_container.h"
#include "engine/canvas/line_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "scenario/codex/codex_fixture.h"
#include "screens/codex/codex_unlock_stat.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// The keys of all card views in grid order, including those a filter has hidden; shown_cards()
// leaves the hidden ones out.
std::vector<std::string> card_keys(const Codex& codex) {
  std::vector<std::string> keys;
  for (const Card* card : codex.card_views()) keys.push_back(card->card_data()->key);
  return keys;
}

// Filters hide views and do not remove them, so visibility is what tells a filter's result.
std::vector<std::string> shown_cards(const Codex& codex) {
  std::vector<std::string> keys;
  for (const Card* card : codex.card_views()) {
    if (card->is_visible()) keys.push_back(card->card_data()->key);
  }
  return keys;
}

std::vector<CodexUnlockStat*> rows_of(engine::VBoxContainer& list) {
  std::vector<CodexUnlockStat*> rows;
  for (int i = 0; i < list.get_child_count(); ++i) {
    // A child of another type becomes a null entry and is not dropped, so the size stays the child
    // count and a test can notice the stranger.
    rows.push_back(dynamic_cast<CodexUnlockStat*>(list.get_child(i)));
  }
  return rows;
}

// A small deck of the codex: every look, two types and two rarities.
class CodexCardsTest : public CodexTest {
 protected:
  // Runs after the base fixture has built its app, so the cards are in place before a test calls
  // open().
  CodexCardsTest() {
    // Listed out of grid order on purpose. The first two are unlocked and discovered by default,
    // c_hidden is unlocked but unseen, c_locked is neither, and c_locked_met is locked although it
    // was discovered.
    cards_set({
        {"c_dear", {"t_fruit"}, Rarity::COMMON, 5},
        {"c_cheap", {"t_fruit"}, Rarity::COMMON, 2},
        {"c_hidden", {"t_fruit", "t_tool"}, Rarity::COMMON, 1, true, false},
        {"c_locked", {"t_tool"}, Rarity::UNCOMMON, 1, false, false},
        {"c_locked_met", {"t_tool"}, Rarity::UNCOMMON, 2, false, true},
    });
  }
};

// Goes round all the tabs and back to the first, watching which areas are visible and when each
// loaded flag turns on.
TEST_F(CodexCardsTest, OpensOnTheCardsTabAndBuildsEachGridOnceOnItsFirstShowing) {
  Codex& codex = open();
  EXPECT_TRUE(codex.cards_loaded);
  EXPECT_FALSE(codex.hats_loaded);
  EXPECT_FALSE(codex.paints_loaded);
  EXPECT_TRUE(codex.parts().cards_area->is_visible());
  EXPECT_TRUE(codex.parts().card_stats->is_visible());
  EXPECT_TRUE(codex.parts().left->is_visible());
  EXPECT_FALSE(codex.parts().hats_area->is_visible());
  EXPECT_FALSE(codex.parts().stats_area->is_visible());

  codex.parts().hats_button->pressed.emit();
  EXPECT_TRUE(codex.hats_loaded);
  EXPECT_TRUE(codex.parts().hats_area->is_visible());
  EXPECT_TRUE(codex.parts().hat_stats->is_visible());
  EXPECT_FALSE(codex.parts().cards_area->is_visible());
  EXPECT_FALSE(codex.parts().card_stats->is_visible());

  codex.parts().stats_button->pressed.emit();
  EXPECT_TRUE(codex.parts().stats_area->is_visible());
  // The statistics tab hides the left part that the other tabs use; going on to the paints must
  // bring it back.
  EXPECT_FALSE(codex.parts().left->is_visible());
  EXPECT_FALSE(codex.parts().hats_area->is_visible());
  ASSERT_EQ(codex.parts().stats_area->get_child_count(), 1);
  EXPECT_EQ(codex.parts().stats_area->get_child(0)->get_name(), "StatsStandIn");

  codex.parts().paints_button->pressed.emit();
  EXPECT_TRUE(codex.paints_loaded);
  EXPECT_TRUE(codex.parts().left->is_visible());
  EXPECT_TRUE(codex.parts().paint_stats->is_visible());

  codex.parts().cards_button->pressed.emit();
  EXPECT_EQ(codex.parts().card_content->get_child_count(), 5);  // kept, not built again
  // One row for each type, t_fruit and t_tool.
  EXPECT_EQ(codex.parts().card_stats_content->get_child_count(), 2);
}

TEST_F(CodexCardsTest, GridShowsEachCardInOrderWithItsLook) {
  Codex& codex = open();
  // Commons first; the two plain fruits by payout; the longer type list after them.
  EXPECT_EQ(card_keys(codex), (std::vector<std::string>{"c_cheap", "c_dear", "c_hidden", "c_locked",
                                                        "c_locked_met"}));
  struct Look {
    bool locked, mystery;
  };
  // In grid order, not in the order of the fixture's list. The last pair is c_locked_met: locked,
  // but not a mystery because it was discovered.
  const std::vector<Look> looks = {
      {false, false}, {false, false}, {false, true}, {true, true}, {true, false}};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const Card& card = *codex.card_views()[i];
    // Names the card in a failure message, since the loop's checks look alike.
    SCOPED_TRACE(card.card_data()->key);
    EXPECT_EQ(card.locked, looks[i].locked);
    EXPECT_EQ(card.mystery, looks[i].mystery);
    EXPECT_TRUE(card.reveal_always);
    EXPECT_EQ(card.hover_scale, engine::Vec2(1.2f, 1.2f));
    EXPECT_EQ(card.layout().locked->is_visible(), looks[i].locked);
  }
  // Completed: unlocked and discovered, two of five.
  EXPECT_NE(codex.parts().card_stats_summary->get_text().find("2 of 5 (40%)"), std::string::npos)
      << codex.parts().card_stats_summary->get_text();
  // c_hidden has both types, yet each type is offered once.
  EXPECT_EQ(entries(*codex.parts().card_type_filter),
            (std::vector<std::string>{"ALL", "t_fruit", "t_tool"}));
  EXPECT_EQ(entries(*codex.parts().card_unlock_filter),
            (std::vector<std::string>{"ALL", "REVEALED", "UNDISCOVERED", "LOCKED"}));
  // "-1" stands for every rarity. The others are offered whether or not a card has them: this deck
  // has two rarities.
  EXPECT_EQ(entries(*codex.parts().card_rarity_filter),
            (std::vector<std::string>{"-1", "0", "1", "2", "3"}));
}

// A card must pass all three filters to be shown, so each one is set back to its open value before
// another is tried alone.
TEST_F(CodexCardsTest, FiltersCombineTypeRarityAndLook) {
  Codex& codex = open();
  // Goes by the mystery look, so c_locked is here although it is locked as well; c_locked_met was
  // discovered and is not.
  choose(*codex.parts().card_unlock_filter, "UNDISCOVERED");
  EXPECT_EQ(shown_cards(codex), (std::vector<std::string>{"c_hidden", "c_locked"}));
  choose(*codex.parts().card_unlock_filter, "LOCKED");  // locked and undiscovered shows here too
  EXPECT_EQ(shown_cards(codex), (std::vector<std::string>{"c_locked", "c_locked_met"}));
  // Needs a card that is neither locked nor a mystery.
  choose(*codex.parts().card_unlock_filter, "REVEALED");
  EXPECT_EQ(shown_cards(codex), (std::vector<std::string>{"c_cheap", "c_dear"}));

  choose(*codex.parts().card_unlock_filter, "ALL");
  choose(*codex.parts().card_type_filter, "t_tool");
  // c_hidden passes through its second type, so the whole type list is searched.
  EXPECT_EQ(shown_cards(codex), (std::vector<std::string>{"c_hidden", "c_locked", "c_locked_met"}));
  choose(*codex.parts().card_rarity_filter, "0");
  // Of the three tools c_hidden is the one common card; c_locked and c_locked_met fall out by
  // rarity.
  EXPECT_EQ(shown_cards(codex), (std::vector<std::string>{"c_hidden"}));
  choose(*codex.parts().card_type_filter, "ALL");
  choose(*codex.parts().card_rarity_filter, "-1");
  EXPECT_EQ(shown_cards(codex).size(), 5u);
}

TEST_F(CodexCardsTest, WithDiscoveryOffEveryCardShowsRevealedButOnlyDiscoveriesCount) {
  // Set before open(), as the views take their look when the grid is built.
  app().player_settings().discovery = false;
  Codex& codex = open();
  for (const Card* card : codex.card_views()) {
    EXPECT_FALSE(card->locked);
    EXPECT_FALSE(card->mystery);
  }
  choose(*codex.parts().card_unlock_filter, "UNDISCOVERED");
  EXPECT_TRUE(shown_cards(codex).empty());
  choose(*codex.parts().card_unlock_filter, "LOCKED");
  EXPECT_TRUE(shown_cards(codex).empty());
  choose(*codex.parts().card_unlock_filter, "REVEALED");
  EXPECT_EQ(shown_cards(codex).size(), 5u);
  // The summary reads the unlocks and discoveries themselves and not the look, so it stays at 2
  // although all five cards are shown revealed.
  EXPECT_NE(codex.parts().card_stats_summary->get_text().find("2 of 5"), std::string::npos);
}

// c_hidden counts in both types, so the two rows hold 3 cards each although the deck has 5.
TEST_F(CodexCardsTest, TypeRowsGoByProgressAndDrawTheirFiguresAndBars) {
  Codex& codex = open();
  // t_fruit: 3 cards, all unlocked, 2 discovered (0.733); t_tool: 3 cards, 1 unlocked and
  // not discovered (0.067).
  const std::vector<CodexUnlockStat*> rows = rows_of(*codex.parts().card_stats_content);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[0] && rows[1]);
  EXPECT_EQ(rows[0]->node_type, "t_fruit");
  EXPECT_EQ(rows[0]->icon_path(), "icons/types/t_fruit.png");
  EXPECT_NE(rows[0]->parts().stats_label->get_text().find("2/3"), std::string::npos);
  EXPECT_NE(rows[0]->parts().name_label->get_text().find("Fruit"), std::string::npos);
  EXPECT_EQ(rows[1]->node_type, "t_tool");
  // c_locked_met has been discovered, but as a locked card it does not add to the first figure;
  // c_hidden is unlocked but undiscovered. That leaves 0 of 3.
  EXPECT_NE(rows[1]->parts().stats_label->get_text().find("0/3 (2 locked)"), std::string::npos)
      << rows[1]->parts().stats_label->get_text();

  step(2);  // laid out, then the bars follow
  // The bars divide the backing's width less 33, so the expected widths are shares of this
  // remainder.
  const float usable = rows[1]->parts().bar_backing->get_size().x - 33.0f;
  ASSERT_GT(usable, 0.0f);
  EXPECT_NEAR(rows[1]->parts().bar_discovered->get_size().x, 0.0f, 0.01f);
  EXPECT_NEAR(rows[1]->parts().bar_locked->get_size().x, usable * 2.0f / 3.0f, 0.01f);
  EXPECT_NEAR(rows[0]->parts().bar_discovered->get_size().x, usable * 2.0f / 3.0f, 0.01f);
  // t_fruit has no locked card, yet this bar is as wide as the discovered one: its width stands
  // for discovered and locked together, 2 + 0 of 3 here and 0 + 2 of 3 for t_tool.
  EXPECT_NEAR(rows[0]->parts().bar_locked->get_size().x, usable * 2.0f / 3.0f, 0.01f);
}

TEST_F(CodexCardsTest, BackSwitchesToANewMainMenuThroughTheTransition) {
  Codex& codex = open();
  // Tells whether the codex was freed without touching the node itself.
  engine::ObjectRef<engine::Node> alive(&codex);
  codex.parts().back_button->pressed.emit();
  EXPECT_EQ(menus_made_, 1);
  // Time enough for the whole switch, after which the old screen must be gone and the menu alone
  // on the layer.
  step(70);
  EXPECT_FALSE(alive.get());
  ASSERT_EQ(app().stage().screens().get_child_count(), 1);
  EXPECT_EQ(app().stage().screens().get_child(0)->get_name(), "MainMenu");
}

// Covers three looks: h_common is locked and undiscovered, h_common_seen is unlocked but still
// undiscovered whatever its key says, and h_rare is revealed.
TEST_F(CodexTest, HatsGetRowsOnlyForTheirRaritiesAndSitInCellsTheFilterHides) {
  hats_set({
      {"h_rare", Rarity::RARE, true, true},
      {"h_common", Rarity::COMMON, false, false},
      {"h_common_seen", Rarity::COMMON, true, false},
  });
  Codex& codex = open(true);
  codex.hats_show();
  // The cells get their sizes, and the hats their places in them, from the layout, so frames must
  // pass before they are measured.
  step(2);

  const std::vector<CodexUnlockStat*> rows = rows_of(*codex.parts().hat_stats_content);
  ASSERT_EQ(rows.size(), 2u);  // no uncommon, exotic or trash hat: no row for them
  EXPECT_EQ(rows[0]->node_rarity, Rarity::COMMON);
  EXPECT_EQ(rows[0]->icon_path(), "icons/r_0.png");
  EXPECT_NE(rows[0]->parts().name_label->get_text().find("Common"), std::string::npos);
  EXPECT_EQ(rows[1]->node_rarity, Rarity::RARE);
  EXPECT_EQ(rows[1]->icon_path(), "icons/r_2.png");
  // One of three is 33.3%, which is written as 34: the share is rounded up.
  EXPECT_NE(codex.parts().hat_stats_summary->get_text().find("1 of 3 (34%)"), std::string::npos)
      << codex.parts().hat_stats_summary->get_text();

  const std::vector<Hat*>& hats = codex.hat_views();
  ASSERT_EQ(hats.size(), 3u);
  EXPECT_EQ(hats[0]->hat_data->key, "h_common");
  EXPECT_TRUE(hats[0]->locked);
  EXPECT_TRUE(hats[0]->parts().locked_icon->is_visible());
  EXPECT_TRUE(hats[1]->mystery);
  EXPECT_FALSE(hats[1]->locked);
  EXPECT_EQ(hats[2]->hat_data->key, "h_rare");
  EXPECT_FALSE(hats[2]->mystery);
  EXPECT_EQ(hats[2]->get_scale(), engine::Vec2(0.8f, 0.8f));
  EXPECT_TRUE(hats[2]->parts().debug_stack_info->is_visible());  // the developers' build
  for (std::size_t i = 0; i < hats.size(); ++i) {
    engine::Control& cell = *codex.hat_cells()[i];
    EXPECT_GE(cell.get_size().x, 320.0f);
    EXPECT_GE(cell.get_size().y, 300.0f);
    EXPECT_EQ(cell.get_mouse_filter(), engine::MouseFilter::IGNORE);
    // The hat sits in the middle of its cell.
    EXPECT_EQ(hats[i]->get_position(), cell.get_size() * 0.5f);
  }

  choose(*codex.parts().hat_unlock_filter, "UNDISCOVERED");
  // The filters hide the cell and not just the hat, so the checks go to hat_cells(). h_common is
  // locked, but as an undiscovered hat it passes here, as locked cards do.
  EXPECT_TRUE(codex.hat_cells()[0]->is_visible());
  EXPECT_TRUE(codex.hat_cells()[1]->is_visible());
  EXPECT_FALSE(codex.hat_cells()[2]->is_visible());
  choose(*codex.parts().hat_unlock_filter, "ALL");
  // "2" is RARE, which leaves h_rare alone.
  choose(*codex.parts().hat_rarity_filter, "2");
  EXPECT_FALSE(codex.hat_cells()[0]->is_visible());
  EXPECT_TRUE(codex.hat_cells()[2]->is_visible());
}

// Paints have no look filter and no cells of their own: the rarity filter hides the paint views
// directly.
TEST_F(CodexTest, PaintsAreNeverLockedAndFilterByRarityAlone) {
  paints_set({
      {"p_rare", Rarity::RARE, true, false},
      {"p_common", Rarity::COMMON, true, true},
  });
  Codex& codex = open();
  codex.paints_show();
  step();
  const std::vector<Paint*>& paints = codex.paint_views();
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0]->paint_data->key, "p_common");
  EXPECT_FALSE(paints[0]->mystery);
  EXPECT_TRUE(paints[1]->mystery);
  EXPECT_NE(codex.parts().paint_stats_summary->get_text().find("1 of 2 (50%)"), std::string::npos);
  // "1" is offered although no paint here has that rarity, while the rows below are made just for
  // the two rarities in use.
  EXPECT_EQ(entries(*codex.parts().paint_rarity_filter),
            (std::vector<std::string>{"-1", "0", "1", "2"}));
  EXPECT_EQ(rows_of(*codex.parts().paint_stats_content).size(), 2u);

  choose(*codex.parts().paint_rarity_filter, "2");
  EXPECT_FALSE(paints[0]->is_visible());
  EXPECT_TRUE(paints[1]->is_visible());
}

}  // namespace
