/*
 * Checks what an application context sets up when built and puts back when destroyed. That state
 * is shared by the whole process: the current context, the user data folder, the card keys known
 * to the markup, and the timings. The fixture tests use a context that already stands, while the
 * plain tests build their own in nested blocks, so that each closing brace ends one and the next
 * lines see what is left.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "rules/core/timings.h"
#include "rules/platform/platform.h"
#include "rules/text/rich_text.h"
#include "rules/text/rich_text_sources.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

TEST_F(AppTest, FreshContextCreatesTheProfileFolder) {
  EXPECT_TRUE(AppContext::has_current());
  EXPECT_EQ(&AppContext::current(), &app_.context());
  EXPECT_EQ(engine::user_data_dir(), app_.user_data_dir());
  EXPECT_TRUE(engine::dir_exists(app_.user_data_path("profiles/0/")));
  EXPECT_EQ(test_context().platform().profile_dir(), app_.user_data_path("profiles/0/"));
}

TEST(AppContext, MarkupKnowsTheRegistryWhileAContextStands) {
  {
    TestApp app;
    EXPECT_EQ(RichText::process_icons(":c001:"), "[img height=1em]cards/front/c001.png[/img]");
    EXPECT_TRUE(rich_text_sources::is_card_key("c901"));
    EXPECT_FALSE(rich_text_sources::is_card_key("c062"));  // dropped by the registry
    const std::vector<std::string> trash = rich_text_sources::card_keys_of_type("t_trash");
    EXPECT_NE(std::find(trash.begin(), trash.end(), "c901"), trash.end());
    EXPECT_EQ(std::find(trash.begin(), trash.end(), "c001"), trash.end());
  }
  // The same key gave a picture inside the block; with the context gone the markup no longer knows
  // it.
  EXPECT_FALSE(rich_text_sources::is_card_key("c001"));
}

TEST(AppContext, NestedContextsRestoreTheOuterOne) {
  EXPECT_FALSE(AppContext::has_current());
  // Kept from before any context, to compare once both are gone.
  const std::string before = engine::user_data_dir_override();
  {
    TestApp outer;
    {
      // Declared before the context that uses it, so the folder outlives that context.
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
  // Changes the shared timings before the context is built, so the check passes only if building
  // it resets them.
  Timings::animation_speed_update(2.0);
  TestApp app;
  EXPECT_DOUBLE_EQ(Timings::board_deal_pre, 1.0);
}

TEST(AppContextDeathTest, CurrentWithoutAContextStopsWithAClearMessage) {
  // With a context standing, the call below would return instead of ending the process.
  ASSERT_FALSE(AppContext::has_current());
  EXPECT_DEATH(AppContext::current(), "no application context");
}

}  // namespace
