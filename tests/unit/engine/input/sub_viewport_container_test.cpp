// The picture of a nested canvas: the pointer goes through it to the controls inside, mapped
// by the picture's place and warp, with hover, capture, the pointer area, the input filter and
// the focus owner inside; and points inside map back out to the screen.
#include "engine/canvas/sub_viewport_container.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Logs "name:kind@x,y" for pointer events and "name:key" for keys, and its hover changes.
class Probe : public Control {
 public:
  // Position and size are relative to the parent, so the same rect lands elsewhere on the screen
  // depending on who holds the probe. The journal is shared by reference, which puts the entries
  // of different probes in one order of arrival.
  Probe(std::string name, Journal& journal, Rect2 rect, MouseFilter filter = MouseFilter::STOP)
      : Control(std::move(name)), journal_(journal) {
    set_position(rect.position);
    set_size(rect.size);
    set_mouse_filter(filter);
    mouse_entered.connect(this, [this] { journal_.push_back(get_name() + ":enter"); });
    mouse_exited.connect(this, [this] { journal_.push_back(get_name() + ":exit"); });
  }
  // The entry is written before the event is accepted, so the journal shows deliveries whatever
  // accepts says. A key event has no position and stays a bare "view:key". Positions are rounded
  // to the nearest whole number, so a small float error from the mapping, such as 3.9998 for 4,
  // does not change the text.
  void gui_input(const InputEvent& event) override {
    std::string entry = get_name() + (event.is<KeyEvent>()           ? ":key"
                                      : event.is<MouseButtonEvent>() ? ":button"
                                                                     : ":motion");
    if (auto p = event.position())
      entry += "@" + std::to_string(static_cast<int>(std::lround(p->x))) + "," +
               std::to_string(static_cast<int>(std::lround(p->y)));
    journal_.push_back(entry);
    if (accepts) accept_event();
  }
  bool accepts = true;

 private:
  Journal& journal_;
};

InputEvent press(float x, float y, bool pressed = true) {
  return MouseButtonEvent{MOUSE_BUTTON_LEFT, pressed, false, false, {x, y}};
}
InputEvent motion(float x, float y) {
  return MouseMotionEvent{{x, y}, {0, 0}, 0, false};
}

class SubViewportContainerTest : public ::testing::Test {
 protected:
  // Adding the picture after the backdrop puts it on top, and the layout pass runs once the
  // picture has its size. On the screen the area then covers 250,120 to 550,280 and the view
  // 260,130 to 300,170; the positions pressed in the tests follow from these.
  SubViewportContainerTest() {
    screen_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    screen_->set_size({1920, 1080});
    dispatcher_ = std::make_unique<InputDispatcher>(input_, *screen_);
    back_ = screen_->add_child(
        std::make_unique<Probe>("back", journal_, Rect2(0, 0, 1920, 1080), MouseFilter::STOP));
    picture_ = screen_->add_child(std::make_unique<SubViewportContainer>("picture"));
    picture_->set_position({200, 100});
    picture_->set_size({400, 200});
    screen_->layout();
    area_ = inner(nullptr, "area", {50, 20, 300, 160}, MouseFilter::PASS);
    view_ = inner(area_, "view", {10, 10, 40, 40});
  }
  // A null parent puts the probe at the top level of the nested canvas, otherwise the rect counts
  // from the parent's corner. The cast gives both arms of the conditional the common type Node*.
  Probe* inner(Control* parent, const char* name, Rect2 rect,
               MouseFilter filter = MouseFilter::STOP) {
    Node* holder = parent ? static_cast<Node*>(parent) : &picture_->sub_viewport();
    return holder->add_child(std::make_unique<Probe>(name, journal_, rect, filter));
  }
  // The material takes the picture's present size, 400 by 200 with its centre at 200,100, so call
  // this after sizing the picture. A later resize would leave the old rect in the parameters.
  void tilt(Vec2 degrees) {
    auto material = std::make_shared<Material>(Material::Effect::TILT);
    material->set_parameter("tilt", degrees);
    material->set_parameter("rect_size", picture_->get_size());
    material->set_parameter("rect_center", picture_->get_size() * 0.5f);
    picture_->set_material(material);
  }

  SceneTree tree_;
  Input input_;
  Viewport* screen_ = nullptr;
  // Built on input_ and the screen inside tree_, and declared after both so that it is destroyed
  // before them.
  std::unique_ptr<InputDispatcher> dispatcher_;
  Journal journal_;
  Probe* back_ = nullptr;
  // The tree owns the nodes; these pointers only observe them.
  SubViewportContainer* picture_ = nullptr;
  Probe* area_ = nullptr;
  Probe* view_ = nullptr;
};

TEST_F(SubViewportContainerTest, ThePointerReachesTheControlsInsideInTheirOwnCoordinates) {
  EXPECT_EQ(picture_->sub_viewport().get_size(), Vec2(400, 200));
  struct Case {
    Vec2 screen;
    const char* heard;
  };
  // Each step inwards subtracts a corner: 275,140 less 200,100 is 75,40 in the picture, less 50,20
  // is 25,20 in the area, less 10,10 is 15,10 in the view. The second point gives 150,130 in the
  // area, well past the 40 by 40 view.
  const Case cases[] = {
      {{275, 140}, "view:button@15,10"},  // the picture's 200,100 plus the area's and view's
      {{400, 250}, "area:button@150,130"},
      {{210, 110}, "back:button@210,110"},  // in the picture but outside its pointer area
      {{100, 50}, "back:button@100,50"},
  };
  picture_->set_pointer_area(area_);
  area_->accepts = true;
  for (const Case& c : cases) {
    journal_.clear();
    dispatcher_->deliver(press(c.screen.x, c.screen.y));
    dispatcher_->deliver(press(c.screen.x, c.screen.y, false));
    ASSERT_FALSE(journal_.empty()) << c.heard;
    EXPECT_EQ(journal_.front(), c.heard);
    EXPECT_EQ(journal_.size(), 2u) << c.heard;  // press and release, both to the same one
  }
  // Without an area the whole picture takes the pointer, even where nothing inside is.
  picture_->set_pointer_area(nullptr);
  journal_.clear();
  dispatcher_->deliver(press(210, 110));
  dispatcher_->deliver(press(210, 110, false));
  // The point is 10,10 in the picture, where no probe lies. The empty journal shows that the
  // picture keeps the press from the backdrop as well.
  EXPECT_EQ(journal_, Journal{});
  dispatcher_->deliver(press(255, 125));
  EXPECT_EQ(journal_, (Journal{"area:button@5,5"}));
}

// One control is hovered at a time: the old one hears its exit before the new one hears its enter,
// and the motion itself comes last. The area contains the view, yet it is entered only once the
// pointer has left the view.
TEST_F(SubViewportContainerTest, HoverEntersAndLeavesTheControlsInside) {
  dispatcher_->deliver(motion(275, 140));
  dispatcher_->deliver(motion(400, 250));
  EXPECT_EQ(picture_->get_hovered(), area_);
  dispatcher_->deliver(motion(100, 50));  // off the picture: what was hovered inside is left
  EXPECT_EQ(journal_,
            (Journal{"view:enter", "view:motion@15,10", "view:exit", "area:enter",
                     "area:motion@150,130", "area:exit", "back:enter", "back:motion@100,50"}));
  EXPECT_EQ(picture_->get_hovered(), nullptr);
}

// The press captures the pointer for the view, and positions still count from its corner at
// 260,130, so 900,900 becomes 640,770, far outside its size. The release ends the capture, which
// is why the next press at the same point reaches the backdrop.
TEST_F(SubViewportContainerTest, APressedControlInsideGetsTheReleaseWhereverItIs) {
  dispatcher_->deliver(press(275, 140));
  dispatcher_->deliver(motion(900, 900));
  dispatcher_->deliver(press(900, 900, false));
  EXPECT_EQ(journal_, (Journal{"view:button@15,10", "view:motion@640,770", "view:button@640,770"}));
  journal_.clear();
  dispatcher_->deliver(press(900, 900));
  EXPECT_EQ(journal_, (Journal{"back:button@900,900"}));
}

TEST_F(SubViewportContainerTest, TheFilterKeepsEventsOutAndKeysGoToTheFocusOwnerInside) {
  view_->set_focus_mode(FocusMode::CLICK);
  dispatcher_->deliver(press(275, 140));
  dispatcher_->deliver(press(275, 140, false));
  EXPECT_TRUE(view_->has_focus());
  // Focus is kept per canvas: the view owns it inside the picture while the screen has no owner.
  // The key below still has to find its way in through the picture.
  EXPECT_EQ(screen_->get_focus_owner(), nullptr);
  journal_.clear();
  dispatcher_->deliver(KeyEvent{KEY_SPACE, true, false, 0});
  EXPECT_EQ(journal_, Journal{"view:key"});

  // Returning true lets an event in. For anything but a key the pointer is null, so the expression
  // is true and pointer events pass; only the space key is kept out.
  picture_->input_filter = [](const InputEvent& event) {
    const auto* key = event.get_if<KeyEvent>();
    return !(key && key->keycode == KEY_SPACE);
  };
  journal_.clear();
  dispatcher_->deliver(KeyEvent{KEY_SPACE, true, false, 0});
  dispatcher_->deliver(KeyEvent{KEY_R, true, false, 0});
  EXPECT_EQ(journal_, Journal{"view:key"});  // only the R
}

TEST_F(SubViewportContainerTest, UnderATiltThePointerIsMappedThroughTheWarp) {
  tilt({15, 8});
  // Round trips land within the tolerance, anywhere on the picture.
  for (const Vec2 point : {Vec2(0, 0), Vec2(400, 200), Vec2(123, 45), Vec2(390, 10)}) {
    const Vec2 back = picture_->from_sub_canvas(picture_->to_sub_canvas(point));
    EXPECT_NEAR(back.x, point.x, 0.02f);
    EXPECT_NEAR(back.y, point.y, 0.02f);
  }
  // Compared exactly, since going outwards is the warp itself applied to the picture's own rect.
  // Going inwards is its inverse, which the round trips above check with a tolerance.
  EXPECT_EQ(picture_->from_sub_canvas({390, 10}),
            tilt_point(*picture_->get_material(), Rect2(0, 0, 400, 200), {390, 10}));
  // A small control at the far edge: where it shows on screen, it is hit; where it would be
  // without the warp, it is not.
  auto* edge = inner(nullptr, "edge", {384, 6, 8, 8});
  const Vec2 centre(388, 10);
  const Vec2 shown = picture_->get_global_transform().xform(picture_->from_sub_canvas(centre));
  // The probe is 8 by 8, so its corners lie less than 6 from its centre. A shift of over 8 keeps
  // the two presses below apart; with a weaker tilt the second could still hit the probe and the
  // test would prove nothing.
  ASSERT_GT((shown - (centre + Vec2(200, 100))).length(), 8.0f);  // the warp moves it that far
  journal_.clear();
  dispatcher_->deliver(press(shown.x, shown.y));
  EXPECT_EQ(journal_, Journal{"edge:button@4,4"});
  // Without this release the probe would keep the capture and hear the next press too, wherever it
  // landed.
  dispatcher_->deliver(press(shown.x, shown.y, false));
  journal_.clear();
  dispatcher_->deliver(press(centre.x + 200, centre.y + 100));
  EXPECT_EQ(journal_, Journal{});  // the warp put nothing there
  (void)edge;
}

// One picture sits inside another, and only the outer one is tilted. The expected point is worked
// out step by step, then compared with the single call that walks all the way out.
TEST_F(SubViewportContainerTest, PointsInsideMapOutToTheScreenThroughEveryPicture) {
  tilt({6, -4});
  auto* deeper = picture_->sub_viewport().add_child(std::make_unique<SubViewportContainer>("deep"));
  deeper->set_position({100, 50});
  deeper->set_size({100, 50});
  picture_->sub_viewport().layout();
  auto* leaf = deeper->sub_viewport().add_child(std::make_unique<Control>("leaf"));
  // The answer is the picture whose canvas holds the control. For a picture that means the one
  // around it, not itself, and for a control directly on the screen it is null.
  EXPECT_EQ(SubViewportContainer::showing(*leaf), deeper);
  EXPECT_EQ(SubViewportContainer::showing(*deeper), picture_);
  EXPECT_EQ(SubViewportContainer::showing(*back_), nullptr);

  const Vec2 in_deep(10, 20);
  // The inner picture has no warp, so 10,20 moves by its corner at 100,50 to 110,70 in the outer
  // picture's canvas. The next step applies the tilt and then the outer corner at 200,100.
  const Vec2 in_picture = deeper->get_global_transform().xform(deeper->from_sub_canvas(in_deep));
  const Vec2 on_screen =
      picture_->get_global_transform().xform(picture_->from_sub_canvas(in_picture));
  const Vec2 out = SubViewportContainer::point_out(*leaf, in_deep);
  EXPECT_NEAR(out.x, on_screen.x, 1e-3f);
  EXPECT_NEAR(out.y, on_screen.y, 1e-3f);
  // Given a canvas to stop at, the walk ends in that canvas's coordinates, before the outer tilt
  // is applied.
  EXPECT_EQ(SubViewportContainer::point_out(*leaf, in_deep, &picture_->sub_viewport()), in_picture);
  // A control that no picture shows has nothing to walk through, so its point comes back
  // unchanged.
  EXPECT_EQ(SubViewportContainer::point_out(*back_, in_deep), in_deep);
}

}  // namespace
}  // namespace engine
