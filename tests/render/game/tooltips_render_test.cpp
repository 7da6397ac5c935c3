// A tooltip stack of a plain box with a type tag and a card-framed box, drawn through SDL's
// software renderer, saved to build/test-output/tooltips.png and checked for its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/rich_text_label.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltip_box.h"
#include "views/tooltips/tooltip_group.h"
#include "views/tooltips/tooltips.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;

// A 200 by 300 control that owns the tooltips it triggers. As a member of the derived class,
// `tooltips` is destroyed before the base control's children, so its raw `marker` pointer never
// outlives the node it points to.
class Hovered : public engine::Control {
 public:
  explicit Hovered(TooltipsServices services) {
    set_size({200.0f, 300.0f});
    auto* right = add_child(std::make_unique<engine::Node2D>());
    right->set_position({200.0f, 0.0f});
    tooltips = std::make_unique<Tooltips>(*this, services);
    tooltips->marker = right;
  }
  // Tooltips is held by pointer and not added as a child, so the frame time reaches it through
  // this call.
  void process(double delta) override { tooltips->process(delta); }
  std::unique_ptr<Tooltips> tooltips;
};

class TooltipsRender : public AppTest {};

TEST_F(TooltipsRender, BoxesTextFrameAndTypeTagAreInThePicture) {
  // Declared before the stage, which keeps a raw pointer to it, so the window is destroyed after
  // the stage.
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Stage stage(app_.context().scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  stage.set_clear_color(kBackdrop);
  // Made first because the services below take its raw pointer; the later move into the viewport
  // hands over ownership but leaves the object at the same address.
  auto layer = std::make_unique<TooltipsLayer>(stage.text_services());
  auto* view = stage.viewport().add_child(std::make_unique<Hovered>(
      TooltipsServices{.layer = layer.get(), .run = &app_.context().player_run()}));
  view->set_position({300.0f, 200.0f});
  stage.viewport().add_child(std::move(layer));
  view->tooltips->data = {
      {{"title", "Hammer"}, {"body", "Hits things."}, {"types", {"t_tool"}}},
      {{"title", "Nail"}, {"body", "Gets hit."}, {"flavour", "Ouch."}, {"border", true}},
  };
  view->tooltips->enabled = true;
  // 40 steps of 1/60 s are about 0.67 s, enough for the stack to reach the full alpha asserted
  // below; a half-faded box would blend with the backdrop and miss the colour counts.
  for (int frame = 0; frame < 40; ++frame) app_.context().scene_tree().step(1.0 / 60);
  TooltipGroup* stack = view->tooltips->container();
  ASSERT_NE(stack, nullptr);
  ASSERT_EQ(stack->get_modulate().a, 1.0f);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/tooltips.png");
  auto* plain = dynamic_cast<TooltipBox*>(stack->get_child(0));
  auto* framed = dynamic_cast<TooltipBox*>(stack->get_child(1));
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(framed, nullptr);

  // Both boxes are cream inside, with dark text on them.
  const Color cream(1.0f, 0.98f, 0.94f);
  for (const TooltipBox* box : {plain, framed}) {
    const Rect2 rect = box->get_global_rect();
    const Rect2 text = box->label().get_global_rect();
    // An 8 pixel high strip just under the top edge, inset 30 on each side to miss the corners. At
    // least 60% must be cream: a 300 wide box gives 240 * 8 = 1920 pixels, of which more than 1152
    // must match.
    EXPECT_GT(pixels_near(picture, {rect.position + engine::Vec2(30, 6), {rect.size.x - 60, 8}},
                          cream, 0.12f),
              (rect.size.x - 60) * 8 * 0.6f);
    EXPECT_GT(pixels_near(picture, text, Color(0.23f, 0.2f, 0.33f), 0.35f), 100);
  }
  // The framed box wears the picture's darker rim on its left edge.
  const Rect2 frame = framed->get_global_rect();
  // Three columns, 20 pixels short of each end; more than two thirds must match, so a 140 high
  // frame needs over 200 of 300.
  EXPECT_GT(pixels_near(picture, {frame.position + engine::Vec2(0, 20), {3, frame.size.y - 40}},
                        Color(0.42f, 0.35f, 0.54f), 0.15f),
            (frame.size.y - 40) * 2);
  // The type tag's green letters hang over the plain box's top edge.
  const Rect2 tag = plain->type_tag_holder()->get_global_rect();
  EXPECT_LT(tag.position.y, plain->get_global_rect().position.y);
  EXPECT_GT(pixels_near(picture, tag, Color(0.63f, 0.97f, 0.41f), 0.25f), 50);
}

}  // namespace
