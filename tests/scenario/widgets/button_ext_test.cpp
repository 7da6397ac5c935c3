// The text button: hover and focus look and sound, the disabled and too-expensive looks, and the
// shortcut picture of a controller, with the input layer switched off (the game) and on.
#include "views/widgets/button_ext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/box_container.h"
#include "engine/canvas/texture_rect.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/keys.h"
#include "scenario/widgets/widgets_fixture.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::Vec2;

// Checks the text button's looks, sounds and controller picture by sending real input events and
// stepping frames. The button gathers its labels and their colours when it enters the tree;
// hovering or focus whitens the labels and enlarges the button, and leaving restores both.
// Disabling freezes or replaces that look. The first fixture runs with the input layer switched
// off, the second with it on and a controller connected, where the button also has a shortcut
// picture.
const Color kBrown(0.4f, 0.2f, 0.1f);
const Color kBlue(0.1f, 0.2f, 0.7f);
// The colour that cash_disable() gives the labels; the tests compare it exactly.
const Color kFirebrick = Color::from_rgba8(0xb2, 0x22, 0x22);

class ButtonExtTest : public WidgetsTest {
 protected:
  // A button at (x, 100), 200 by 60, with a label of its own and one inside a box.
  ButtonExt* button_add(float x) {
    auto button =
        std::make_unique<ButtonExt>(*input_ext_, app_.context().audio_server(), stage_.textures());
    button->set_position({x, 100.0f});
    button->set_size({200.0f, 60.0f});
    auto* price =
        button->add_child(std::make_unique<RichTextLabelCustomFX>(stage_.text_services(), "Price"));
    price->set_default_color(kBrown);
    // Puts the second label one level deeper, so the button has to search below its direct
    // children to find it.
    auto* box = button->add_child(std::make_unique<engine::HBoxContainer>());
    auto* word = box->add_child(std::make_unique<RichTextLabelCustomFX>(stage_.text_services()));
    word->set_default_color(kBlue);
    // Added last, because the button collects its labels on entering the tree: both must already
    // be in place with their own colours.
    return stage_.viewport().add_child(std::move(button));
  }

  // Follows the order of text_children(), so the "Price" colour comes first and the boxed label's
  // second.
  static std::vector<Color> colours(const ButtonExt& button) {
    std::vector<Color> colours;
    for (const auto* label : button.text_children()) colours.push_back(label->get_default_color());
    return colours;
  }

  static bool sounded(const engine::AudioPlayer* player) { return player->is_playing(); }

  // The input layer has to exist before button_add() takes a reference to it. Being virtual, this
  // step is replaced as a whole by the controller fixture.
  void SetUp() override {
    input_ext_add(InputExt::kDisabled);
    button_ = button_add(100.0f);
    step();
  }

  ButtonExt* button_ = nullptr;
};

TEST_F(ButtonExtTest, ItFindsItsLabelsAndSoundsWhenItEntersTheTree) {
  // An assertion that ends the test, since the next line indexes into the list.
  ASSERT_EQ(button_->text_children().size(), 2u);
  EXPECT_EQ(button_->text_children()[0]->get_name(), "Price");
  EXPECT_EQ(button_->original_colours(), (std::vector<Color>{kBrown, kBlue}));
  const struct {
    const engine::AudioPlayer* player;
    const char* stream;
    float volume_db;
  } sounds[] = {{button_->sound_hover(), "audio/ui_button_hover_2.wav", -8.0f},
                {button_->sound_click(), "audio/ui_button_click_2.wav", 0.0f}};
  for (const auto& sound : sounds) {
    ASSERT_NE(sound.player, nullptr);
    EXPECT_EQ(sound.player->get_stream(), sound.stream);
    // Having the right path is not enough; this checks that a sound was really loaded from it.
    EXPECT_TRUE(sound.player->has_stream()) << sound.stream;
    EXPECT_EQ(sound.player->get_bus(), "Sound");
    EXPECT_FLOAT_EQ(sound.player->get_volume_db(), sound.volume_db);
  }
}

TEST_F(ButtonExtTest, PointerGrowsItTicksAndWhitensTheLabelsAndLeavingUndoesIt) {
  const Vec2 position = button_->get_position();
  // The button covers x from 100 to 300 and y from 100 to 160, so this point is inside it and
  // (600, 600) is well outside.
  pointer_to(150.0f, 130.0f);
  EXPECT_TRUE(button_->hovering());
  EXPECT_TRUE(sounded(button_->sound_hover()));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{engine::WHITE, engine::WHITE}));
  // The labels change colour at once, but the growth takes several frames; after six it has ended,
  // so the scale can be compared exactly.
  step(6);
  EXPECT_EQ(button_->get_scale(), Vec2(1.1f, 1.1f));
  EXPECT_EQ(button_->get_position(), position);  // drawn larger, laid out the same

  click_at(150.0f, 130.0f);
  EXPECT_TRUE(sounded(button_->sound_click()));

  pointer_to(600.0f, 600.0f);
  EXPECT_FALSE(button_->hovering());
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kBrown, kBlue}));
  step(6);
  EXPECT_EQ(button_->get_scale(), Vec2(1.0f, 1.0f));
}

TEST_F(ButtonExtTest, KeyboardFocusGivesTheSameLookAndSoundAsThePointer) {
  // Starts at x = 400, to the right of the first button's end at 300, so the right arrow key leads
  // to it.
  ButtonExt* next = button_add(400.0f);
  step();
  button_->grab_focus();
  step(7);
  EXPECT_TRUE(button_->hovering());
  EXPECT_EQ(button_->get_scale(), Vec2(1.1f, 1.1f));

  send(engine::KeyEvent{engine::KEY_RIGHT, true});
  ASSERT_TRUE(next->has_focus());
  EXPECT_TRUE(next->hovering());
  EXPECT_TRUE(sounded(next->sound_hover()));
  EXPECT_EQ(colours(*next), (std::vector<Color>{engine::WHITE, engine::WHITE}));
  // The focus moving on must also undo the first button's look, or two buttons would appear
  // hovered together.
  EXPECT_FALSE(button_->hovering());
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kBrown, kBlue}));
  step(7);
  EXPECT_EQ(next->get_scale(), Vec2(1.1f, 1.1f));
  EXPECT_EQ(button_->get_scale(), Vec2(1.0f, 1.0f));
}

TEST_F(ButtonExtTest, TooExpensiveStaysFirebrickHoveredOrNotUntilEnabledAgain) {
  button_->cash_disable();
  EXPECT_TRUE(button_->is_disabled());
  EXPECT_TRUE(button_->too_expensive());
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kFirebrick, kFirebrick}));

  pointer_to(150.0f, 130.0f);
  step(6);
  // A disabled button ignores the pointer, so neither the growth, the white labels nor the sound
  // may come, and the red stays.
  EXPECT_FALSE(button_->hovering());
  EXPECT_FALSE(sounded(button_->sound_hover()));
  EXPECT_EQ(button_->get_scale(), Vec2(1.0f, 1.0f));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kFirebrick, kFirebrick}));
  click_at(150.0f, 130.0f);
  EXPECT_FALSE(sounded(button_->sound_click()));

  button_->set_disabled(false);
  // Enabling also clears the too-expensive state and brings the original colours back, although
  // the pointer still rests on the button.
  EXPECT_FALSE(button_->too_expensive());
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kBrown, kBlue}));
  // The pointer has to leave and come back, since the hover begins on entering and the earlier
  // entry was ignored.
  pointer_to(600.0f, 600.0f);
  pointer_to(150.0f, 130.0f);
  EXPECT_TRUE(sounded(button_->sound_hover()));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{engine::WHITE, engine::WHITE}));
}

TEST_F(ButtonExtTest, DisabledWhileHoveredItKeepsItsLookUntilEnabledAndLeftAgain) {
  pointer_to(150.0f, 130.0f);
  step(6);
  button_->set_disabled(true);
  // The leave is ignored while disabled, so the button still counts as hovered with its full 1.1
  // scale and white labels.
  pointer_to(600.0f, 600.0f);
  step(6);
  EXPECT_TRUE(button_->hovering());
  EXPECT_EQ(button_->get_scale(), Vec2(1.1f, 1.1f));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{engine::WHITE, engine::WHITE}));

  button_->set_disabled(false);
  // Enabling alone does not end the stale hover; a new entry and a leave that is now noticed bring
  // the normal look back.
  pointer_to(150.0f, 130.0f);
  pointer_to(600.0f, 600.0f);
  step(6);
  EXPECT_FALSE(button_->hovering());
  EXPECT_EQ(button_->get_scale(), Vec2(1.0f, 1.0f));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kBrown, kBlue}));
}

// Disabled, the whole button (its box, its words, its picture) is drawn dimmed; a
// fade going on meanwhile keeps its opacity. Too expensive is a look of its own: red words
// at full strength.
TEST_F(ButtonExtTest, DisabledItIsDrawnDimmedAndEnabledAsBefore) {
  // The colour a label is finally drawn with, including what it inherits from the button. The
  // label's own font colour is separate and must not change through dimming.
  const auto drawn = [this] { return button_->text_children()[0]->get_draw_modulate(); };
  // A half-faded button shows that dimming touches red, green and blue but leaves the alpha at
  // 0.5.
  opacity_set(*button_, 0.5f);
  button_->set_disabled(true);
  const Color dimmed = drawn();
  EXPECT_LT(dimmed.r, 0.8f);
  // Equal parts of red, green and blue: the dimming darkens without tinting.
  EXPECT_EQ(dimmed.g, dimmed.r);
  EXPECT_EQ(dimmed.b, dimmed.r);
  EXPECT_EQ(dimmed.a, 0.5f);
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kBrown, kBlue}));

  button_->set_disabled(false);
  EXPECT_EQ(drawn(), Color(1.0f, 1.0f, 1.0f, 0.5f));
  button_->cash_disable();
  // cash_disable() disables the button too, yet the draw colour stays at full strength; the red
  // labels carry the message alone.
  EXPECT_EQ(drawn(), Color(1.0f, 1.0f, 1.0f, 0.5f));
  EXPECT_EQ(colours(*button_), (std::vector<Color>{kFirebrick, kFirebrick}));
}

TEST_F(ButtonExtTest, SwitchedOffInputShowsNoShortcutPictureWhateverThePlayerUses) {
  controllers_.plug(0, "Xbox Wireless Controller");
  // Given on purpose, as a shortcut's picture is otherwise shown without hovering; with the layer
  // switched off even this one is not made.
  button_->set_shortcut({engine::ActionEvent{"ui_cancel", true}});
  send(engine::GamepadButtonEvent{0, engine::GAMEPAD_A, true});
  send(engine::GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_X, 1.0f});
  step(3);
  // Neither a button nor a fully tilted stick may change the input type while the layer is off.
  EXPECT_EQ(input_ext_->type(), InputType::MOUSE);
  EXPECT_EQ(button_->shortcut_icon(), nullptr);
}

// Replaces the setup with an input layer that is switched on and a Switch controller as device 3.
// The base setup is not called, as it would create the switched-off layer.
class ButtonExtControllerTest : public ButtonExtTest {
 protected:
  void SetUp() override {
    // Placed before the input layer is created, so the controller is already there when the layer
    // starts.
    controllers_.preset(3, "Nintendo Switch Pro Controller");
    input_ext_add(false);
    button_ = button_add(100.0f);
    step();
  }
};

TEST_F(ButtonExtControllerTest, APlainButtonShowsTheAcceptPictureOnlyWhileHovered) {
  // Wakes the controller, which changes the input type and makes the pictures appear.
  send(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true});
  ASSERT_EQ(input_ext_->type(), InputType::CONTROLLER);
  engine::TextureRect* icon = button_->shortcut_icon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->is_visible());
  EXPECT_FALSE(button_->shortcut_icon_always_show);
  // A Switch controller accepts with its right face button.
  EXPECT_TRUE(icon->get_texture() == stage_.textures().get("controller/switch/1.png"));
  // The picture counts as visible the whole time the controller is in use; hovering works through
  // its alpha, which is why both are checked.
  EXPECT_EQ(icon->get_modulate().a, 0.0f);
  EXPECT_EQ(icon->get_scale(), Vec2(0.75f, 0.75f));
  const Vec2 size = icon->get_size();
  EXPECT_GT(size.x, 0.0f);
  // Flush with the right edge and centred in height: a picture 40 high would sit at (60 - 40) / 2
  // = 10.
  EXPECT_EQ(icon->get_position(), Vec2(200.0f - size.x, (60.0f - size.y) / 2));

  button_->grab_focus();
  step(7);
  EXPECT_EQ(icon->get_modulate().a, 1.0f);
  button_->release_focus();
  step(7);
  EXPECT_EQ(icon->get_modulate().a, 0.0f);

  // Back on the mouse, the picture goes.
  pointer_to(900.0f, 900.0f);
  // Moving the pointer returns the input type to the mouse, which hides the picture itself and not
  // merely its alpha.
  EXPECT_FALSE(icon->is_visible());
}

TEST_F(ButtonExtControllerTest, AShortcutShowsItsOwnPictureAlways) {
  struct Case {
    engine::InputEvent shortcut;
    const char* picture;
  };
  // Two cases name an action, whose button depends on the controller, and one names a button
  // directly. That one has device -1 and not 3, and still gets the Switch picture.
  const Case cases[] = {
      {engine::ActionEvent{"ui_cancel", true}, "controller/switch/0.png"},
      {engine::ActionEvent{"ui_accept", true}, "controller/switch/1.png"},
      {engine::GamepadButtonEvent{-1, engine::GAMEPAD_Y, true}, "controller/switch/3.png"},
  };
  float x = 400.0f;
  std::vector<ButtonExt*> buttons;
  for (const Case& c : cases) {
    // The step is added before use, so the buttons stand at 650, 900 and 1150, each 200 wide with
    // a gap of 50.
    ButtonExt* button = button_add(x += 250.0f);
    button->set_shortcut({c.shortcut});
    buttons.push_back(button);
  }
  step();
  // X is bound to none of the three shortcuts, so waking the controller presses nothing.
  send(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true});
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    // Names the picture in a failure message, as the checks are shared by all cases.
    SCOPED_TRACE(cases[k].picture);
    engine::TextureRect* icon = buttons[k]->shortcut_icon();
    ASSERT_NE(icon, nullptr);
    // Setting a shortcut turns this on, so the picture is at full alpha with neither pointer nor
    // focus on the button.
    EXPECT_TRUE(buttons[k]->shortcut_icon_always_show);
    EXPECT_EQ(icon->get_modulate().a, 1.0f);
    EXPECT_TRUE(icon->get_texture() == stage_.textures().get(cases[k].picture));
  }
  // The pressed cancel shortcut presses its button.
  int presses = 0;
  buttons[0]->pressed.connect([&] { ++presses; });
  // On this controller accept is the right face button and A stands for cancel, so it fires the
  // first button's shortcut, once and without focus.
  send(engine::GamepadButtonEvent{3, engine::GAMEPAD_A, true});
  EXPECT_EQ(presses, 1);
}

TEST_F(ButtonExtControllerTest, TheStickMovesTheFocusBetweenButtons) {
  ButtonExt* next = button_add(400.0f);
  step();
  // The stick moves an existing focus, so one button must hold it first; the other lies to its
  // right, where the tilt of 0.9 points.
  button_->grab_focus();
  send(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true});  // the controller wakes
  send(engine::GamepadAxisEvent{3, engine::GAMEPAD_AXIS_LEFT_X, 0.9f});
  step(2);  // the direction goes out, and is delivered the frame after
  EXPECT_TRUE(next->has_focus());
  EXPECT_TRUE(next->hovering());
}

}  // namespace
