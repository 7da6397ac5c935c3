/*
 * Computes the holding slots' places by stepping one running place along, with an empty list for
 * zero or fewer slots.
 */
#include "screens/shop/cards_remove_slots.h"

std::vector<SlotPlace> cards_remove_slot_places(int n) {
  std::vector<SlotPlace> places;
  if (n <= 0) return places;
  const auto spread = static_cast<float>(n - 1);
  SlotPlace place{{-40.0f * spread, -10.0f}, -10.0f * spread};
  for (int i = 0; i < n; ++i) {
    places.push_back(place);
    place.offset += engine::Vec2{80.0f, 20.0f};
    place.degrees += 15.0f;
  }
  return places;
}
