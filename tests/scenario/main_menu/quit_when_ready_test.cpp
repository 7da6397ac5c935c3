// --quit-when-ready: the game quits by itself at the end of the frame after the first one in
// which the main menu takes input, and never while it does not (no menu, or a menu whose New
// game button cannot be reached).
#include <gtest/gtest.h>

#include <memory>

#include "app/main_menu_wiring.h"
#include "engine/canvas/control.h"
#include "media/stage/quit_watcher.h"
#include "menu_app.h"
#include "screens/main_menu/main_menu.h"
#include "views/widgets/button_ext.h"

namespace {

TEST(QuitWhenReady, QuitsOneFrameAfterTheMenuTakesInputAndNotBefore) {
  MenuApp app;
  engine::SceneTree& tree = app.context().scene_tree();
  auto* watcher = tree.get_root()->add_child(std::make_unique<QuitWatcher>(0, nullptr));
  auto* menu = static_cast<MainMenu*>(
      app.context().stage().screens().add_child(main_menu_make(app.context(), {})));
  ASSERT_TRUE(main_menu_takes_input(menu));
  EXPECT_FALSE(main_menu_takes_input(nullptr));
  EXPECT_FALSE(main_menu_takes_input(&app.context().stage().screens()));

  // A New game button out of reach holds the quit back.
  menu->parts().new_game->set_disabled(true);
  watcher->quit_when_ready([menu] { return main_menu_takes_input(menu); });
  for (int frame = 0; frame < 3; ++frame) app.step();
  EXPECT_FALSE(tree.is_quit_requested());

  menu->parts().new_game->set_disabled(false);
  app.step();  // shows the menu taking input
  EXPECT_FALSE(tree.is_quit_requested());
  app.step();  // reads that frame's input, then quits
  EXPECT_TRUE(tree.is_quit_requested());
}

TEST(QuitWhenReady, AButtonTheFocusHoldsTakesInputThoughThePointerIsIgnored) {
  MenuApp app;
  auto* menu = static_cast<MainMenu*>(
      app.context().stage().screens().add_child(main_menu_make(app.context(), {})));
  ButtonExt* button = menu->parts().new_game;
  button->set_mouse_filter(engine::MouseFilter::IGNORE);
  EXPECT_FALSE(main_menu_takes_input(menu));
  button->grab_focus();
  EXPECT_TRUE(main_menu_takes_input(menu));
}

}  // namespace
