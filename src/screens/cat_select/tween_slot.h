// One running animation per purpose: a new one stops the one before it.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/tween.h"

inline void tween_stop(engine::ObjectRef<engine::Tween>& slot) {
  if (engine::Tween* tween = slot.get()) tween->kill();
  slot = {};
}
