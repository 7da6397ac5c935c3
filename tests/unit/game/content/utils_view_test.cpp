// The view helpers: a paint's look on its panels, the hover scale, positions in inner views.
#include <gtest/gtest.h>

#include "engine/canvas/control.h"
#include "engine/canvas/panel.h"
#include "engine/gfx/material.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "support/content_fixture.h"
#include "views/motion/utils_view.h"
#include "views/paints/paint_looks.h"

namespace {

// Exercises the view helpers against real panels, controls and tweens, with time moved on by hand.
// The look defined here has a colour and a shader parameter that are easy to recognise, so a test
// can tell that paint_set carried them to the panels. The fixture installs an empty catalogue of
// looks, which paint_looks() then reaches, and steps the scene tree so that tweens advance by
// exact amounts.
class GreenLook : public PaintVisual {
 public:
  GreenLook() {
    bg_color = engine::Color::from_rgba8(0x20, 0xa0, 0x40);
    main_material->set_parameter("colour_1", engine::Color(0, 1, 0));
  }
};

class UtilsViewTest : public ContentTest {
 protected:
  engine::Control* control_add() {
    // The tree's root takes ownership of the control, and the raw pointer returned here is only
    // borrowed. Being in the tree is also what lets a tween run on it.
    auto* control = rules_.tree().get_root()->add_child(std::make_unique<engine::Control>());
    control->set_size({100, 40});
    return control;
  }
  void step(double seconds) { rules_.tree().step(seconds); }

  PaintLooks looks_;
  // Declared after looks_ because it holds that member's address: members are destroyed in reverse
  // order, so the installation ends before the catalogue does.
  ContentServiceInstall<PaintLooks> looks_install_{&looks_};
};

TEST_F(UtilsViewTest, APaintsLookGoesOnItsPanelsAsCopies) {
  auto look = std::make_shared<GreenLook>();
  paint_looks().add("p990", look);
  engine::Panel main_panel;
  engine::Panel shine_panel;
  auto material = paint_set("p990", main_panel, shine_panel);
  ASSERT_TRUE(material);
  EXPECT_EQ(main_panel.get_style().bg_color, look->bg_color);
  EXPECT_EQ(main_panel.get_material(), material.get());
  // The panel gets its own material, so later changes to one painted panel leave the shared look
  // and other panels as they were.
  EXPECT_NE(material, look->main_material);
  EXPECT_EQ(material->get_effect(), engine::Material::Effect::SWIRL);
  EXPECT_EQ(material->get_color("colour_1"), engine::Color(0, 1, 0));
  // The fallback of -1 lies outside the accepted range of 0 to 50, so a parameter that was not set
  // fails the next check.
  const float spin = material->get_float("spin_rotation", -1.0f);
  EXPECT_GE(spin, 0.0f);
  EXPECT_LE(spin, 50.0f);
  // The spin belongs to the copy alone; writing it to the look would give the same spin to
  // whatever is painted from it afterwards.
  EXPECT_FALSE(look->main_material->has_parameter("spin_rotation"));
  ASSERT_NE(shine_panel.get_material(), nullptr);
  EXPECT_NE(shine_panel.get_material(), look->shine_material.get());
}

// The looks of paints out of play stay in the catalogue: only their definitions leave play.
TEST_F(UtilsViewTest, TheCatalogueHoldsOneLookOfEachRegisteredClass) {
  PaintVisualRegistry::Table table;
  for (const char* key : {"p024", "p001", "p005"}) {
    table[key] = [] { return std::make_shared<PaintVisual>(); };
  }
  table["p900"] = [] { return std::shared_ptr<PaintVisual>(); };  // makes no look: skipped
  PaintLooks looks;
  // Added before load so that its absence from the keys below shows that loading replaces the old
  // content rather than adding to it.
  looks.add("stale", std::make_shared<PaintVisual>());
  looks.load(table);
  EXPECT_EQ(looks.keys(), (std::vector<std::string>{"p001", "p005", "p024"}));
  EXPECT_NE(looks.create("p005"), nullptr);
}

TEST_F(UtilsViewTest, AKeyWithoutALookLeavesThePanelsAlone) {
  engine::Panel main_panel;
  engine::Panel shine_panel;
  const engine::Color before = main_panel.get_style().bg_color;
  // Nothing has been added to the fixture's catalogue here, so the key has no look: the result is
  // null and both colour and material stay untouched.
  EXPECT_EQ(paint_set("p005", main_panel, shine_panel), nullptr);
  EXPECT_EQ(main_panel.get_style().bg_color, before);
  EXPECT_EQ(main_panel.get_material(), nullptr);
}

TEST_F(UtilsViewTest, HoverScalesAboutTheCentreAndBubblesWhenAsked) {
  engine::Control* view = control_add();
  engine::ObjectRef<engine::Tween> hover;
  UtilsView::tween_to_scale(*view, hover, {1.2f, 1.2f}, false, true);
  // The pivot is half of the 100 by 40 size; without it the control would grow from its corner.
  EXPECT_EQ(view->get_pivot_offset(), engine::Vec2(50, 20));
  step(0.12);
  // The bubble first overshoots by a tenth, 1.2 * 1.1 = 1.32, and settles on the requested 1.2 in
  // the next 0.12 seconds.
  EXPECT_NEAR(view->get_scale().x, 1.32f, 1e-4);
  step(0.12);
  EXPECT_NEAR(view->get_scale().x, 1.2f, 1e-4);
  step(0.1);
  EXPECT_FALSE(hover);  // finished
}

TEST_F(UtilsViewTest, ANewHoverStopsThePreviousOneAndCanTurnTheViewStraight) {
  engine::Control* view = control_add();
  view->set_rotation(0.3f);
  engine::ObjectRef<engine::Tween> hover;
  UtilsView::tween_to_scale(*view, hover, {1.5f, 1.5f});
  // Half of the 0.12 second move, so the first tween is still running when the second one replaces
  // it.
  step(0.06);
  engine::Tween* first = hover.get();
  UtilsView::tween_to_scale(*view, hover, {1.0f, 1.0f}, true);
  EXPECT_NE(hover.get(), first);
  step(0.12);
  step(0.01);
  EXPECT_NEAR(view->get_scale().x, 1.0f, 1e-4);
  EXPECT_NEAR(view->get_rotation(), 0.0f, 1e-4);
}

TEST_F(UtilsViewTest, AViewOffTheScreenTakesItsHoverScaleAtOnce) {
  // This control is never added to the tree, so no tween could advance it; scale and rotation are
  // set at once and the reference stays empty.
  engine::Control loose;
  loose.set_rotation(0.3f);
  engine::ObjectRef<engine::Tween> hover;
  UtilsView::tween_to_scale(loose, hover, {1.3f, 1.3f}, true, true);
  EXPECT_EQ(loose.get_scale(), engine::Vec2(1.3f, 1.3f));
  EXPECT_EQ(loose.get_rotation(), 0.0f);
  EXPECT_FALSE(hover);
}

TEST_F(UtilsViewTest, InnerViewPositionsAddTheContainersCorner) {
  engine::Control* container = control_add();
  container->set_position({100, 50});
  engine::Control* inner = control_add();
  inner->set_position({10, 20});
  inner->set_size({40, 60});
  // The result is the inner view's centre shifted by the container's corner: 100 + 10 + 40 / 2 =
  // 130 and 50 + 20 + 60 / 2 = 100.
  EXPECT_EQ(UtilsView::get_subviewport_control_screen_pos(*inner, *container),
            engine::Vec2(130, 100));
}

}  // namespace
