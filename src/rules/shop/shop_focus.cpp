/*
 * Turns the shop's drag and opening state into focus rules through pure functions that move
 * nothing themselves; callers apply the results.
 */
#include "rules/shop/shop_focus.h"

#include "rules/shop/shop_looks.h"

ShopFocusRegions shop_focus_regions(const ShopFocusState& state) {
  // Tested first, so an opening pack closes all regions even if a drag flag is set.
  if (state.booster_opening) return {false, false, false};
  if (state.card_drag) return {false, false, true};
  if (state.paint_drag) return {true, false, false};
  return {};
}

ShopFocusTarget shop_focus_default(std::size_t deck_size) {
  if (deck_size == 0) return {};
  return {ShopFocusTarget::Kind::DECK_CARD, 0};
}

ShopFocusTarget shop_focus_card_drag(const ShopShown& shown) {
  for (std::size_t slot = 0; slot < shown.paints.size(); ++slot) {
    if (!shown.paints[slot].disabled) return {ShopFocusTarget::Kind::PAINT, static_cast<int>(slot)};
  }
  if (shown.cards_remove.visible && !shown.cards_remove.disabled)
    return {ShopFocusTarget::Kind::CARDS_REMOVE};
  return {};
}

double shop_focus_after_fly_in(std::size_t cards) {
  // Three cards give 0.35 + 0.3 + 1.0 = 1.65 seconds.
  return 0.1 + 0.15 + 0.1 + 0.1 * static_cast<double>(cards) + 1.0;
}
