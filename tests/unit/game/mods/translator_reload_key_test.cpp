// The translator's key: 0 pressed where no control took it merges the translator's mod again.
#include "app/translator_reload_key.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_tree.h"
#include "rules/mods/mods_fixture.h"

namespace {

// A text field that keeps every key it gets while it has the focus.
class KeyTakingField : public engine::Control {
 public:
  void gui_input(const engine::InputEvent&) override { accept_event(); }
};

TEST_F(ModsTest, TheKeyZeroThatNoControlTookReloadsTheTranslatorMod) {
  start(true, true);
  engine::SceneTree tree;
  auto* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
  engine::Input input;
  engine::InputDispatcher dispatcher(input, *viewport);
  tree.get_root()->add_child(std::make_unique<TranslatorReloadKey>(mods));
  int version = 0;
  auto key_reloads = [&](engine::KeyEvent key) {
    write("mods/translator/translations/cards.csv",
          "key,en\nc001,Try " + std::to_string(++version) + "\n");
    dispatcher.deliver(key);
    return cards_en->get_message("c001") == "Try " + std::to_string(version);
  };
  EXPECT_TRUE(key_reloads({engine::KEY_0, true, false, 0}));
  EXPECT_TRUE(key_reloads({engine::KEY_0, true, true, 0}));  // a repeat of the held key
  EXPECT_FALSE(key_reloads({engine::KEY_0, false, false, 0}));
  EXPECT_FALSE(key_reloads({engine::KEY_8, true, false, 0}));

  auto* field = viewport->add_child(std::make_unique<KeyTakingField>());
  field->set_focus_mode(engine::FocusMode::ALL);
  field->grab_focus();
  EXPECT_FALSE(key_reloads({engine::KEY_0, true, false, 0}));
}

}  // namespace
