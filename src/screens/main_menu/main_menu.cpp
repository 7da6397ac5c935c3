/*
 * Builds the main menu, plays its staggered intro and hands over to other screens through the
 * factories in its services. The constructor makes the parts, and on_ready() fills them from the
 * run, profile and settings, hides what the intro will reveal and starts the timers. After that,
 * button presses end in screen_switch() or in a service call. Pop-ups share the notification
 * layer, and a change of input device moves the menu between pointer and focus control.
 */
#include "screens/main_menu/main_menu.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/main_menu/dev_popup.h"
#include "screens/main_menu/main_menu_hats.h"
#include "screens/transition/transition.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

using engine::Vec2;

constexpr Vec2 kButtonSize{420.0f, 84.0f};
// Measured from top to top: with buttons 84 high it leaves a gap of 24.
constexpr float kButtonStep = 108.0f;
constexpr Vec2 kStoreSize{360.0f, 84.0f};
constexpr Vec2 kStoreStartOffset{0.0f, 160.0f};
constexpr float kEdge = 48.0f;

std::string tr(const char* key) {
  return RichText::process_all(engine::translation_server().tr(key));
}

// Without a platform both this and web() answer false, so the menu behaves as on a desktop.
bool mobile(const Platform* platform) {
  return platform && (platform->platform() == "ios" || platform->platform() == "android");
}

bool web(const Platform* platform) {
  return platform && platform->platform() == "web";
}

}  // namespace

MainMenu::MainMenu(Stage& stage, MainMenuServices services)
    : MainGUIContainer(stage, "MainMenu"), stage_(stage), services_(std::move(services)) {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make();
}

MainMenu::~MainMenu() = default;

// The button sits in a holder of its own size. layout() moves the holder and animate_button()
// moves the button inside it, so a resize during the intro does not disturb the animation. The
// order of calls sets the order in the column, because layout() goes through holders_ by index.
ButtonExt* MainMenu::button_make(engine::Control& parent, const char* name, const char* text_key) {
  auto* holder = parent.add_child(std::make_unique<engine::Control>(std::string(name) + "Place"));
  holder->set_mouse_filter(engine::MouseFilter::IGNORE);
  holder->set_size(kButtonSize);
  holders_.push_back(holder);
  auto* button = holder->add_child(
      std::make_unique<ButtonExt>(*services_.input_ext, *services_.audio, stage_.textures(), name));
  button->set_size(kButtonSize);
  button->set_pivot_offset(kButtonSize * 0.5f);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  auto* label = outlined_label_add(*button, stage_.text_services(), {40, 8});
  caption_set(*label, tr(text_key), kButtonSize);
  return button;
}

void MainMenu::parts_make() {
  parts_.frame = add_child(std::make_unique<engine::Control>("Frame"));
  engine::Control& frame = *parts_.frame;
  frame.set_mouse_filter(engine::MouseFilter::IGNORE);
  frame.resized.connect(this, [this] { layout(); });

  parts_.hat_stack = frame.add_child(std::make_unique<HatStack>(services_.hat_stack()));
  parts_.hat_stack->set_name("HatStack");

  parts_.new_game = button_make(frame, "NewGame", "MAIN_MENU_NEW_GAME");
  parts_.continue_button = button_make(frame, "Continue", "MAIN_MENU_CONTINUE");
  parts_.codex = button_make(frame, "Codex", "MAIN_MENU_CODEX");
  parts_.settings = button_make(frame, "Settings", "MAIN_MENU_SETTINGS");
  parts_.quit = button_make(frame, "Quit", "MAIN_MENU_QUIT");
  parts_.community = button_make(frame, "Community", "MAIN_MENU_COMMUNITY");
  parts_.new_game->pressed.connect(this, [this] { new_game(); });
  parts_.continue_button->pressed.connect(this, [this] { continue_game(); });
  parts_.codex->pressed.connect(this, [this] { codex(); });
  parts_.settings->pressed.connect(this, [this] { settings(); });
  parts_.quit->pressed.connect(this, [this] { quit(); });
  parts_.community->pressed.connect(this, [this] { social_invite(); });

  parts_.store = frame.add_child(std::make_unique<ButtonExt>(*services_.input_ext, *services_.audio,
                                                             stage_.textures(), "SteamWishlist"));
  parts_.store->set_size(kStoreSize);
  parts_.store->set_pivot_offset(kStoreSize * 0.5f);
  parts_.store->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuListColour));
  parts_.store_text = outlined_label_add(*parts_.store, stage_.text_services(), {34, 6}, "Text");
  parts_.store->pressed.connect(this, [this] { steam_wishlist(); });

  parts_.version = outlined_label_add(frame, stage_.text_services(), {26, 6}, "Version");
  parts_.demo_text = outlined_label_add(frame, stage_.text_services(), {64, 10}, "DemoText");
  parts_.demo_text->set_visible(false);

  parts_.notification_layer =
      frame.add_child(std::make_unique<engine::Control>("NotificationLayer"));
  parts_.notification_layer->set_mouse_filter(engine::MouseFilter::IGNORE);

  // One player serves all the intro clicks; animate_button() changes its pitch before each of
  // them.
  sound_button_ = std::make_unique<engine::AudioPlayer>(*services_.audio);
  sound_button_->set_stream(kSoundButton);
  sound_button_->set_bus("Sound");
}

void MainMenu::layout() {
  const Vec2 size = parts_.frame->get_size();
  // With a frame 1080 high the column starts at 540 - 216 = 324, so the tops are 324, 432, 540,
  // 648 and 756, and the hidden sixth holder is at 864.
  const float column_top = size.y * 0.5f - kButtonStep * 2.0f;
  for (std::size_t i = 0; i < holders_.size(); ++i) {
    // The community button, hidden, waits below Quit.
    holders_[i]->set_position({kEdge * 3.0f, column_top + kButtonStep * static_cast<float>(i)});
  }
  // The cat stands between the buttons and the store button, clear of both.
  const Vec2 stack_size{size.x * 0.4f, size.y - kEdge};
  // In a frame 1920 wide the stack spans about 730 to 1498. The buttons end at 144 + 420 = 564 and
  // the store button starts at 1920 - 360 - 48 = 1512.
  parts_.hat_stack->set_position({size.x * 0.38f, 0.0f});
  parts_.hat_stack->set_size(stack_size);
  parts_.version->set_position({kEdge, size.y - 50.0f});
  parts_.version->set_size({600.0f, 40.0f});
  parts_.demo_text->set_position({kEdge * 3.0f, column_top - 150.0f});
  parts_.demo_text->set_size({kButtonSize.x, 90.0f});
  const Vec2 store_rest{size.x - kStoreSize.x - kEdge, size.y - kStoreSize.y - kEdge};
  // The current offset is added so that a resize in the middle of the slide keeps the store button
  // on its way. The rest place is stored for store_offset_set(), which adds later offsets to it.
  parts_.store->set_position(store_rest + store_offset_);
  store_rest_ = store_rest;
  parts_.notification_layer->set_position({0.0f, 0.0f});
  parts_.notification_layer->set_size(size);
}

// The community button is left out, so on_ready() has to hide it separately.
std::vector<ButtonExt*> MainMenu::buttons() const {
  return {parts_.new_game, parts_.continue_button, parts_.codex, parts_.settings, parts_.quit};
}

void MainMenu::on_ready() {
  // Anchors and children are settled first, because layout() works from the frame's final size.
  apply_anchors();
  layout_children();
  layout();
  // Nothing saves a run while the menu shows.
  services_.run->loaded = false;
  parts_.version->set_text(services_.version_text);
  // Continue can be pressed only if there is a saved run to load.
  parts_.continue_button->set_disabled(!services_.run->run_file_exists());

  const CatData* cat = services_.game_data->cat_defs.get(kCatKey);
  parts_.hat_stack->cat_hide();
  parts_.hat_stack->cat_data_set(cat);
  parts_.hat_stack->cat_pet.connect(this, [this](const CatData&) { unlocks_check(); });
  if (cat) {
    const PlayerProfile* profile = services_.profile;
    // The hats are picked here but dropped later by intro_start(). Without a profile the check
    // answers false for each key, and without a cat hat_keys_ is not filled.
    hat_keys_ = main_menu_hat_keys(
        *services_.game_data, *cat,
        [profile](const std::string& key) { return profile && profile->hat_unlock_check(key); },
        engine::global_rng());
  }

  // Opacity goes to zero before intro_start(), which brings the buttons back one after another.
  for (ButtonExt* button : buttons()) opacity_set(*button, 0.0f);
  opacity_set(*parts_.community, 0.0f);
  parts_.community->set_visible(false);
  const bool on_mobile = mobile(services_.platform);
  // Quit is the last visible button of the column, so hiding it leaves no gap.
  if (on_mobile || web(services_.platform)) parts_.quit->set_visible(false);
  opacity_set(*parts_.store, 0.0f);
  // The store button waits 160 below its rest place. In a frame 1080 high that is 948 + 160 =
  // 1108, just out of sight.
  store_offset_set(kStoreStartOffset);

  intro_start();

  if (services_.demo) {
    parts_.demo_text->set_text("[center][color=#e63ccc][bonus]" +
                               engine::translation_server().tr("DEMO") +
                               "[/bonus][/color][/center]");
    parts_.demo_text->set_visible(true);
  }
  caption_set(*parts_.store_text, RichText::get_icon("steam", "1.5em") + " " + tr("STEAM_WISHLIST"),
              kStoreSize);

  // Applied once for the device in use now, then again on each change.
  input_device_apply();
  if (services_.input_ext) {
    services_.input_ext->input_device_changed.connect(this, [this] { input_device_apply(); });
  }

  // The popup and the unlock check do not start together: when the popup is due, its closed signal
  // runs the check instead.
  if (services_.settings && services_.settings->dev_popup) {
    engine::Tween* wait = create_tween();
    wait->tween_interval(kDevPopupAt);
    wait->tween_callback([this] { dev_popup_open(); });
  } else {
    unlocks_check();
  }
}

// Each button gets its own waiting tween, so the start times are independent of one another. The
// index sets the pitch of the click, and Settings and Quit share 4.
void MainMenu::intro_start() {
  struct Step {
    ButtonExt* button;
    int index;
    double at;
  };
  std::vector<Step> steps = {{parts_.new_game, 1, 1.0},
                             {parts_.continue_button, 2, 1.2},
                             {parts_.codex, 3, 1.4},
                             {parts_.settings, 4, 1.8}};
  if (!mobile(services_.platform)) steps.push_back({parts_.quit, 4, 2.0});
  for (const Step& step : steps) {
    engine::Tween* wait = create_tween();
    wait->tween_interval(step.at);
    // The values are copied because step refers into a local vector that is gone by the time the
    // callback runs.
    ButtonExt* button = step.button;
    const int index = step.index;
    wait->tween_callback([this, button, index] { animate_button(*button, index); });
  }
  engine::Tween* hats = create_tween();
  hats->tween_interval(kHatsAndStoreAt);
  hats->tween_callback([this] {
    if (engine::SceneTree* tree = get_tree()) {
      HatStack* stack = parts_.hat_stack;
      tree->call_deferred(stack, [this, stack] {
        std::vector<std::shared_ptr<HatData>> hats;
        for (const std::string& key : hat_keys_) {
          // A key that yields no hat is skipped, so the stack may receive fewer hats than there
          // are keys.
          if (auto hat = HatData::from_key(key)) hats.push_back(std::move(hat));
        }
        stack->hats_initial_drop_set(hats);
      });
    }
    engine::Tween* store = create_tween();
    store->set_parallel(true);
    tween_opacity(*store, parts_.store, 1.0f, kStoreFadeSeconds);
    // The slide starts from the stored offset and ends at zero, the rest place. BACK with OUT
    // overshoots a little before it settles.
    store
        ->tween_method<Vec2>([this](Vec2 offset) { store_offset_set(offset); }, store_offset_,
                             Vec2{0.0f, 0.0f}, kButtonRiseSeconds)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
  });
}

// Position zero is the button's place in its holder, so it travels from kButtonDrop to there while
// it fades in.
void MainMenu::animate_button(engine::Control& button, int index) {
  button.set_position({0.0f, kButtonDrop});
  opacity_set(button, 0.0f);
  engine::Tween* tween = button.create_tween();
  tween->set_parallel(true);
  tween_opacity(*tween, &button, 1.0f, kButtonFadeSeconds);
  tween
      ->tween_property(&button, &engine::Control::get_position, &engine::Control::set_position,
                       Vec2{0.0f, 0.0f}, kButtonRiseSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // The clicks climb in pitch with the index: 1 gives 1.1 for New Game and 4 gives 1.4 for
  // Settings.
  const float pitch = 1.0f + 0.1f * static_cast<float>(index);
  // The tween is parallel, so the delay counts from its start and the click can sound while the
  // button is still moving.
  tween
      ->tween_callback([this, pitch] {
        sound_button_->set_pitch_scale(pitch);
        sound_button_->play();
        clicks_played_.push_back(pitch);
      })
      .set_delay(kButtonSoundDelay);
}

// Remembers the offset as well as applying it, because layout() needs it when the frame changes
// size.
void MainMenu::store_offset_set(Vec2 offset) {
  store_offset_ = offset;
  parts_.store->set_position(store_rest_ + offset);
}

// The popup takes the size of the layer, which layout() keeps equal to the frame. The unlock check
// is connected before display(), and runs when the popup is dismissed.
void MainMenu::dev_popup_open() {
  if (!services_.settings || !services_.input_ext) return;
  auto* popup = parts_.notification_layer->add_child(std::make_unique<DevPopup>(
      stage_, DevPopupServices{*services_.settings, *services_.input_ext, *services_.audio}));
  popup->set_size(parts_.notification_layer->get_size());
  popup->closed.connect(this, [this] { unlocks_check(); });
  dev_popup_ = popup;
  popup->display();
}

// Called at the start, after the popup closes and when the cat is petted, so it has to be quiet
// when there is no profile, no waiting notification or no way to make one.
void MainMenu::unlocks_check() {
  if (!services_.profile || services_.profile->notifications.empty()) return;
  if (!services_.notification_make) return;
  parts_.notification_layer->add_child(services_.notification_make());
}

// With focus control the buttons ignore the pointer, and the control that last had the focus gets
// it back, or New Game if there is none. Going back to the pointer restores the buttons and
// remembers the focus owner before releasing it, so the next change resumes there.
void MainMenu::input_device_apply() {
  const bool focus = services_.input_ext && services_.input_ext->gui_focus();
  if (focus) {
    pointer_ignored_ = true;
    for (ButtonExt* button : buttons()) button->set_mouse_filter(engine::MouseFilter::IGNORE);
    engine::Control* target = last_focus_.get();
    (target ? target : parts_.new_game)->grab_focus();
    return;
  }
  // The filters are restored only if this method changed them before; a first call in pointer mode
  // leaves them alone.
  if (pointer_ignored_) {
    for (ButtonExt* button : buttons()) button->set_mouse_filter(engine::MouseFilter::STOP);
  }
  pointer_ignored_ = false;
  engine::Viewport* viewport = get_viewport();
  if (engine::Control* owner = viewport ? viewport->get_focus_owner() : nullptr) {
    last_focus_ = owner;
    owner->release_focus();
  }
}

// The factory runs only when there is a transition to receive the screen, so none is built in
// vain. An empty factory makes the call do nothing.
void MainMenu::screen_switch(const MainMenuScreenMake& make) {
  if (make && services_.transition) services_.transition->start(make());
}

void MainMenu::new_game() {
  screen_switch(services_.cat_select_make);
}

void MainMenu::continue_game() {
  // The run is loaded before the game screen is made. If loading fails, the menu stays open.
  if (!services_.run->game_load()) {
    engine::log_error("[main_menu] cannot load game");
    return;
  }
  screen_switch(services_.game_make);
}

void MainMenu::codex() {
  screen_switch(services_.codex_make);
}

void MainMenu::settings() {
  screen_switch(services_.settings_make);
}

void MainMenu::social_invite() {
  // The settings are needed too, because the invitation depends on the player's locale.
  if (services_.platform && services_.settings) {
    services_.platform->social_invite(services_.settings->locale);
  }
}

void MainMenu::steam_wishlist() {
  if (services_.store_url.empty()) {
    engine::log_warning("[main_menu] this build has no store page address");
    return;
  }
  // The parameter joins an existing query with "&" and otherwise opens one: "page" becomes
  // "page?utm_source=ingame", and "page?a=1" becomes "page?a=1&utm_source=ingame".
  const std::string url = services_.store_url +
                          (services_.store_url.find('?') == std::string::npos ? "?" : "&") +
                          "utm_source=ingame";
  // A missing opener and a failed opening are treated alike: a warning is logged and the menu
  // stays.
  if (!services_.url_open || !services_.url_open(url)) {
    engine::log_warning("[main_menu] cannot open the store page");
  }
}

void MainMenu::quit() {
  if (services_.quit) services_.quit();
}

// In the editor, R replaces the menu with a fresh one. Echo events are ignored, so holding the key
// down does not start the switch again and again.
void MainMenu::unhandled_input(const engine::InputEvent& event) {
  if (!services_.editor) return;
  const auto* key = event.get_if<engine::KeyEvent>();
  if (key && key->pressed && !key->echo && key->keycode == engine::KEY_R) {
    screen_switch(services_.main_menu_make);
  }
}
