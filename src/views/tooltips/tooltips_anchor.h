// Where a tooltip stack goes beside its view: the AUTO rules pick the side with more room,
// the others always use the same side of the marker.
#pragma once

enum class Anchor {
  TOP_AUTO,
  MIDDLE_AUTO,
  BOTTOM_AUTO,
  AUTO_CENTER,
  TOP_LEFT,
  MIDDLE_LEFT,
  BOTTOM_LEFT,
  TOP_CENTER,
  BOTTOM_CENTER,
  TOP_RIGHT,
  MIDDLE_RIGHT,
  BOTTOM_RIGHT,
};
