// Shop focus: where keyboard and controller focus may stand in the shop, and which part takes
// it when the shop moves it.
//
// The shop has three focus regions: the deck panel, the offers (the packs, the turn increase,
// the reroll and the exit) and, among the offers, the paints and the removal. A card drag
// leaves only the paints and the removal open, since the card goes onto one of them; a paint
// drag leaves only the deck, since the paint goes onto a card; a pack being opened leaves
// none, since its overlay covers the shop and holds the focus itself.
//
//   ShopFocusRegions open = shop_focus_regions({.card_drag = true});  // paints and removal
//   ShopFocusTarget first = shop_focus_card_drag(shop.shown());      // the first enabled paint
#pragma once

#include <cstddef>

struct ShopShown;

// A part of the shop that holds the focus; `index` is the deck position, the paint slot or
// the pack slot.
struct ShopFocusTarget {
  enum class Kind {
    NONE,  // nothing in the shop holds it (the focus is let go)
    DECK_CARD,
    PAINT,
    BOOSTER,
    TURN_INCREASE,
    CARDS_REMOVE,
    CANCEL,
    REROLL,
    EXIT
  };
  Kind kind = Kind::NONE;
  int index = -1;

  bool operator==(const ShopFocusTarget&) const = default;
};

// Which regions take the focus now.
struct ShopFocusRegions {
  bool deck = true;
  bool offers = true;              // the packs, the turn increase, the reroll and the exit
  bool paints_and_removal = true;  // the paints, the removal and its cancel button

  bool operator==(const ShopFocusRegions&) const = default;
};

struct ShopFocusState {
  bool card_drag = false;
  bool paint_drag = false;
  bool booster_opening = false;
};

ShopFocusRegions shop_focus_regions(const ShopFocusState& state);

// The shop's default focus: the first deck card (none for an empty deck).
ShopFocusTarget shop_focus_default(std::size_t deck_size);

// Where the focus goes when a card drag starts: the first paint that can be had, else the
// removal when it can be bought, else nowhere (the cancel action still ends the drag).
ShopFocusTarget shop_focus_card_drag(const ShopShown& shown);

// Seconds from a taken set's cards leaving the overlay until the last of them, landed in the
// deck, takes the focus: the deck scrolls (0.1 s, 0.15 s, 0.1 s), the cards fly off 0.1 s
// apart, and the focus follows 1.0 s after the last one set off.
double shop_focus_after_fly_in(std::size_t cards);
