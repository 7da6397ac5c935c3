// Focus moves between controls by direction: from the focused control to the nearest
// visible control of the same viewport that takes focus (focus mode ALL, outside every
// blocked region) and lies that way.
//
// The rule is geometric: a candidate's centre must be ahead of the focused control's centre
// in the direction; of those, the one with the smallest distance along the direction plus
// twice the distance across it wins (so the control straight ahead beats a nearer one off to
// the side); a tie goes to the first in tree order.
#pragma once

namespace engine {

class Control;

enum class FocusDirection { UP, DOWN, LEFT, RIGHT };

// Null when nothing lies that way.
Control* focus_neighbour(const Control& from, FocusDirection direction);

}  // namespace engine
