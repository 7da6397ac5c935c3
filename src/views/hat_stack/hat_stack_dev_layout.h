// The developers' layout of a hat stack on its own: the cat "orange" comes in and, a second
// later, its starting hat and 19 random hats that may be offered drop onto it.
//
//   HatStack* stack = hat_stack_dev_layout_add(screen, services, game_data);
#pragma once

#include "views/hat_stack/hat_stack.h"

namespace engine {
class Node;
}
class GameData;

// Adds a stack filling `parent`'s canvas area (the given size) and starts the show.
HatStack* hat_stack_dev_layout_add(engine::Node& parent, HatStackServices services,
                                   const GameData& game_data, engine::Vec2 size);
