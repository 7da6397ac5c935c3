// The card helpers hats share: temporary cards and cards picked by type.
#include <gtest/gtest.h>

#include "rules/content/paint_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/temporary_cards.h"
#include "support/content_fixture.h"

namespace {

// Each test starts with the temporary-card paint p901, an ordinary paint p990 and two cards whose
// types don't overlap: c990 is food and fruit, c991 is a tool. The tests then reach cards and
// paints by key, so a key that has to resolve must be registered here first.
class HatCardHelpersTest : public ContentTest {
 protected:
  HatCardHelpersTest() {
    // A definition of p901 that is already registered is kept.
    if (!game_data().paint_defs.has("p901")) paint_def_add("p901");
    paint_def_add("p990");
    card_def_add("c990", 1, Rarity::COMMON, {"t_food", "t_fruit"});
    card_def_add("c991", 2, Rarity::COMMON, {"t_tool"});
  }
};

TEST_F(HatCardHelpersTest, TemporaryCardsWearTheTemporaryPaintAndAreNewEachTime) {
  CardList set = temporary_cards_new("c990", 2);
  ASSERT_EQ(set.size(), 2u);
  // These are pointer comparisons: the two cards share the key c990 but are separate objects, so
  // changing one leaves the other alone.
  EXPECT_NE(set[0], set[1]);
  for (const CardDataPtr& card : set) {
    EXPECT_EQ(card->key, "c990");
    ASSERT_TRUE(card->paint);
    EXPECT_EQ(card->paint->key, "p901");
    EXPECT_TRUE(card_is_temporary(*card));
  }
  // Two cards of one set wear paints of their own.
  EXPECT_NE(set[0]->paint, set[1]->paint);
  // The worn paint must not be the registered definition itself, or a change to one card's paint
  // would reach every later use of p901.
  EXPECT_NE(set[0]->paint.get(), game_data().paint_defs.get("p901"));
}

TEST_F(HatCardHelpersTest, OnlyTheTemporaryPaintMakesACardTemporary) {
  CardDataPtr plain = CardData::from_key("c990");
  EXPECT_FALSE(card_is_temporary(*plain));
  // Wearing a paint is not enough: with p990 the card stays an ordinary one.
  plain->paint = PaintData::from_key("p990");
  EXPECT_FALSE(card_is_temporary(*plain));
}

TEST_F(HatCardHelpersTest, AnUnknownKeyGivesNoCards) {
  EXPECT_EQ(temporary_card_new("c999"), nullptr);
  // A failed lookup gives an empty list, not a list of two nulls, so callers can loop over the
  // result without checking each entry.
  EXPECT_TRUE(temporary_cards_new("c999", 2).empty());
  EXPECT_TRUE(temporary_cards_new("c990", 0).empty());
  EXPECT_EQ(logged.front(), "[card_data] c999 not found");
}

TEST_F(HatCardHelpersTest, CardsOfATypeKeepTheirOrderAndSkipEmptySlots) {
  CardDataPtr mixed = CardData::from_key("c990");
  CardDataPtr tool = CardData::from_key("c991");
  CardDataPtr mixed_again = CardData::from_key("c990");
  // The two c990 cards sit in slots 1 and 4 around the tool, with empty slots at 0 and 3, so a
  // wrong order or a null carried over would show in the lists below.
  const CardList board = {nullptr, mixed, tool, nullptr, mixed_again};

  EXPECT_EQ(cards_of_type(board, "t_fruit"), (CardList{mixed, mixed_again}));
  EXPECT_EQ(cards_of_type(board, "t_food"), (CardList{mixed, mixed_again}));
  EXPECT_EQ(cards_of_type(board, "t_tool"), (CardList{tool}));
  EXPECT_TRUE(cards_of_type(board, "t_sky").empty());

  EXPECT_TRUE(cards_hold_type(board, "t_tool"));
  EXPECT_FALSE(cards_hold_type(board, "t_sky"));
  // A board of nothing but empty slots holds no type, and asking it must not dereference the null.
  EXPECT_FALSE(cards_hold_type({nullptr}, "t_tool"));
  EXPECT_TRUE(card_has_type(*mixed, "t_fruit"));
  EXPECT_FALSE(card_has_type(*tool, "t_fruit"));
}

}  // namespace
