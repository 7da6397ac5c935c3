// The window's gamepads as the input layer's controllers: their notices reach the layer.
#include "media/input/gamepads_controller_source.h"

#include <gtest/gtest.h>

#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "media/input/input_ext.h"

namespace {

// Emits the gamepads' connected and disconnected signals by hand and follows them through
// GamepadsControllerSource into the controller map of InputExt. The layer is built before the
// first signal, so device 6 can reach the map only through the notice, which also carries the name
// that gives the vendor.
TEST(GamepadsControllerSource, ControllersThatComeAndGoAreRegisteredAndForgotten) {
  engine::Gamepads gamepads;
  GamepadsControllerSource source(gamepads);
  EXPECT_TRUE(source.devices().empty());
  engine::Input input;
  InputExt layer(InputExtServices{input, &source, [] { return std::string("en"); }, [](bool) {}},
                 false);

  gamepads.connected.emit(6, "Nintendo Switch Pro Controller");
  ASSERT_EQ(layer.controller_input_map().count(6), 1u);
  EXPECT_EQ(layer.controller_input_map().at(6).vendor, "switch");
  gamepads.disconnected.emit(6);
  EXPECT_TRUE(layer.controller_input_map().empty());
}

}  // namespace
