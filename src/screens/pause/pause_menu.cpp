/*
 * Pauses the scene tree and fades a menu and a glossary in over the game, then fades them out and
 * lets the game go on. The parts are built once, hidden, in the constructor; a toggle then picks
 * showing or hiding by asking the tree whether it is paused, as the menu keeps no flag of its own.
 * Showing pauses first and fades after, while hiding fades first and resumes last. Both share one
 * tween, so a new fade replaces the running one. The buttons check the content's opacity before
 * they act.
 */
#include "screens/pause/pause_menu.h"

#include <string>
#include <utility>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/text/rich_text.h"
#include "screens/transition/transition.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

// The menu on the left, the glossary on the right (canvas 1920 by 1080).
constexpr engine::Rect2 kContentRect{160.0f, 240.0f, 560.0f, 600.0f};
// The content is 560 wide, so a button 460 wide placed at x 50 leaves 50 on either side.
constexpr engine::Vec2 kButtonSize{460.0f, 80.0f};
constexpr float kButtonLabelTop = 14.0f;  // the line sits in the button's middle
constexpr float kButtonsTop = 220.0f;
// Measured from top to top: the buttons start at 220 and 330, and being 80 high they leave 30
// between them.
constexpr float kButtonsGap = 110.0f;
constexpr engine::Rect2 kGlossaryRect{820.0f, 120.0f, 960.0f, 840.0f};

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

RichTextLabelCustomFX& label_make(engine::Node& parent, Stage& stage, const char* name,
                                  int font_size) {
  return *outlined_label_add(parent, stage.text_services(), {font_size, 8}, name);
}

}  // namespace

PauseMenu::PauseMenu(Stage& stage, const PauseMenuServices& services)
    : engine::Control("PauseMenu"), stage_(stage), transition_(services.transition) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // Clicks that none of its buttons takes end here, over the backdrop: the screen below,
  // paused, gets none of them.
  set_mouse_filter(engine::MouseFilter::STOP);
  // The menu must go on running in the tree it pauses, or it could not take the key that resumes
  // the game.
  set_pause_mode(engine::PauseMode::ALWAYS);
  parts_make(stage, services.input_ext, services.audio);
  hide();
  stage_.canvas_resized.connect(this, [this] { backdrop_fit(); });
}

PauseMenu::~PauseMenu() = default;

// Children draw in the order they are added: the blur, the dimming over it, then the content and
// the glossary on top.
void PauseMenu::parts_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio) {
  parts_.blur = add_child(overlay_blur_make());
  parts_.backdrop = add_child(overlay_backdrop_make());

  parts_.content = add_child(std::make_unique<engine::Control>("Content"));
  parts_.content->set_position(kContentRect.position);
  parts_.content->set_size(kContentRect.size);
  parts_.content->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Starting at zero also keeps the buttons inactive until the first fade in is nearly done.
  opacity_set(*parts_.content, 0.0f);
  RichTextLabelCustomFX& title = label_make(*parts_.content, stage, "Title", 72);
  title.set_size({kContentRect.size.x, 120.0f});
  title.set_text("[center]" + RichText::process_all(tr("PAUSE_MENU_TITLE")) + "[/center]");
  parts_.feedback_button = &button_make(stage, input_ext, audio, "FeedbackButton",
                                        "PAUSE_MENU_FEEDBACK", {50.0f, kButtonsTop});
  parts_.feedback_button->pressed.connect(this, [this] {
    if (buttons_active()) send_feedback();
  });
  parts_.exit_button = &button_make(stage, input_ext, audio, "ExitButton", "PAUSE_MENU_EXIT",
                                    {50.0f, kButtonsTop + kButtonsGap});
  parts_.exit_button->pressed.connect(this, [this] {
    if (buttons_active()) exit_to_main_menu();
  });

  parts_.glossary = &label_make(*this, stage, "Glossary", 30);
  parts_.glossary->set_size(kGlossaryRect.size);
  glossary_rest_ = kGlossaryRect.position;
  // Starts 800 to the right of its resting place, at x 1620 instead of 820, so that the first
  // showing has a slide to make.
  parts_.glossary->set_position(glossary_rest_ + engine::Vec2{kGlossarySlide, 0.0f});
}

// The content owns the button; the caller gets a reference to connect its press.
ButtonExt& PauseMenu::button_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio,
                                  const char* name, const char* text_key, engine::Vec2 position) {
  auto* button = parts_.content->add_child(
      std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), name));
  button->set_position(position);
  button->set_size(kButtonSize);
  // The pivot is the button's middle, (230, 40), so scaling or turning it leaves it centred.
  button->set_pivot_offset(kButtonSize * 0.5f);
  button->set_focus_mode(engine::FocusMode::ALL);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  RichTextLabelCustomFX& label = label_make(*button, stage, "Label", 36);
  label.set_position({0.0f, kButtonLabelTop});
  // The height is cut by the label's top offset, 80 - 14 = 66, so the label ends at the button's
  // lower edge.
  label.set_size({kButtonSize.x, kButtonSize.y - kButtonLabelTop});
  label.set_text("[center]" + RichText::process_all(tr(text_key)) + "[/center]");
  return *button;
}

void PauseMenu::on_ready() {
  // A missing main menu is only logged: the menu still pauses and resumes, and just the way out
  // does nothing.
  if (!main_menu_path) engine::log_error("[pause_menu] no main menu to go back to");
  parts_.glossary->set_text(RichText::process_all(tr("GLOSSARY")));
  backdrop_fit();
}

// Follows the viewport's present size and not the fixed canvas, so it runs at the start and again
// at each resize.
void PauseMenu::backdrop_fit() {
  const engine::Vec2 visible = stage_.viewport().get_size();
  overlay_cover_fit(*parts_.blur, visible);
  overlay_cover_fit(*parts_.backdrop, visible);
}

void PauseMenu::unhandled_input(const engine::InputEvent& event) {
  if (const auto* key = event.get_if<engine::KeyEvent>()) {
    // Echoes are ignored, or holding Escape would toggle the menu over and over.
    if (key->keycode != engine::KEY_ESCAPE || !key->pressed || key->echo) return;
    event.set_handled();
    pause_menu_toggle();
    return;
  }
  if (const auto* pad = event.get_if<engine::GamepadButtonEvent>()) {
    if (pad->button != engine::GAMEPAD_START || !pad->pressed) return;
    event.set_handled();
    pause_menu_toggle();
    // Gives the controller a button to start from. Escape leaves the focus where it was.
    parts_.exit_button->grab_focus();
  }
}

void PauseMenu::gui_input(const engine::InputEvent& event) {
  const auto* mouse = event.get_if<engine::MouseButtonEvent>();
  if (!mouse || mouse->button != engine::MOUSE_BUTTON_LEFT || !mouse->pressed) return;
  // The click is taken even when it does not resume the game, so it goes no further.
  accept_event();
  if (backdrop_click_to_resume && paused()) back_to_game();
}

// The tree stays paused until the fade out ends, so a toggle during that fade starts hiding again
// and does not reopen the menu.
void PauseMenu::pause_menu_toggle() {
  if (paused()) {
    back_to_game();
    return;
  }
  paused_set(true);
  display();
}

// Shows the menu but does not pause: the toggle does that before calling it.
void PauseMenu::display() {
  show();
  engine::Tween* tween = fade_start();
  if (!tween) return;
  tween_opacity(*tween, parts_.content, 1.0f, kDisplaySeconds);
  tween_blur_lod(*tween, *parts_.blur, kBlurLod, kDisplaySeconds);
  tween_opacity(*tween, parts_.backdrop, kBackdropOpacity, kDisplaySeconds);
  tween
      ->tween_property(parts_.glossary, &engine::Control::get_position,
                       &engine::Control::set_position, glossary_rest_, kDisplaySeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
}

void PauseMenu::back_to_game() {
  engine::Tween* tween = fade_start();
  if (!tween) {  // not on a screen: nothing to fade
    paused_set(false);
    hide();
    return;
  }
  tween_opacity(*tween, parts_.content, 0.0f, kHideSeconds);
  tween_blur_lod(*tween, *parts_.blur, 0.0f, kHideSeconds);
  tween_opacity(*tween, parts_.backdrop, 0.0f, kHideSeconds);
  tween
      ->tween_property(parts_.glossary, &engine::Control::get_position,
                       &engine::Control::set_position,
                       glossary_rest_ + engine::Vec2{kGlossarySlide, 0.0f}, kHideSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // The tween runs its steps in parallel. Without the chain this callback would run beside the
  // fades and hide the menu at once; with it, the game resumes after them.
  tween->chain()->tween_callback([this] {
    paused_set(false);
    hide();
  });
}

// Stopping the old tween also drops its callback, so a fade out cut short cannot hide the menu or
// resume the game later. Gives null when no tween can be made, which callers must check.
engine::Tween* PauseMenu::fade_start() {
  if (engine::Tween* running = fade_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (tween) tween->set_parallel(true);
  fade_tween_ = tween;
  return tween;
}

void PauseMenu::send_feedback() {
  hide();
  engine::SceneTree* tree = get_tree();
  if (!tree) return;
  // The wait lets the menu leave the picture before the form opens. The menu then comes back at
  // the opacity it had, with no new fade.
  tree->create_timer(kFeedbackDelay)->timeout.connect(this, [this] {
    if (feedback_open) feedback_open();
    show();
  });
}

void PauseMenu::exit_to_main_menu() {
  if (!main_menu_path) {
    engine::log_error("[pause_menu] no main menu to go back to");
    return;
  }
  // The new main menu is made only now, once for each exit, and handed straight to the transition.
  transition_.start(main_menu_path());
}

bool PauseMenu::buttons_active() const {
  // The comparison is strict: at exactly 0.95 a press is still ignored. It also cuts the buttons
  // off early in the fade out.
  return opacity_of(*parts_.content) > kButtonsActiveOpacity;
}

void PauseMenu::paused_set(bool paused_now) {
  if (engine::SceneTree* tree = get_tree()) tree->set_paused(paused_now);
}

// Outside a tree this reads as not paused, and setting the pause does nothing.
bool PauseMenu::paused() const {
  const engine::SceneTree* tree = get_tree();
  return tree && tree->is_paused();
}
