// CatSelect: the screen between the main menu's New game and a new run. One page per cat, in
// the registry's order; the arrows slide from one page to the next. The pages kept beside the
// shown one while they may slide back are freed when the cleanup timer runs out.
//
//   CatSelectServices services = ...;  // from the wiring, with run_screen_make, main_menu_make
//   transition.start(std::make_unique<CatSelect>(stage, std::move(services)));
//
// New game on a page starts the run and fades over to the run screen; the way back fades to
// the main menu. Both screens come from the caller (CatSelectServices).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "screens/cat_select/cat_paging.h"
#include "screens/cat_select/cat_select_services.h"
#include "views/screen/main_gui_container.h"

namespace engine {
class Control;
class Tween;
}  // namespace engine
class ButtonExt;
class CatSelectContent;
class CleanupTimer;
class Stage;
class TextureButtonExt;

// The cat selection screen's own parts, made once when it is built; the cats' pages come
// and go as the player pages.
struct CatSelectParts {
  engine::Control* frame = nullptr;               // the screen's area inside its margins
  engine::Control* contents = nullptr;            // "Contents"
  CleanupTimer* content_cleanup_timer = nullptr;  // "ContentCleanupTimer"
  TextureButtonExt* button_prev = nullptr;        // "ButtonPrev"
  TextureButtonExt* button_next = nullptr;        // "ButtonNext"
  ButtonExt* back_button = nullptr;               // "Back"
};

class CatSelect : public MainGUIContainer {
 public:
  static constexpr double kContentCleanupTime = 1.5;

  CatSelect(Stage& stage, CatSelectServices services);
  ~CatSelect() override;

  // --- Settings ---
  std::function<std::unique_ptr<CatSelectContent>()> cat_select_content_scene;  // one page
  double slide_duration = 0.6;

  // --- Operations ---
  CatSelectContent* content_load(const std::string& cat_key);
  void content_prev();
  void content_next();
  void content_slide_cleanup();
  void game_new(const std::string& cat_key, int difficulty);
  void back();

  // --- State ---
  const std::vector<std::string>& cat_keys() const { return paging_.cat_keys; }
  int cat_i() const { return paging_.cat_i; }
  CatSelectContent* content() const { return content_.get(); }
  CatSelectContent* content_left() const { return content_left_.get(); }
  CatSelectContent* content_right() const { return content_right_.get(); }
  engine::Tween* slide_tween() const { return slide_tween_.get(); }

  void on_ready() override;

  // --- Layout, by name ---
  const CatSelectParts& parts() const { return parts_; }

 private:
  void parts_make();
  void layout();
  void buttons_update();
  // Pages by `direction` (+1: to the next cat, -1: to the previous one).
  void content_slide(int direction);
  void content_free(engine::ObjectRef<CatSelectContent>& page);
  void focus_new_game();
  float page_width() const;

  Stage& stage_;
  CatSelectServices services_;
  CatPaging paging_;
  CatSelectParts parts_;
  engine::ObjectRef<CatSelectContent> content_;
  engine::ObjectRef<CatSelectContent> content_left_;
  engine::ObjectRef<CatSelectContent> content_right_;
  engine::ObjectRef<engine::Tween> slide_tween_;
};
