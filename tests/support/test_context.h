// The context of the running test (each test makes one), for the helpers and fixtures that
// reach its services without holding the test's app.
//
//   test_context().player_run().cat_snacks = 20;
#pragma once

#include "app/app.h"

inline AppContext& test_context() {
  return AppContext::current();
}
