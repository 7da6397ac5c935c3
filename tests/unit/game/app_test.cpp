#include "app.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "platform.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"
#include "timings.h"

namespace {

TEST_F(AppTest, FreshContextCreatesTheProfileFolder) {
  EXPECT_TRUE(AppContext::has_current());
  EXPECT_EQ(&AppContext::current(), &app_.context());
  EXPECT_EQ(engine::user_data_dir(), app_.user_data_dir());
  EXPECT_TRUE(engine::dir_exists(app_.user_data_path("profiles/0/")));
  EXPECT_EQ(platform().profile_dir(), app_.user_data_path("profiles/0/"));
}

TEST(AppContext, NestedContextsRestoreTheOuterOne) {
  EXPECT_FALSE(AppContext::has_current());
  const std::string before = engine::user_data_dir_override();
  {
    TestApp outer;
    {
      TempDir inner_dir;
      AppContext inner(AppOptions{inner_dir.path()});
      EXPECT_EQ(&AppContext::current(), &inner);
      EXPECT_EQ(engine::user_data_dir(), inner_dir.path());
      EXPECT_TRUE(engine::dir_exists(inner_dir / "profiles/0"));
      {
        AppContext same_folder;  // no folder given: the current one stays
        EXPECT_EQ(engine::user_data_dir(), inner_dir.path());
      }
      EXPECT_EQ(&AppContext::current(), &inner);
    }
    EXPECT_EQ(&AppContext::current(), &outer.context());
    EXPECT_EQ(engine::user_data_dir(), outer.user_data_dir());
  }
  EXPECT_FALSE(AppContext::has_current());
  EXPECT_EQ(engine::user_data_dir_override(), before);
}

TEST(AppContext, EveryContextStartsFromTheBaseTimings) {
  Timings::animation_speed_update(2.0);
  TestApp app;
  EXPECT_DOUBLE_EQ(Timings::board_deal_pre, 1.0);
}

TEST(AppContextDeathTest, CurrentWithoutAContextStopsWithAClearMessage) {
  ASSERT_FALSE(AppContext::has_current());
  EXPECT_DEATH(AppContext::current(), "no application context");
}

}  // namespace
