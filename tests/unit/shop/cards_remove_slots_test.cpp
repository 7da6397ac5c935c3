// The removal's holding slots fan out from the first one the scene gives.
#include <gtest/gtest.h>

#include "screens/shop/cards_remove_slots.h"

namespace {

TEST(CardsRemoveSlots, TheSlotsFanOutBySetSize) {
  struct Case {
    int n;
    std::vector<SlotPlace> places;
  };
  // Neighbours lie 80 apart in x, centred on 0, while y starts at -10 and grows by 20 a slot. The
  // tilt starts at -10 degrees for each slot beyond the first and grows by 15: three slots give
  // -20, -5 and 10.
  const Case cases[] = {
      {2, {{{-40.0f, -10.0f}, -10.0f}, {{40.0f, 10.0f}, 5.0f}}},
      {3, {{{-80.0f, -10.0f}, -20.0f}, {{0.0f, 10.0f}, -5.0f}, {{80.0f, 30.0f}, 10.0f}}},
      {1, {{{0.0f, -10.0f}, 0.0f}}},
      {0, {}},
  };
  for (const Case& c : cases) {
    const auto places = cards_remove_slot_places(c.n);
    // This must stop the test on a mismatch, because the loop indexes both lists by the size of
    // one.
    ASSERT_EQ(places.size(), c.places.size()) << c.n;
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_FLOAT_EQ(places[i].offset.x, c.places[i].offset.x) << c.n << " slot " << i;
      EXPECT_FLOAT_EQ(places[i].offset.y, c.places[i].offset.y) << c.n << " slot " << i;
      EXPECT_FLOAT_EQ(places[i].degrees, c.places[i].degrees) << c.n << " slot " << i;
    }
  }
}

}  // namespace
