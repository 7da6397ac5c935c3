// A booster pack's effects on a headless stage: its drop and its clicks raise dust of their
// own sizes, its opening bursts in sparks and light, its click hint twinkles, and in the
// opening overlay it keeps only its box and its type icons.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/run/player_run.h"
#include "rules/shop/booster_data.h"
#include "support/stage_app.h"
#include "views/shop/booster_item.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

class BoosterItemFxTest : public ::testing::Test {
 protected:
  BoosterItem& pack(bool opening_display = false) {
    AppContext& app = app_.context();
    auto made = std::make_unique<BoosterItem>(
        app.stage(), app.audio_server(),
        BoosterItemServices{&app.player_run(), tooltips_services(app)});
    made->opening_display = opening_display;
    made->booster_data_set(std::make_shared<BoosterData>());
    return *app.stage().screens().add_child(std::move(made));
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) app_.context().scene_tree().step(0.05);
  }

  StageApp app_;
};

TEST_F(BoosterItemFxTest, TheDropAndEveryClickRaiseDustOfTheirOwnSize) {
  BoosterItem& item = pack();
  struct Case {
    const char* what;
    void (BoosterItem::*effect)();
    int fewest;
    int most;
  };
  const Case cases[] = {{"drop", &BoosterItem::fx_drop, 10, 20},
                        {"click", &BoosterItem::fx_click, 20, 40}};
  engine::ParticleEmitter& dust = *item.parts().dust;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int smallest = 1000;
    int largest = 0;
    for (int i = 0; i < 40; ++i) {
      (item.*c.effect)();
      smallest = std::min(smallest, dust.settings().amount);
      largest = std::max(largest, dust.settings().amount);
    }
    EXPECT_GE(smallest, c.fewest);
    EXPECT_LE(largest, c.most);
    EXPECT_LT(smallest, largest) << "drawn anew each time";
    frames(1);
    EXPECT_EQ(dust.system().alive_count(), dust.settings().amount);
    frames(20);
    EXPECT_EQ(dust.system().alive_count(), 0) << "a one-shot puff";
  }
}

TEST_F(BoosterItemFxTest, TheOpeningBurstsAndTheHintTwinklesOnlyWhenAsked) {
  BoosterItem& item = pack(/*opening_display=*/true);
  const BoosterItemParts& parts = item.parts();
  frames(1);
  for (const engine::ParticleEmitter* emitter :
       {parts.dust, parts.open_sparks, parts.open_glow, parts.click_hint})
    EXPECT_EQ(emitter->system().alive_count(), 0) << emitter->get_name();
  item.fx_open();
  parts.click_hint->restart();
  frames(1);
  for (const engine::ParticleEmitter* emitter :
       {parts.open_sparks, parts.open_glow, parts.click_hint})
    EXPECT_GT(emitter->system().alive_count(), 0) << emitter->get_name();
  // Over before the opened pack's view goes, half a second after the burst.
  frames(9);
  EXPECT_EQ(parts.open_sparks->system().alive_count(), 0);
  EXPECT_EQ(parts.open_glow->system().alive_count(), 0);
  // In the overlay only the box and the type icons show.
  for (const engine::CanvasItem* hidden : {static_cast<const engine::CanvasItem*>(parts.stars),
                                           static_cast<const engine::CanvasItem*>(parts.tile),
                                           static_cast<const engine::CanvasItem*>(parts.count),
                                           static_cast<const engine::CanvasItem*>(parts.price)})
    EXPECT_FALSE(hidden->is_visible());
  EXPECT_TRUE(parts.label->is_visible());
  EXPECT_TRUE(pack().parts().tile->is_visible()) << "in its shop slot the tile shows";
}

}  // namespace
