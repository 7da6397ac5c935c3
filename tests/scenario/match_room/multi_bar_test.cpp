// The multiplier bar on a headless stage, on a virtual clock of 1/60 s frames: its level from
// the experience, the fills level by level, the drains, the ticks, the looks and the tutorial.
#include "views/match/multi_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/timings.h"
#include "support/stage_app.h"
#include "views/match/multi_bar_look.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

class MultiBarTest : public ::testing::Test {
 protected:
  MultiBarTest() {
    bar_ = app_.context().stage().screens().add_child(
        std::make_unique<MultiBar>(app_.context().stage(), app_.context().audio_server()));
    frame();
  }
  void frame() { app_.context().scene_tree().step(FRAME); }
  void run_for(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += FRAME) frame();
  }
  // The bar at `xp`, settled.
  void settle_at(Money xp) {
    bar_->bar_xp_update(xp);
    run_for(12.0);
  }
  // Each change of the shown level while the bar runs for `seconds`, with its time.
  std::vector<std::pair<int, double>> levels_over(double seconds) {
    std::vector<std::pair<int, double>> seen;
    int last = bar_->multi_current;
    double t = 0.0;
    for (; t < seconds; t += FRAME) {
      frame();
      if (bar_->multi_current != last) {
        last = bar_->multi_current;
        seen.emplace_back(last, t + FRAME);
      }
    }
    return seen;
  }

  StageApp app_;
  MultiBar* bar_ = nullptr;
};

TEST_F(MultiBarTest, TicksSoundOnlyForAGainOfFiftyOrMore) {
  struct Case {
    Money gain;
    bool ticks;
  };
  for (const Case& c : {Case{40, false}, Case{49, false}, Case{50, true}, Case{60, true}}) {
    settle_at(0);
    const int before = bar_->ticks_played();
    bar_->bar_xp_update(c.gain);
    run_for(2.0);
    EXPECT_EQ(bar_->ticks_played() > before, c.ticks) << "gain " << c.gain;
    // The fill moved either way, to 10 + gain / 100 of the rest.
    EXPECT_NEAR(bar_->fill_width(), 10.0 + c.gain / 100.0 * (bar_->bar_width - 10.0), 0.01)
        << "gain " << c.gain;
  }
}

TEST_F(MultiBarTest, TheFillWidthIsComputedInRealNumbers) {
  settle_at(175);  // between 100 and 250
  EXPECT_EQ(bar_->multi_current, 2);
  EXPECT_NEAR(bar_->bar_inner_width_target, 10.0 + 75.0 / 150.0 * (bar_->bar_width - 10.0), 1e-3);
}

TEST_F(MultiBarTest, TheLastLimitFillsTheBarTwiceThenSettlesEmpty) {
  settle_at(7999);
  ASSERT_EQ(bar_->multi_current, 11);
  bar_->bar_xp_update(8000);
  std::vector<int> pitches;
  const auto seen = levels_over(4.0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, 12);
  EXPECT_EQ(seen[1].first, 13);
  // The second fill starts from empty and takes the whole fill time.
  EXPECT_NEAR(seen[1].second - seen[0].second, Timings::multi_bar_fill, 2 * FRAME);
  EXPECT_NEAR(bar_->fill_width(), 10.0, 0.01);
  EXPECT_EQ(bar_->pitch_scale, 0);  // back to 0 once settled
}

TEST_F(MultiBarTest, ThePitchRisesOverConsecutiveFills) {
  settle_at(0);
  bar_->bar_xp_update(260);  // level 1 to 3: two fills and a settle
  int highest = 0;
  for (double t = 0.0; t < 4.0; t += FRAME) {
    frame();
    highest = std::max(highest, bar_->pitch_scale);
  }
  EXPECT_GT(highest, 10);  // more than one fill's ticks in a row
  EXPECT_EQ(bar_->pitch_scale, 0);
  EXPECT_EQ(bar_->multi_current, 3);
}

// Every tick's pitch, in order: 0.9 and 0.05 more per tick, on through the fills of several
// levels in a row, and from 0.9 again once the bar has settled.
TEST_F(MultiBarTest, TheTicksRiseByAStepEachOverConsecutiveFillsAndStartAgainWhenSettled) {
  settle_at(0);
  std::vector<float> pitches;
  // Short frames, so that no two ticks share one.
  const auto listen = [&](double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += FRAME / 8) {
      const int before = bar_->ticks_played();
      app_.context().scene_tree().step(FRAME / 8);
      ASSERT_LE(bar_->ticks_played() - before, 1);
      if (bar_->ticks_played() > before) pitches.push_back(bar_->sound_xp().get_pitch_scale());
    }
  };
  const auto ticks_for = [](double fill_ratio) {
    return std::max(1, static_cast<int>(std::lround(10.0 * fill_ratio)));
  };
  const double full_fill = (bar_->bar_width - 10.0) / bar_->bar_width;
  bar_->bar_xp_update(260);  // level 1 to 3 (two fills), then 10 of the 250 to the next
  listen(4.0 * Timings::multi_bar_fill + 0.5);
  ASSERT_EQ(bar_->multi_current, 3);
  EXPECT_EQ(bar_->pitch_scale, 0);
  const int climbed = 2 * ticks_for(full_fill) + ticks_for(10.0 / 250.0);
  bar_->bar_xp_update(320);  // 60 more, on the same level: ticks from the bottom again
  listen(2.0 * Timings::multi_bar_fill + 0.5);
  const int settled = ticks_for(60.0 / 250.0);

  std::vector<float> expected;
  for (int k = 0; k < climbed; ++k) expected.push_back(0.9f + 0.05f * static_cast<float>(k));
  for (int k = 0; k < settled; ++k) expected.push_back(0.9f + 0.05f * static_cast<float>(k));
  ASSERT_EQ(pitches.size(), expected.size());
  for (std::size_t k = 0; k < pitches.size(); ++k)
    EXPECT_NEAR(pitches[k], expected[k], 1e-4f) << "tick " << k;
  EXPECT_EQ(climbed, 21);  // ten a fill across the default bar, one for the last 4 %
  EXPECT_EQ(bar_->pitch_scale, 0);
}

TEST_F(MultiBarTest, DroppingToZeroFromFiveDrainsFourTimesAQuarterAsLongAsAFill) {
  settle_at(800);
  ASSERT_EQ(bar_->multi_current, 5);
  const int ticks = bar_->ticks_played();
  bar_->bar_xp_update(0);
  const auto seen = levels_over(3.0);
  ASSERT_EQ(seen.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)].first, 4 - k);
  const double drain = (bar_->bar_width - 10.0) / bar_->bar_width * Timings::multi_bar_fill * 0.25;
  for (std::size_t k = 1; k < seen.size(); ++k)
    EXPECT_NEAR(seen[k].second - seen[k - 1].second, drain, 2 * FRAME) << "drain " << k;
  EXPECT_NEAR(bar_->fill_width(), 10.0, 0.01);
  EXPECT_EQ(bar_->ticks_played(), ticks);  // falling is silent
}

TEST_F(MultiBarTest, EachLevelHasItsLookAndFromEightTheRainbowKeepsLevelSevensColour) {
  struct Case {
    Money xp;
    int multi;
    const char* text;  // in the label's text; empty: hidden
  };
  for (const Case& c :
       {Case{0, 1, ""}, Case{100, 2, "[wave amp=5][color=#68cb3e]x2"},
        Case{250, 3, "[wave amp=10][color=#9c78f8]x3"},
        Case{1600, 7, "[wave amp=30][color=#ed006d]x7"},
        Case{2200, 8, "[wave amp=35][rainbow freq=1.0 sat=0.9 val=0.9 speed=0.5]x8"}}) {
    settle_at(c.xp);
    ASSERT_EQ(bar_->multi_current, c.multi);
    const RichTextLabelCustomFX& text = *bar_->parts().multi_text;
    if (std::string(c.text).empty()) {
      EXPECT_FALSE(text.is_visible());
    } else {
      EXPECT_TRUE(text.is_visible());
      EXPECT_NE(text.get_text().find(c.text), std::string::npos) << text.get_text();
    }
  }
  // Level 8 came from 7 and kept its colour.
  const engine::Color fill = bar_->parts().bar_inner->style().bg_color;
  EXPECT_EQ(multi_bar_hex(fill), "ed006d");
}

TEST_F(MultiBarTest, TheTutorialShowsTheTitleOverTheBarUntilTheSlideEnds) {
  settle_at(300);  // level 3
  bar_->tutorial_display_on();
  EXPECT_NE(bar_->parts().multi_text->get_text().find("[wave amp=30][color=#ed006d]Multiplier"),
            std::string::npos);
  EXPECT_EQ(bar_->get_z_index(), 101);
  bar_->tutorial_display_off();
  EXPECT_FALSE(bar_->parts().multi_text->is_visible());
  EXPECT_EQ(bar_->get_z_index(), 0);
  settle_at(600);  // the next level brings the level text back
  EXPECT_NE(bar_->parts().multi_text->get_text().find("x4"), std::string::npos);
}

TEST_F(MultiBarTest, ABarNotLaidOutOrTooNarrowTakesItsLevelAtOnce) {
  MultiBar unplaced(app_.context().stage(), app_.context().audio_server());
  unplaced.bar_xp_update(900);  // never measured: bar_width 0
  EXPECT_EQ(unplaced.multi_current, 5);
  EXPECT_FALSE(unplaced.animating());

  engine::Panel& bar_frame = *bar_->parts().bar;
  bar_frame.set_size({40.0f, bar_frame.get_size().y});  // bar_width 4
  ASSERT_LE(bar_->bar_width, 10.0f);
  bar_->bar_xp_update(300);
  EXPECT_EQ(bar_->multi_current, 3);
  EXPECT_FALSE(bar_->animating());
}

}  // namespace
