// The spin of an offer's visual when the shop rerolls or shows its offers: a turn from
// `start_deg` by `spin_amount` degrees, then back to an upright angle.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Control;
class Tween;
}  // namespace engine

// Turns `visual` over `duration` seconds (cubic; easing in from a standing start at 0
// degrees, easing out when it starts turned) and sets its angle to 0 at the end. The spin
// stops the one running in `spin_tween` and is kept there.
void offer_spin(engine::Control& visual, engine::ObjectRef<engine::Tween>& spin_tween,
                double spin_amount = 900.0, double duration = 0.3, double start_deg = 0.0);
