// PauseMenu: the overlay of the run screen that pauses the game. It dims and blurs the screen,
// shows the glossary of the game's terms and offers the feedback form and the way back to the
// main menu. While the game is paused nothing on the screen advances but this menu.
//
// The run screen builds it, hands in how to open the feedback form and how to make a new main
// menu, and adds it over its rooms:
//
//   auto* pause = add_child(std::make_unique<PauseMenu>(stage, pause_menu_services(app)));
//   pause->main_menu_path = [] { return std::make_unique<MainMenu>(...); };
//   pause->feedback_open = [&feedback] { feedback.open(); };
//
// Escape (and a controller's Start) toggles it from anywhere on the screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/input/input_listener.h"

namespace engine {
class AudioServer;
class ColorRect;
class Node;
class Tween;
}  // namespace engine
class ButtonExt;
class InputExt;
class RichTextLabelCustomFX;
class Stage;
class Transition;

// The pause menu's parts, made once when it is built.
struct PauseMenuParts {
  engine::ColorRect* blur = nullptr;
  engine::ColorRect* backdrop = nullptr;
  engine::Control* content = nullptr;
  RichTextLabelCustomFX* glossary = nullptr;
  ButtonExt* feedback_button = nullptr;
  ButtonExt* exit_button = nullptr;
};

// What the menu reaches; everything given outlives it.
struct PauseMenuServices {
  InputExt& input_ext;  // its buttons' looks follow the device in use
  engine::AudioServer& audio;
  Transition& transition;  // the way back to the main menu
};

class PauseMenu : public engine::Control, public engine::InputListener {
 public:
  static constexpr double kDisplaySeconds = 0.25;
  static constexpr double kHideSeconds = 0.1;
  static constexpr double kFeedbackDelay = 0.1;  // the form's capture shows the game alone
  static constexpr float kBlurLod = 3.0f;
  static constexpr float kBackdropOpacity = 0.8f;
  static constexpr float kGlossarySlide = 800.0f;  // to the right, when hidden
  static constexpr float kButtonsActiveOpacity = 0.95f;

  // Settings
  // The main menu's scene: makes a new main menu screen. Set it before the menu starts.
  std::function<std::unique_ptr<engine::Node>()> main_menu_path;
  // Opens the feedback form over the game.
  std::function<void()> feedback_open;
  bool backdrop_click_to_resume = false;

  // Everything given must outlive the menu.
  PauseMenu(Stage& stage, const PauseMenuServices& services);
  ~PauseMenu() override;

  void pause_menu_toggle();
  void display();
  void back_to_game();
  void send_feedback();
  void exit_to_main_menu();

  // Parts
  const PauseMenuParts& parts() const { return parts_; }
  // Where the glossary rests while the menu shows.
  engine::Vec2 glossary_rest() const { return glossary_rest_; }
  // The menu's buttons act only once its content has faded in.
  bool buttons_active() const;

  void on_ready() override;
  // Escape and the controller's Start, when nothing else took them.
  void unhandled_input(const engine::InputEvent& event) override;
  // A click on the backdrop (one that none of the buttons took).
  void gui_input(const engine::InputEvent& event) override;

 private:
  void parts_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio);
  ButtonExt& button_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio,
                         const char* name, const char* text_key, engine::Vec2 position);
  void backdrop_fit();
  void paused_set(bool paused);
  bool paused() const;
  // One animation for showing and hiding: a new one stops the running one.
  engine::Tween* fade_start();

  Stage& stage_;
  Transition& transition_;
  PauseMenuParts parts_;
  engine::Vec2 glossary_rest_;
  engine::ObjectRef<engine::Tween> fade_tween_;
};
