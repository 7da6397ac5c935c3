// A hoverable stand-in view with its Tooltips helper on a headless stage: the delay, the
// stack's boxes and place on the tooltip layer, its fades, and a view that leaves the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/node_2d.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/rich_text_label.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "support/app_fixture.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltip_box.h"
#include "views/tooltips/tooltip_group.h"
#include "views/tooltips/tooltips.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

// Switches a Tooltips helper on and off through `enabled`, steps frames, and reads the stacks that
// appear on a TooltipsLayer. A frame of 0.1 s makes the timing countable: three frames of delay,
// one that places the stack, two more to finish the fade. The view passes its frames on to the
// helper, which builds into the layer it was given. A stack outlives the hover while it fades out,
// so tests that look at it after that hold it by an object reference.
constexpr double kFrame = 0.1;

// A view 200 wide with its right marker on its right edge and its left marker on its left
// edge, both at its top; it steps its helper every frame, as the card and hat views will.
class StandInView : public engine::Control {
 public:
  explicit StandInView(TooltipsServices services) : Control("StandInView") {
    set_size({200.0f, 300.0f});
    auto* right = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerRight"));
    right->set_position({200.0f, 0.0f});
    auto* left = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerLeft"));
    tooltips = std::make_unique<Tooltips>(*this, services);
    // Both markers are children of the view and move with it: with the view at x 400 they stand at
    // x 600 and x 400. The stack goes to the side with more room.
    tooltips->marker = right;
    tooltips->marker_alt = left;
    tooltips->data = {{{"title", "Apple"}, {"body", "A plain fruit."}}};
  }
  void process(double delta) override { tooltips->process(delta); }

  std::unique_ptr<Tooltips> tooltips;
};

class TooltipsLayerTest : public AppTest {
 protected:
  TooltipsLayerTest() {
    // Made before the view, whose services need its address, and added after it. Moving the
    // unique_ptr hands over ownership and leaves the object where it is, so the address stays
    // good.
    auto layer = std::make_unique<TooltipsLayer>(stage_.text_services());
    view_ = stage_.viewport().add_child(std::make_unique<StandInView>(
        TooltipsServices{.layer = layer.get(), .run = &app_.context().player_run()}));
    view_->set_position({400.0f, 200.0f});
    layer_ = stage_.viewport().add_child(std::move(layer));
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_.context().scene_tree().step(kFrame);
  }
  Tooltips& tooltips() { return *view_->tooltips; }
  // The stacks on the layer, the hidden template aside.
  std::vector<TooltipGroup*> stacks() const {
    std::vector<TooltipGroup*> found;
    for (int i = 0; i < layer_->get_child_count(); ++i) {
      auto* stack = dynamic_cast<TooltipGroup*>(layer_->get_child(i));
      // Children of another type cast to null and are passed over.
      if (stack && stack != &layer_->group_template()) found.push_back(stack);
    }
    return found;
  }
  // A child of another type would stay in the list as null, so the size counts all children of the
  // stack.
  static std::vector<TooltipBox*> boxes_of(const TooltipGroup& stack) {
    std::vector<TooltipBox*> boxes;
    for (int i = 0; i < stack.get_child_count(); ++i)
      boxes.push_back(dynamic_cast<TooltipBox*>(stack.get_child(i)));
    return boxes;
  }
  // Hovers until the stack is faded in and at rest.
  TooltipGroup* hover_until_shown() {
    tooltips().enabled = true;
    step(3 + 1 + 2);  // the delay, the frame that places it, the fade
    // Only records a failure and lets the function go on, so the returned pointer may be null and
    // callers assert it before use. The count of one also means an earlier stack must have faded
    // away before this is called.
    EXPECT_EQ(stacks().size(), 1u);
    return tooltips().container();
  }

  Stage stage_{app_.context().scene_tree(), StageOptions{.assets_dir = assets_folder()}};
  StandInView* view_ = nullptr;
  TooltipsLayer* layer_ = nullptr;
};

TEST_F(TooltipsLayerTest, AShortHoverShowsNothingAndEveryHoverWaitsTheWholeDelay) {
  tooltips().enabled = true;
  // Two frames are 0.2 s, short of the 0.3 s delay.
  step(2);
  EXPECT_FALSE(tooltips().showing);
  EXPECT_TRUE(stacks().empty());
  tooltips().enabled = false;
  step();
  EXPECT_EQ(tooltips().timer, 0.0);

  tooltips().enabled = true;
  // Had the first 0.2 s been kept, this would reach 0.4 s and a stack would be up.
  step(2);
  EXPECT_TRUE(stacks().empty()) << "the earlier hover's time was carried over";
  step();  // 0.3 s of this hover: built, not yet placed
  ASSERT_TRUE(tooltips().showing);
  ASSERT_EQ(stacks().size(), 1u);
  // The stack spends this frame transparent and without a tween, so it is not seen before it has
  // its place. The next frame brings the countdown to 0 and starts the fade.
  EXPECT_EQ(tooltips().frame_countdown(), 1);
  EXPECT_EQ(tooltips().container()->get_modulate().a, 0.0f);
  EXPECT_EQ(tooltips().tween(), nullptr);
  step();
  EXPECT_EQ(tooltips().frame_countdown(), 0);
  EXPECT_NE(tooltips().tween(), nullptr);
}

TEST_F(TooltipsLayerTest, TheStackFadesInRisingIntoPlaceRightOfTheView) {
  tooltips().enabled = true;
  step(4);  // built, then placed and fading in
  TooltipGroup* stack = tooltips().container();
  ASSERT_NE(stack, nullptr);
  const float opacity = stack->get_modulate().a;
  EXPECT_GT(opacity, 0.0f);
  EXPECT_LT(opacity, 1.0f);
  EXPECT_GT(stack->get_position().y, 200.0f);  // still below its place
  step(2);
  EXPECT_EQ(stack->get_modulate().a, 1.0f);
  // Right marker at x 600: the room right of it (1320) beats the room left of x 400.
  EXPECT_EQ(stack->get_position(), engine::Vec2(610.0f, 200.0f));
  EXPECT_EQ(stack->get_size().x, 600.0f);
  EXPECT_GT(stack->get_size().y, 0.0f);
  EXPECT_EQ(stack->get_separation(), 10.0f);
}

TEST_F(TooltipsLayerTest, LeavingDuringTheFadeInFadesOutFromWhereItWas) {
  tooltips().enabled = true;
  step(4);
  TooltipGroup* stack = tooltips().container();
  ASSERT_NE(stack, nullptr);
  const engine::ObjectRef<TooltipGroup> fading(stack);
  // Caught partway, so that the fade out has a value other than 1 to start from. A fade restarted
  // at full opacity could come out above it a frame later.
  const float reached = stack->get_modulate().a;
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 1.0f);

  tooltips().enabled = false;
  step();
  EXPECT_FALSE(tooltips().showing);
  EXPECT_EQ(tooltips().container(), nullptr);  // let go at once
  ASSERT_TRUE(fading);
  EXPECT_LT(fading->get_modulate().a, reached);
  EXPECT_GT(fading->get_modulate().a, 0.0f);

  // A new hover may build its own stack while the old one still fades.
  tooltips().enabled = true;
  step(3);
  // The three frames are the new hover's delay and also outlast the old fade, so the one stack
  // left is the new one.
  EXPECT_FALSE(fading);
  EXPECT_EQ(stacks().size(), 1u);
}

TEST_F(TooltipsLayerTest, NewDataShowsOnlyWithTheNextHover) {
  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  ASSERT_EQ(boxes_of(*stack).size(), 1u);
  // The boxes are made when the stack is built, so this entry waits in `data`: one box for now,
  // two at the next hover.
  tooltips().data.push_back({{"body", "A second box."}});
  step(5);
  EXPECT_EQ(tooltips().container(), stack);
  EXPECT_EQ(boxes_of(*stack).size(), 1u);

  tooltips().enabled = false;
  // Lets the old stack fade away, since hover_until_shown() expects to find a single one.
  step(3);
  stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(boxes_of(*stack).size(), 2u);
}

TEST_F(TooltipsLayerTest, BoxesFollowTheirDictionaries) {
  // Three entries give two boxes, so boxes[1] belongs to the third entry and not the second.
  tooltips().data = {
      {{"title", "Hammer"}, {"types", {"t_tool"}}},
      {{"types", {"t_fruit"}}},  // nothing to show: no box
      {{"body", "Explained card."}, {"border", true}},
  };
  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  const std::vector<TooltipBox*> boxes = boxes_of(*stack);
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_NE(boxes[0], nullptr);
  ASSERT_NE(boxes[1], nullptr);

  EXPECT_EQ(boxes[0]->label().get_parsed_text(), "Hammer");
  EXPECT_TRUE(boxes[0]->style().frame_image.empty());
  ASSERT_NE(boxes[0]->type_tag(), nullptr);
  EXPECT_EQ(boxes[0]->type_tag()->get_parsed_text(), "Tool");  // the type's name
  EXPECT_FALSE(boxes[0]->type_tag()->is_autowrap());
  const engine::Control& tag = *boxes[0]->type_tag_holder();
  // The tag ends 10 short of the box's right edge, at x 590 in a box 600 wide, and starts 25 above
  // its top.
  EXPECT_EQ(tag.get_position().x + tag.get_size().x, boxes[0]->get_size().x - 10.0f);
  EXPECT_EQ(tag.get_position().y, -25.0f);

  EXPECT_EQ(boxes[1]->style().frame_image, "theme/frame_tooltip_card.png");
  EXPECT_EQ(boxes[1]->type_tag(), nullptr);
  // Each box is as tall as its text; the stack stacks them with its spacing.
  for (TooltipBox* box : boxes) {
    EXPECT_GT(box->label().get_size().y, 0.0f);
    EXPECT_GE(box->get_size().y, box->label().get_size().y);
  }
  // With a first box 80 tall the second starts at y 90, and the stack ends where the second box
  // does.
  EXPECT_EQ(boxes[1]->get_position().y, boxes[0]->get_size().y + 10.0f);
  EXPECT_EQ(stack->get_size().y, boxes[1]->get_position().y + boxes[1]->get_size().y);
}

TEST_F(TooltipsLayerTest, NearTheRightEdgeTheStackGoesLeftAndAboveTheBottomIfTall) {
  // The right marker at x 1700 leaves 220 of the 1920 wide canvas, against 1500 left of the other
  // marker, so the stack goes left and ends 10 before the view. At y 1000 only 80 remain below, so
  // its bottom is held at 1080.
  view_->set_position({1500.0f, 1000.0f});
  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  const float height = stack->get_size().y;
  ASSERT_GT(height, 80.0f) << "the test needs a stack taller than the room below y 1000";
  EXPECT_EQ(stack->get_position(), engine::Vec2(1500.0f - 600.0f - 10.0f, 1080.0f - height));
}

TEST_F(TooltipsLayerTest, AMarkerInANestedViewportIsMappedToTheScreen) {
  // The view drawn into a 1000 by 500 canvas that a picture shows at half size at (100, 50).
  auto* inner = stage_.viewport().add_child(std::make_unique<engine::Viewport>("Inner"));
  inner->set_size({1000.0f, 500.0f});
  inner->set_render_target_enabled(true);
  auto* picture = stage_.viewport().add_child(std::make_unique<engine::TextureRect>());
  picture->set_viewport_source(inner);
  picture->set_expand(true);
  picture->set_position({100.0f, 50.0f});
  picture->set_size({500.0f, 250.0f});
  // remove_child() hands the view over instead of destroying it, so `view_` stays valid through
  // the move.
  std::unique_ptr<engine::Node> moved = stage_.viewport().remove_child(view_);
  inner->add_child(std::move(moved));
  view_->set_position({400.0f, 200.0f});  // right marker at (600, 200) inside

  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  // The marker's (600, 200) is halved to (300, 100) and shifted by the picture's (100, 50). The
  // gap of 10 is added after that, at the screen's scale; scaled with the view it would be 5.
  EXPECT_EQ(stack->get_position(), engine::Vec2(100.0f + 300.0f + 10.0f, 50.0f + 100.0f));
}

TEST_F(TooltipsLayerTest, AViewLeavingTheScreenTakesItsStackWithItsFade) {
  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  const engine::ObjectRef<TooltipGroup> shown(stack);
  // Holding the result keeps the view alive, so it can still be read on the next line.
  std::unique_ptr<engine::Node> gone = stage_.viewport().remove_child(view_);
  EXPECT_FALSE(view_->tooltips->showing);
  // The view gets no more frames, so the fade has to run without it; the stack is on the layer and
  // still in the tree.
  step();
  ASSERT_TRUE(shown);
  EXPECT_LT(shown->get_modulate().a, 1.0f);
  step(2);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(stacks().empty());
}

TEST_F(TooltipsLayerTest, AViewGivenNoLayerShowsNoStackEvenWithAnotherLayerOnTheScreen) {
  auto* alone = stage_.viewport().add_child(std::make_unique<StandInView>(TooltipsServices{}));
  alone->tooltips->enabled = true;
  // Half a second, well past the delay, so the missing stack is not just a late one.
  step(5);
  EXPECT_FALSE(alone->tooltips->showing);
  EXPECT_EQ(alone->tooltips->container(), nullptr);
  EXPECT_TRUE(stacks().empty()) << "a layer it was not given took its stack";
}

TEST_F(TooltipsLayerTest, ViewsThatRunWhileThePauseHoldsTheGameStillFadeTheirStacksIn) {
  view_->set_pause_mode(engine::PauseMode::ALWAYS);  // as the pause menu's deck viewer
  app_.context().scene_tree().set_paused(true);
  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  // Shows that the fade ran too: a stack built during the pause with its tween held would still be
  // transparent.
  EXPECT_EQ(stack->get_modulate().a, 1.0f);
}

TEST_F(TooltipsLayerTest, TypeCaptionsCountTheLoadedRunsDeck) {
  auto english = std::make_shared<engine::Translation>("en");
  english->add_message("TOOLTIP_TYPE_ICONS", "All %s");
  english->add_message("TOOLTIP_TYPE_ICONS_OWNED", "All %s, %s sets");
  engine::translation_server().add_translation(english);
  tooltips().data = {{{"type_icons", {"t_fruit"}}}};

  TooltipGroup* stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  // The newline straight after the name rules out the owned form, which goes on with a comma.
  EXPECT_NE(boxes_of(*stack)[0]->label().get_parsed_text().find("All Fruit\n"), std::string::npos);

  tooltips().enabled = false;
  step(3);
  PlayerRun& run = app_.context().player_run();
  // This is the run the helper was given a pointer to when the view was made, so the next hover
  // sees it loaded without being told.
  run.game_new("orange");
  ASSERT_TRUE(run.loaded);
  int fruit = 0;
  for (const CardDataPtr& card : run.deck) {
    for (const std::string& type : card->types) fruit += type == "t_fruit";
  }
  stack = hover_until_shown();
  ASSERT_NE(stack, nullptr);
  // Whole sets only, as the division drops the rest: 7 cards at 3 per match would be 2 sets.
  const std::string sets = std::to_string(fruit / run.cards_per_match);
  EXPECT_NE(boxes_of(*stack)[0]->label().get_parsed_text().find("All Fruit, " + sets + " sets"),
            std::string::npos)
      << boxes_of(*stack)[0]->label().get_parsed_text();
}

}  // namespace
