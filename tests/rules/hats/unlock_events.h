// The unlock events, for the tests that ask a hat's condition at every event but its own.
#pragma once

#include <vector>

#include "rules/content/content_enums.h"

inline std::vector<UnlockEvent> unlock_events_all() {
  std::vector<UnlockEvent> events;
  for (int raised = 0; raised <= static_cast<int>(UnlockEvent::CAT_PET); ++raised)
    events.push_back(static_cast<UnlockEvent>(raised));
  return events;
}

inline std::vector<UnlockEvent> unlock_events_but(UnlockEvent own) {
  std::vector<UnlockEvent> events;
  for (const UnlockEvent event : unlock_events_all()) {
    if (event != own) events.push_back(event);
  }
  return events;
}
