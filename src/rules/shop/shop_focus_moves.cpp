// The shop's keyboard and controller focus: where it goes when the shop opens, a drag starts
// or ends, a pack closes or the device changes, and what a focus move means during a drag.
#include "rules/shop/shop.h"

bool Shop::focus_mode() const {
  return services_.gui_focus && services_.gui_focus();
}

void Shop::focus_to(const ShopFocusTarget& target) {
  if (focus_mode()) looks_.focus_set(target);
}

void Shop::focus_default() {
  focus_to(shop_focus_default(deck_cards.size()));
}

void Shop::focus_regions_update() {
  looks_.focus_regions_set(shop_focus_regions({.card_drag = card_drag != nullptr,
                                               .paint_drag = paint_drag >= 0,
                                               .booster_opening = booster_opening != nullptr}));
}

int Shop::deck_index_of(const CardData* card_data) const {
  for (std::size_t i = 0; i < deck_cards.size(); ++i)
    if (deck_cards[i].get() == card_data) return static_cast<int>(i);
  return -1;
}

void Shop::focus_moved(const ShopFocusTarget& target) {
  using Kind = ShopFocusTarget::Kind;
  focus = target;
  if (card_drag && (target.kind == Kind::PAINT || target.kind == Kind::CARDS_REMOVE)) {
    card_drag_over(target.kind == Kind::PAINT ? target.index : -1);
    looks_.drag_copy_to_focus(target);
  } else if (paint_drag >= 0 && target.kind == Kind::DECK_CARD && target.index >= 0 &&
             static_cast<std::size_t>(target.index) < deck_cards.size()) {
    paint_drag_over(deck_cards[static_cast<std::size_t>(target.index)].get());
    looks_.drag_copy_to_focus(target);
  }
}

void Shop::input_device_changed() {
  if (dragging()) {
    drag_cancel();
  } else {
    focus_default();
  }
  // Back on the pointer nothing keeps the focus's hover look.
  if (!focus_mode()) looks_.focus_set({});
}
