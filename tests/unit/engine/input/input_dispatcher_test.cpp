/*
 * Sends events through an InputDispatcher into a real scene tree and compares a journal of who
 * heard what, in order. Probes are controls that record gui_input, and listeners are nodes that
 * record unhandled_input and, on request, input. A key passes through the listeners' input first,
 * then the focused control and its parents, then the listeners' unhandled_input, until someone
 * takes it. A pointer event starts from the control under it instead of the focused one.
 */
#include "engine/input/input_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// Who heard what, in order: "name:kind@x,y" for pointer events, "name:kind" otherwise.
using Journal = std::vector<std::string>;

std::string describe(const std::string& name, const InputEvent& event) {
  std::string kind = event.is<MouseButtonEvent>()   ? "button"
                     : event.is<MouseMotionEvent>() ? "motion"
                     : event.is<KeyEvent>()         ? "key"
                     : event.is<ActionEvent>()      ? "action"
                                                    : "other";
  std::string out = name + ":" + kind;
  // Coordinates are cut to whole numbers, so the tests place controls and presses on whole ones.
  // The position is in the space of whoever hears the event, which lets the journal prove the
  // conversion too.
  if (auto p = event.position()) {
    out +=
        "@" + std::to_string(static_cast<int>(p->x)) + "," + std::to_string(static_cast<int>(p->y));
  }
  return out;
}

class Probe : public Control {
 public:
  // The default filter is STOP, so a probe keeps pointer events from its parent and the listeners
  // unless a test asks otherwise.
  Probe(std::string name, Journal& journal, Rect2 rect, MouseFilter filter = MouseFilter::STOP)
      : Control(std::move(name)), journal_(journal) {
    set_position(rect.position);
    set_size(rect.size);
    set_mouse_filter(filter);
  }
  void gui_input(const InputEvent& event) override {
    journal_.push_back(describe(get_name(), event));
    if (accepts) accept_event();
    // This comes last because the handler may remove the probe itself from the tree, and nothing
    // here may touch a member after that.
    if (on_input) on_input();
  }
  bool accepts = false;
  std::function<void()> on_input;

 private:
  Journal& journal_;
};

class Listener : public Node, public InputListener {
 public:
  Listener(std::string name, Journal& journal) : Node(std::move(name)), journal_(journal) {}
  void input(const InputEvent& event) override {
    // The early round is recorded only on request, so that listeners in the other tests add one
    // entry for an event and not two.
    if (hears_first) journal_.push_back("first " + describe(get_name(), event));
    if (takes_first) event.set_handled();
  }
  void unhandled_input(const InputEvent& event) override {
    journal_.push_back(describe(get_name(), event));
    // The entry is written before the event is taken, so a listener that ends the delivery still
    // shows up in the journal.
    if (takes) event.set_handled();
  }
  bool hears_first = false;
  bool takes_first = false;
  bool takes = false;

 private:
  Journal& journal_;
};

InputEvent press(float x, float y, bool pressed = true, int button = MOUSE_BUTTON_LEFT) {
  return MouseButtonEvent{button, pressed, false, false, {x, y}};
}
InputEvent motion(float x, float y) {
  return MouseMotionEvent{{x, y}, {0, 0}, 0, false};
}
InputEvent key(Keycode code, bool pressed = true) {
  return KeyEvent{code, pressed, false, 0};
}

class InputDispatcherTest : public ::testing::Test {
 protected:
  InputDispatcherTest() {
    // The tree owns the viewport, and viewport_ is just a way to reach it.
    viewport_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    viewport_->set_size({1920, 1080});
    dispatcher_ = std::make_unique<InputDispatcher>(input_, *viewport_);
  }

  template <class T, class... Args>
  T* add(Node* parent, Args&&... args) {
    // Ownership passes to the parent, and the plain pointer that comes back is valid only as long
    // as the node stays in the tree.
    return parent->add_child(std::make_unique<T>(std::forward<Args>(args)...));
  }
  Probe* probe(Node* parent, const char* name, Rect2 rect, MouseFilter f = MouseFilter::STOP) {
    return add<Probe>(parent, name, journal_, rect, f);
  }

  // Members are destroyed in reverse order, so the dispatcher goes before the input and the tree
  // it was built from. Keep it declared after both.
  SceneTree tree_;
  Viewport* viewport_ = nullptr;
  Input input_;
  std::unique_ptr<InputDispatcher> dispatcher_;
  Journal journal_;
};

TEST_F(InputDispatcherTest, PointerGoesToTheTopmostControlInItsOwnCoordinates) {
  auto* back = probe(viewport_, "back", {0, 0, 400, 400});
  auto* front = probe(viewport_, "front", {100, 100, 100, 100});
  auto* ghost = probe(viewport_, "ghost", {0, 0, 400, 400}, MouseFilter::IGNORE);
  auto* hidden = probe(viewport_, "hidden", {0, 0, 400, 400});
  hidden->hide();
  (void)back, (void)front, (void)ghost;

  // The ghost and the hidden control were added later and cover this point, yet neither gets the
  // press: one ignores the mouse and the other is not shown. The front control starts at 100,100,
  // so 150,120 reaches it as 50,20.
  dispatcher_->deliver(press(150, 120));
  dispatcher_->deliver(press(150, 120, false));
  dispatcher_->deliver(press(20, 30));
  EXPECT_EQ(journal_, (Journal{"front:button@50,20", "front:button@50,20", "back:button@20,30"}));
}

TEST_F(InputDispatcherTest, PassLetsTheParentSeeItStopTakesItIgnoreIsSteppedOver) {
  auto* outer = probe(viewport_, "outer", {0, 0, 500, 500}, MouseFilter::PASS);
  auto* middle = probe(outer, "middle", {10, 10, 300, 300}, MouseFilter::IGNORE);
  auto* inner = probe(middle, "inner", {10, 10, 100, 100}, MouseFilter::PASS);
  auto* floor = add<Listener>(tree_.get_root(), "floor", journal_);
  (void)inner, (void)floor;

  // The inner control starts at 10 + 10 = 20 on both axes, so 30,30 becomes 10,10 there. The
  // middle one is stepped over but its offset still counts. With PASS all the way up, the listener
  // hears the press as well, in viewport coordinates.
  dispatcher_->deliver(press(30, 30));
  EXPECT_EQ(journal_, (Journal{"inner:button@10,10", "outer:button@30,30", "floor:button@30,30"}));

  journal_.clear();
  // With STOP the outer control still hears the event itself, but the listener behind it no longer
  // does.
  outer->set_mouse_filter(MouseFilter::STOP);
  dispatcher_->deliver(press(30, 30, false));
  EXPECT_EQ(journal_, (Journal{"inner:button@10,10", "outer:button@30,30"}));

  journal_.clear();
  // Accepting ends the delivery at once, whatever the filter of the control says.
  inner->accepts = true;
  dispatcher_->deliver(press(30, 30));
  EXPECT_EQ(journal_, (Journal{"inner:button@10,10"}));
}

TEST_F(InputDispatcherTest, TheControlThatGotThePressGetsTheMotionAndTheRelease) {
  auto* button = probe(viewport_, "button", {0, 0, 100, 100});
  probe(viewport_, "other", {200, 0, 100, 100});
  dispatcher_->deliver(press(50, 50));
  // The pointer is over the other control by now, but the first one holds it until the release and
  // sees 250,50, far outside its own width of 100. The next press is free again and goes by
  // position, reaching the other control as 50,50.
  dispatcher_->deliver(motion(250, 50));
  dispatcher_->deliver(press(250, 50, false));
  dispatcher_->deliver(press(250, 50));
  EXPECT_EQ(journal_, (Journal{"button:button@50,50", "button:motion@250,50",
                               "button:button@250,50", "other:button@50,50"}));
  (void)button;
}

TEST_F(InputDispatcherTest, HoverEntersAndExits) {
  auto* a = probe(viewport_, "a", {0, 0, 100, 100});
  auto* b = probe(viewport_, "b", {200, 0, 100, 100});
  Journal hover;
  a->mouse_entered.connect([&] { hover.push_back("a in"); });
  a->mouse_exited.connect([&] { hover.push_back("a out"); });
  b->mouse_entered.connect([&] { hover.push_back("b in"); });
  dispatcher_->deliver(motion(10, 10));
  // Moving within the same control must not signal a second entry.
  dispatcher_->deliver(motion(20, 10));
  dispatcher_->deliver(motion(210, 10));
  // The pointer leaves b for empty space. No entry is expected for that, because nothing is
  // connected to its mouse_exited, so get_hovered shows it instead.
  dispatcher_->deliver(motion(500, 500));
  EXPECT_EQ(hover, (Journal{"a in", "a out", "b in"}));
  EXPECT_EQ(dispatcher_->get_hovered(), nullptr);
}

TEST_F(InputDispatcherTest, KeysGoToTheFocusOwnerThenUpThenToListeners) {
  auto* panel = probe(viewport_, "panel", {0, 0, 500, 500});
  auto* field = probe(panel, "field", {0, 0, 100, 100});
  auto* menu = add<Listener>(tree_.get_root(), "menu", journal_);
  auto* popup = add<Listener>(menu, "popup", journal_);
  field->set_focus_mode(FocusMode::ALL);

  dispatcher_->deliver(key(KEY_ESCAPE));  // nothing focused: listeners, the last child first
  // The popup is a child of the menu and hears the key before its parent does.
  EXPECT_EQ(journal_, (Journal{"popup:key", "menu:key"}));

  journal_.clear();
  field->grab_focus();
  popup->takes = true;
  // STOP holds back pointer events only: the key climbs from the field to the panel and on to the
  // listeners. The popup takes it there, so the menu hears nothing.
  dispatcher_->deliver(key(KEY_R));
  EXPECT_EQ(journal_, (Journal{"field:key", "panel:key", "popup:key"}));

  journal_.clear();
  // A control that accepts a key keeps it from the listeners' unhandled_input.
  panel->accepts = true;
  dispatcher_->deliver(key(KEY_R));
  EXPECT_EQ(journal_, (Journal{"field:key", "panel:key"}));

  journal_.clear();
  menu->hears_first = true;
  // The early round runs before the focused control, so an event taken there reaches no control
  // and no unhandled_input.
  menu->takes_first = true;
  dispatcher_->deliver(key(KEY_R));
  EXPECT_EQ(journal_, (Journal{"first menu:key"}));
}

TEST_F(InputDispatcherTest, PausedNodesHearNothingAndAlwaysOnesDo) {
  auto* game = probe(viewport_, "game", {0, 0, 100, 100});
  auto* pause_menu = probe(viewport_, "pause_menu", {200, 0, 100, 100});
  auto* escape = add<Listener>(tree_.get_root(), "escape", journal_);
  // The pause mode has to be set on both nodes that should stay awake. The game control and the
  // board are left as they were and fall silent.
  pause_menu->set_pause_mode(PauseMode::ALWAYS);
  escape->set_pause_mode(PauseMode::ALWAYS);
  auto* board = add<Listener>(tree_.get_root(), "board", journal_);
  tree_.set_paused(true);
  dispatcher_->deliver(press(50, 50));  // the paused game's control still covers what is below
  dispatcher_->deliver(press(50, 50, false));
  dispatcher_->deliver(press(250, 50));
  dispatcher_->deliver(key(KEY_ESCAPE));
  // The escape listener is awake but misses the presses, since the controls under them stop them.
  // No control has focus, so the key goes straight to it.
  EXPECT_EQ(journal_, (Journal{"pause_menu:button@50,50", "escape:key"}));
  (void)game, (void)board;
}

TEST_F(InputDispatcherTest, APressGivesFocusAndDirectionsMoveIt) {
  // A 2 x 2 grid of buttons and one far off to the lower right.
  Probe* grid[4];
  // The column is k % 2 and the row is k / 2, each 200 apart: button 3 lies at 200,200 and button
  // 1 at 200,0.
  for (int k = 0; k < 4; ++k) {
    grid[k] = probe(viewport_, ("b" + std::to_string(k)).c_str(),
                    {static_cast<float>(k % 2) * 200, static_cast<float>(k / 2) * 200, 100, 100});
    grid[k]->set_focus_mode(FocusMode::ALL);
  }
  auto* far = probe(viewport_, "far", {1000, 150, 100, 100});
  far->set_focus_mode(FocusMode::ALL);
  auto* label = probe(viewport_, "label", {0, 600, 100, 100});  // takes no focus

  dispatcher_->deliver(press(250, 50));
  EXPECT_TRUE(grid[1]->has_focus());
  dispatcher_->deliver(press(50, 650));
  EXPECT_TRUE(grid[1]->has_focus());  // a press on a control without focus keeps it

  struct Step {
    InputEvent event;
    Control* focus;
  };
  // Each step starts from the focus the one before it left, so the order matters. Keys, an action
  // event and a gamepad button all move it alike. From the far control, centred at height 200,
  // button 3 is 50 away in height and button 1 is 150, so going left lands on button 3.
  const Step steps[] = {
      {key(KEY_DOWN), grid[3]},
      {key(KEY_LEFT), grid[2]},
      {key(KEY_LEFT), grid[2]},  // nothing that way: it stays
      {InputEvent(ActionEvent{"ui_up", true}), grid[0]},
      {key(KEY_RIGHT), grid[1]},  // straight ahead beats the far one lower down
      {key(KEY_RIGHT), far},
      {InputEvent(GamepadButtonEvent{0, GAMEPAD_DPAD_LEFT, true}), grid[3]},  // the nearer row
  };
  for (const Step& step : steps) {
    dispatcher_->deliver(step.event);
    EXPECT_TRUE(step.focus->has_focus()) << step.focus->get_name();
  }
  (void)label;
}

TEST_F(InputDispatcherTest, ABlockedRegionTakesNoFocusUntilItIsOpenedAgain) {
  // Three buttons in a row; the right two lie in a region that can be switched off.
  auto* left = probe(viewport_, "left", {0, 0, 100, 100});
  // Children are placed relative to the region, so the middle button starts at 200 and the right
  // one at 500 in the viewport.
  auto* region = probe(viewport_, "region", {200, 0, 500, 100}, MouseFilter::PASS);
  auto* middle = probe(region, "middle", {0, 0, 100, 100});
  auto* right = probe(region, "right", {300, 0, 100, 100});
  for (Control* button :
       {static_cast<Control*>(left), static_cast<Control*>(middle), static_cast<Control*>(right)})
    button->set_focus_mode(FocusMode::ALL);

  middle->grab_focus();
  region->set_focus_blocked(true);
  EXPECT_EQ(viewport_->get_focus_owner(), nullptr) << "the focus inside is let go";
  EXPECT_EQ(middle->get_focus_mode(), FocusMode::ALL) << "its own mode stays";
  middle->grab_focus();
  // This point lies on the middle button, which would take the focus if its region were open.
  dispatcher_->deliver(press(250, 50));
  EXPECT_EQ(viewport_->get_focus_owner(), nullptr) << "neither a grab nor a press gives it";
  left->grab_focus();
  dispatcher_->deliver(key(KEY_RIGHT));
  EXPECT_TRUE(left->has_focus()) << "directions step over the region";

  region->set_focus_blocked(false);
  // The middle button can be reached again without its focus mode being set anew.
  dispatcher_->deliver(key(KEY_RIGHT));
  EXPECT_TRUE(middle->has_focus());
  right->set_focus_blocked(true);  // a blocked control is a region of its own
  dispatcher_->deliver(key(KEY_RIGHT));
  EXPECT_TRUE(middle->has_focus());
}

TEST_F(InputDispatcherTest, HandlersMayFreeWhatTheyAreDeliveredTo) {
  auto* outer = probe(viewport_, "outer", {0, 0, 500, 500}, MouseFilter::PASS);
  auto* inner = probe(outer, "inner", {0, 0, 100, 100}, MouseFilter::PASS);
  // This removes the outer control, and the inner one with it, while the inner one is still
  // handling the press. The outer one has PASS above it and would be next to hear the event, so
  // the dispatcher must notice that it has gone.
  inner->on_input = [&] { viewport_->remove_child(outer); };
  dispatcher_->deliver(press(10, 10));
  EXPECT_EQ(journal_, (Journal{"inner:button@10,10"}));
}

TEST_F(InputDispatcherTest, QueuedEventsArriveInOrder) {
  auto* listener = add<Listener>(tree_.get_root(), "l", journal_);
  input_.parse_input_event(ActionEvent{"ui_right", true});
  input_.parse_input_event(key(KEY_F7));
  // Events made by code only wait in the input's queue until this call, which delivers them and
  // also brings the pressed state up to date.
  dispatcher_->deliver_queued();
  EXPECT_EQ(journal_, (Journal{"l:action", "l:key"}));
  EXPECT_TRUE(input_.is_action_pressed("ui_right"));
  (void)listener;
}

}  // namespace
}  // namespace engine
