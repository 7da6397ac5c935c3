// The run progress track (its layout as a table of runs, and the view's dots, pictures and
// arrow) and the confirmation dialog's buttons with and without actions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/run/player_run.h"
#include "scenario/main_menu/menu_app.h"
#include "views/progress/progress_layout.h"
#include "views/progress/progress_track.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/confirmation.h"

namespace {

// Checks the progress track first as plain layout numbers, then as a view on a stage, and the
// confirmation dialog through its buttons' signals. The layout takes level, level count and
// available width. A level above the count makes the run endless, and the track then shows five
// dots counted from 1 again, while the caption goes on counting all cleared levels. The view test
// ties the same rules to textures and positions, and the dialog test reuses one dialog for all its
// cases.
TEST(ProgressTrackLayout, DotsClearedLevelsMilestonesAndTheArrowByRun) {
  struct Case {
    int level;
    int levels;
    bool endless;
    std::size_t dots;
    int display_level;
    int cleared;
    int arrow_i;
    std::string caption;
  };
  // Level 18 of 15 as an example: the displayed level is 18 - 15 = 3, two dots are cleared, the
  // arrow index is 2, and the caption still says 17 of 15. Levels 15 and 16 are the two sides of
  // the change to endless.
  const Case cases[] = {
      {1, 15, false, 15, 1, 0, 0, "[wave]0 of 15[/wave]"},
      {7, 15, false, 15, 7, 6, 6, "[wave]6 of 15[/wave]"},
      {15, 15, false, 15, 15, 14, 14, "[wave]14 of 15[/wave]"},
      {16, 15, true, 5, 1, 0, 0, "[wave]15 of 15[/wave]"},
      {18, 15, true, 5, 3, 2, 2, "[wave]17 of 15[/wave]"},
      {20, 15, true, 5, 5, 4, 4, "[wave]19 of 15[/wave]"},
      {1, 1, false, 1, 1, 0, 0, "[wave]0 of 1[/wave]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " of " << c.levels);
    const TrackLayout layout = progress_track_layout(c.level, c.levels, 2000.0f);
    EXPECT_EQ(layout.endless, c.endless);
    // The 2000 on offer is more than either kind of track uses, so the bar stops at 1000, or 500
    // when endless.
    EXPECT_FLOAT_EQ(layout.bar_width, c.endless ? 500.0f : 1000.0f);
    ASSERT_EQ(layout.dots.size(), c.dots);
    EXPECT_EQ(layout.display_level, c.display_level);
    EXPECT_EQ(layout.arrow_i, c.arrow_i);
    int cleared = 0;
    for (const TrackDot& dot : layout.dots) cleared += dot.cleared ? 1 : 0;
    EXPECT_EQ(cleared, c.cleared);
    EXPECT_FLOAT_EQ(layout.dots.front().x, 0.0f);
    // A lone dot is both first and last and stays at 0, so the check against the bar's far end
    // needs at least two.
    if (c.dots > 1) {
      EXPECT_FLOAT_EQ(layout.dots.back().x, layout.bar_width);
    }
    EXPECT_EQ(progress_track_caption("%d of %d", c.level, c.levels), c.caption);
  }
  const TrackLayout normal = progress_track_layout(1, 15, 800.0f);
  EXPECT_FLOAT_EQ(normal.bar_width, 800.0f) << "a narrower bar is kept";
  for (const TrackDot& dot : normal.dots) {
    EXPECT_EQ(dot.milestone, dot.level == 5 || dot.level == 10 || dot.level == 15) << dot.level;
  }
  // Index 4 is the fifth endless dot, which stands for level 20 of the run.
  EXPECT_TRUE(progress_track_layout(16, 15, 2000.0f).dots[4].milestone);
}

TEST(ProgressTrackView, DrawsEachDotWithItsPictureAndTheArrowOverThePlayedLevel) {
  MenuApp app;
  app.step(0.0);
  PlayerRun& run = app.context().player_run();
  run.game_new("orange");
  run.level = 6;
  auto* track = app.context().stage().screens().add_child(
      std::make_unique<ProgressTrack>(app.context().stage(), run));
  track->set_size({1200.0f, 150.0f});
  app.step();
  EXPECT_EQ(track->dot_count, run.cat->levels);
  ASSERT_EQ(track->dot_views().size(), static_cast<std::size_t>(run.cat->levels));
  engine::TextureCache& textures = app.context().stage().textures();
  // Guards the comparisons below: with missing or identical pictures they would pass whatever the
  // track drew.
  ASSERT_FALSE(textures.get(ProgressTrack::kDotFilled).empty());
  ASSERT_FALSE(textures.get(ProgressTrack::kDotFilled) == textures.get(ProgressTrack::kDotBlank));
  // At level 6 five levels are cleared, so indexes 0 to 4 are filled and 5 onwards blank. Indexes
  // 4 and 9 are levels 5 and 10, milestones with the rare pictures.
  EXPECT_EQ(track->dot_views()[0]->get_texture(), textures.get(ProgressTrack::kDotFilled));
  EXPECT_EQ(track->dot_views()[4]->get_texture(), textures.get(ProgressTrack::kDotRareFilled));
  EXPECT_EQ(track->dot_views()[5]->get_texture(), textures.get(ProgressTrack::kDotBlank));
  EXPECT_EQ(track->dot_views()[9]->get_texture(), textures.get(ProgressTrack::kDotRareBlank));
  ASSERT_NE(track->parts().arrow, nullptr);
  // Centres are compared because arrow and dot may differ in width. Index 5 is level 6, the one
  // being played.
  const float arrow_centre =
      track->parts().arrow->get_position().x + track->parts().arrow->get_size().x * 0.5f;
  const float dot_centre =
      track->dot_views()[5]->get_position().x + track->dot_views()[5]->get_size().x * 0.5f;
  EXPECT_NEAR(arrow_centre, dot_centre, 0.5f);
  const float rest_y = track->parts().arrow->get_position().y;
  app.run(0.5);
  EXPECT_LT(track->parts().arrow->get_position().y, rest_y) << "the arrow bobs";
  EXPECT_NE(track->parts().goal_text->get_text().find("5"), std::string::npos);
}

TEST(ConfirmationDialog, ButtonsRunTheirActionsOrClose) {
  struct Case {
    const char* name;
    bool confirm_given;
    bool cancel_given;
    bool press_confirm;
    bool shown_after;
    int confirms;
    int cancels;
  };
  // The dialog stays open exactly when the pressed button has an action, as the action then
  // replaces closing. The last row shows that an action on the other button makes no difference.
  const Case cases[] = {
      {"confirm without actions", false, false, true, false, 0, 0},
      {"cancel without actions", false, false, false, false, 0, 0},
      {"confirm with its action", true, false, true, true, 1, 0},
      {"cancel with its action", false, true, false, true, 0, 1},
      {"cancel without its action, confirm given", true, false, false, false, 0, 0},
  };
  MenuApp app;
  app.step(0.0);
  auto* dialog = app.context().stage().screens().add_child(std::make_unique<Confirmation>(
      app.context().stage(), app.context().input_ext(), app.context().audio_server()));
  EXPECT_FALSE(dialog->is_visible()) << "it starts hidden";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int confirms = 0;
    int cancels = 0;
    // The actions hold references to this pass's counters, so each call has to replace both
    // actions of the pass before. A null one stands for no action.
    dialog->confirmation_new("Title", "Body",
                             c.confirm_given ? std::function<void()>([&] { ++confirms; }) : nullptr,
                             c.cancel_given ? std::function<void()>([&] { ++cancels; }) : nullptr);
    EXPECT_TRUE(dialog->is_visible());
    EXPECT_NE(dialog->parts().title->get_text().find("Title"), std::string::npos);
    EXPECT_NE(dialog->parts().body->get_text().find("Body"), std::string::npos);
    (c.press_confirm ? dialog->parts().confirm_button : dialog->parts().cancel_button)
        ->pressed.emit();
    EXPECT_EQ(dialog->is_visible(), c.shown_after);
    EXPECT_EQ(confirms, c.confirms);
    EXPECT_EQ(cancels, c.cancels);
    if (c.confirm_given && c.press_confirm) {
      // Running an action does not use it up: with the dialog still open, a second confirm brings
      // the count to 2.
      dialog->confirm_pressed();
      EXPECT_EQ(confirms, 2) << "pressed again, it runs again";
    }
    // Hides a dialog that its action left open, so the visibility check in the next pass really
    // tests confirmation_new.
    dialog->close();
  }
}

}  // namespace
