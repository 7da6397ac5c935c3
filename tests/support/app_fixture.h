// The fixture of every game test: a fresh application context in a fresh temporary user data
// folder, with the translation server emptied, all of it gone again after the test.
//
//   TEST_F(AppTest, SomethingOfTheGame) { ... app_.user_data_path("profiles/0/run.json") ... }
//
// TestApp is the same without gtest's fixture, for a test that needs more than one.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/i18n/translation_server.h"
#include "support/temp_dir.h"

class TestApp {
 public:
  TestApp() : context_(AppOptions{folder_.path()}) {}

  AppContext& context() { return context_; }
  // The temporary user data folder, ending in "/".
  const std::string& user_data_dir() const { return folder_.path(); }
  std::string user_data_path(const std::string& relative) const { return folder_ / relative; }

 private:
  // Leftovers of an earlier test that live outside the context are cleared before it starts.
  struct ClearGlobals {
    ClearGlobals() { engine::translation_server().clear(); }
  };

  TempDir folder_;  // made first, removed last
  ClearGlobals cleared_;
  AppContext context_;
};

class AppTest : public ::testing::Test {
 protected:
  TestApp app_;
};
