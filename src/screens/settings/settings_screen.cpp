/*
 * Builds the settings rows in code, fills them from the player's settings and turns each control's
 * signal into a change of the window, audio, translations or frame cap. The constructor fixes the
 * order: parts first, then rows, lists and values, and only then the connections to the setters.
 * From there on a signal runs a setter, which applies the change, writes it to the shared
 * PlayerSettings and in most cases queues a save. Translated labels are kept in a list so that a
 * language change can rewrite them in place. A separate path moves the focus whenever the input
 * device changes.
 */
#include "screens/settings/settings_screen.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_server.h"
#include "engine/canvas/box_container.h"
#include "engine/canvas/check_button.h"
#include "engine/canvas/h_slider.h"
#include "engine/canvas/option_button.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/settings/player_settings.h"
#include "rules/settings/settings_window.h"
#include "rules/text/rich_text.h"
#include "screens/settings/language_list.h"
#include "screens/transition/transition.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

constexpr float kLabelWidth = 420.0f;
// Used both as the option lists' minimum size and as the box their captions are centred on, so the
// two stay aligned when it changes.
constexpr engine::Vec2 kControlSize{480.0f, 56.0f};
constexpr engine::Vec2 kButtonSize{480.0f, 64.0f};
constexpr float kRowSeparation = 24.0f;
constexpr int kFontSize = 32;

}  // namespace

SettingsScreen::SettingsScreen(Stage& stage, SettingsScreenServices services)
    : MainGUIContainer(stage, "Settings"), stage_(stage), services_(std::move(services)) {
  // Taken before input_device_apply() can switch the filter to IGNORE; it is the value restored
  // when the player returns to the pointer.
  pointer_filter_ = get_mouse_filter();
  parts_make();
  rows_show();
  language_fill();
  values_show();
  // Connected after the lists and values are filled in, so that showing the stored settings cannot
  // run the setters, which would change the window and queue saves.
  controls_connect();
  texts_update();
  input_device_apply();
  services_.input_ext->input_device_changed.connect(this, [this] { input_device_apply(); });
}

SettingsScreen::~SettingsScreen() = default;

// Creates every row whatever the platform; rows_show() hides the unsuitable ones afterwards. The
// other methods can therefore use any control in parts_ without a null check. The order of the
// calls here is the order of the rows on the screen.
void SettingsScreen::parts_make() {
  auto* column = add_child(std::make_unique<engine::VBoxContainer>("Rows"));
  column->set_separation(kRowSeparation);
  column->set_alignment(engine::BoxContainer::Alignment::CENTER);
  parts_.content = column;

  parts_.fullscreen_row = row_add("FullscreenRow", "SETTINGS_FULLSCREEN");
  parts_.fullscreen =
      parts_.fullscreen_row->add_child(std::make_unique<engine::CheckButton>("Fullscreen"));
  parts_.fullscreen->set_custom_minimum_size(kControlSize);

  parts_.resolution_row = row_add("ResolutionRow", "SETTINGS_RESOLUTION");
  parts_.resolution =
      parts_.resolution_row->add_child(std::make_unique<engine::OptionButton>("Resolution"));
  option_label_follow(*parts_.resolution);

  parts_.power_saving_row = row_add("PowerSavingRow", "SETTINGS_POWER_SAVING");
  parts_.power_saving =
      parts_.power_saving_row->add_child(std::make_unique<engine::CheckButton>("PowerSaving"));
  parts_.power_saving->set_custom_minimum_size(kControlSize);

  parts_.language = row_add("LanguageRow", "SETTINGS_LANGUAGE")
                        ->add_child(std::make_unique<engine::OptionButton>("Language"));
  option_label_follow(*parts_.language);

  parts_.music =
      row_add("MusicRow", "SETTINGS_MUSIC")->add_child(std::make_unique<engine::HSlider>("Music"));
  parts_.music->set_custom_minimum_size(kControlSize);
  parts_.sound =
      row_add("SoundRow", "SETTINGS_SOUND")->add_child(std::make_unique<engine::HSlider>("Sound"));
  parts_.sound->set_custom_minimum_size(kControlSize);

  parts_.discovery_row = row_add("DiscoveryRow", "SETTINGS_DISCOVERY");
  parts_.discovery =
      parts_.discovery_row->add_child(std::make_unique<engine::CheckButton>("Discovery"));
  parts_.discovery->set_custom_minimum_size(kControlSize);

  auto* tutorials_row = column->add_child(std::make_unique<engine::HBoxContainer>("TutorialsRow"));
  tutorials_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
  parts_.reset_tutorials_button =
      button_add(*tutorials_row, "ResetTutorials", "SETTINGS_RESET_TUTORIALS");

  auto* reset_profile_row =
      column->add_child(std::make_unique<engine::HBoxContainer>("ResetProfileRow"));
  reset_profile_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
  // The row is kept as well as the button, because rows_show() hides the whole row.
  parts_.reset_profile_row = reset_profile_row;
  parts_.reset_profile_button =
      button_add(*reset_profile_row, "ResetProfile", "SETTINGS_RESET_PROFILE");

  auto* back_row = column->add_child(std::make_unique<engine::HBoxContainer>("BackRow"));
  back_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
  parts_.back_button = button_add(*back_row, "Back", "SETTINGS_BACK");
}

// The label goes in first, so the control that the caller adds to the returned row comes after it.
// The label's fixed minimum width gives the rows a common label column, and its height follows its
// text.
engine::Control* SettingsScreen::row_add(const std::string& name, const std::string& text_key) {
  auto* row = parts_.content->add_child(std::make_unique<engine::HBoxContainer>(name));
  row->set_alignment(engine::BoxContainer::Alignment::CENTER);
  engine::RichTextLabel* label = label_add(*row, text_key, {});
  label->set_custom_minimum_size({kLabelWidth, 0.0f});
  label->set_fit_content(true);
  label->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
  return row;
}

// Adds a label and, when it has a key, registers it for texts_update(). The text itself is not set
// here, so a translated label stays without text until that runs. The list holds plain pointers,
// so a registered label must not be freed while the screen is in use.
engine::RichTextLabel* SettingsScreen::label_add(engine::Control& parent,
                                                 const std::string& text_key,
                                                 engine::Vec2 caption_box) {
  auto* label = outlined_label_add(parent, stage_.text_services(), {kFontSize});
  if (!text_key.empty()) translated_.push_back({label, text_key, caption_box});
  return label;
}

ButtonExt* SettingsScreen::button_add(engine::Control& row, const std::string& name,
                                      const std::string& text_key) {
  auto* button = row.add_child(
      std::make_unique<ButtonExt>(*services_.input_ext, *services_.audio, stage_.textures(), name));
  button->set_custom_minimum_size(kButtonSize);
  // Half of the size, (240, 32), makes any scaling of the button grow from its middle instead of
  // its corner.
  button->set_pivot_offset(kButtonSize * 0.5f);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  label_add(*button, text_key, kButtonSize);
  return button;
}

// The list draws its box; a label on it shows the entry selected now.
void SettingsScreen::option_label_follow(engine::OptionButton& option) {
  option.set_custom_minimum_size(kControlSize);
  option.set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuListColour));
  // The empty key keeps this label out of the translated list: its text is the selected item's,
  // and texts_update() must not overwrite it. The connection is made while the parts are built,
  // before either list is filled, so it is already in place for the first selection.
  engine::RichTextLabel* label = label_add(option, "", {});
  option.selection_changed.connect(this, [&option, label] {
    caption_set(*label, option.get_item_text(option.get_selected()), kControlSize);
  });
}

// Looks every key up again in the current locale, so it can be run any number of times. It must
// follow set_locale(), otherwise the labels are written again in the old language.
void SettingsScreen::texts_update() {
  for (const TranslatedLabel& translated : translated_) {
    const std::string text = RichText::process_all(services_.translations->tr(translated.key));
    // A positive box width marks a button caption, such as 480 for the menu buttons; row labels
    // were registered with an empty box and are only centred by their text tags.
    if (translated.caption_box.x > 0.0f) {
      caption_set(*translated.label, text, translated.caption_box);
    } else {
      translated.label->set_text("[center]" + text + "[/center]");
    }
  }
}

void SettingsScreen::rows_show() {
  const Platform& platform = *services_.platform;
  // The two branches are exclusive: either the window rows or the power saving row remains. The
  // size list is filled only in the other branch, so here resolution_sizes_ stays empty, and the
  // index checks in the setters rely on that being allowed.
  if (platform.fullscreen_only() || platform.platform() == "web") {
    parts_.fullscreen_row->hide();
    parts_.resolution_row->hide();
  } else {
    parts_.power_saving_row->hide();
    resolution_fill();
  }
  if (!services_.editor_build) parts_.reset_profile_row->hide();
  parts_.discovery_row->set_visible(services_.settings->translator);
}

void SettingsScreen::resolution_fill() {
  SettingsWindow* window = services_.window;
  // Without a window the list stays empty and nothing is selected here.
  if (!window) return;
  std::vector<WindowSize> screens;
  for (int screen = 0; screen < window->get_screen_count(); ++screen) {
    const WindowRect bounds = window->get_screen_bounds(screen);
    screens.push_back({bounds.width, bounds.height});
  }
  const WindowRect rect = window->get_rect();
  const ResolutionList list = resolution_list_make(screens, {rect.width, rect.height});
  parts_.resolution->clear();
  // Item i of the list and resolution_sizes_[i] must describe the same size, because the setters
  // turn a selected index straight into a size. Both are cleared and filled together for that
  // reason.
  resolution_sizes_.clear();
  for (const ResolutionEntry& entry : list.entries) {
    parts_.resolution->add_item(entry.text, entry.text);
    resolution_sizes_.push_back(entry.size);
  }
  parts_.resolution->select(list.selected);
}

void SettingsScreen::language_fill() {
  parts_.language->clear();
  for (const LanguageEntry& entry : language_list_make(*services_.translations)) {
    parts_.language->add_item(entry.name, entry.locale);
    if (entry.locale == services_.settings->locale) {
      // The entry just added is the last item, hence the count less one. If two catalogues share
      // the stored locale, the later one ends up selected.
      parts_.language->select(parts_.language->get_item_count() - 1);
    }
  }
}

// Copies the stored settings into the controls without emitting their signals. It changes only
// what is displayed; neither the volume nor the frame cap is applied here.
void SettingsScreen::values_show() {
  const PlayerSettings& settings = *services_.settings;
  parts_.fullscreen->set_pressed_no_signal(settings.fullscreen);
  parts_.resolution->set_disabled(settings.fullscreen);
  parts_.power_saving->set_pressed_no_signal(settings.power_saving);
  parts_.music->set_value_no_signal(settings.music);
  parts_.sound->set_value_no_signal(settings.sound);
  parts_.discovery->set_pressed_no_signal(settings.discovery);
}

void SettingsScreen::controls_connect() {
  parts_.fullscreen->toggled.connect(this, [this](bool on) { set_fullscreen(on); });
  parts_.resolution->item_selected.connect(this, [this](int index) { set_resolution(index); });
  parts_.language->item_selected.connect(this, [this](int index) { set_language(index); });
  parts_.power_saving->toggled.connect(this, [this](bool on) { set_power_saving(on); });
  parts_.music->value_changed.connect(this, [this](double value) { set_music_volume(value); });
  parts_.sound->value_changed.connect(this, [this](double value) { set_sound_volume(value); });
  // Moving a slider changes the volume at once through value_changed, while the save waits for the
  // end of the drag, so one drag does not queue a save for every step.
  parts_.music->drag_ended.connect(this, [this](bool changed) { save_if_changed(changed); });
  parts_.sound->drag_ended.connect(this, [this](bool changed) { save_if_changed(changed); });
  parts_.discovery->toggled.connect(this, [this](bool on) { set_discovery(on); });
  parts_.reset_tutorials_button->pressed.connect(this, [this] { reset_tutorials(); });
  parts_.reset_profile_button->pressed.connect(this, [this] { reset_profile(); });
  parts_.back_button->pressed.connect(this, [this] { back(); });
}

// With focus navigation the pointer is left alone and the focus goes back where it was;
// with the pointer, the focus is remembered for the next switch and let go.
void SettingsScreen::input_device_apply() {
  if (services_.input_ext->gui_focus()) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    engine::Control* target = last_focus.get() ? last_focus.get() : parts_.fullscreen;
    target->grab_focus();
    return;
  }
  set_mouse_filter(pointer_filter_);
  const engine::Viewport* viewport = get_viewport();
  engine::Control* owner = viewport ? viewport->get_focus_owner() : nullptr;
  // With no focus owner the previously remembered control is kept rather than replaced by null.
  if (!owner) return;
  last_focus = engine::ObjectRef<engine::Control>(owner);
  owner->release_focus();
}

// Applies the mode to the window when there is one, but stores and saves the choice in either
// case. The save is queued last, after the window has its new mode and size.
void SettingsScreen::set_fullscreen(bool on) {
  PlayerSettings& settings = *services_.settings;
  if (SettingsWindow* window = services_.window) {
    window->set_fullscreen(on);
    const int index = parts_.resolution->get_selected();
    // The size is set only on the way out of fullscreen, where the selected entry becomes the
    // window's size again. The range check covers an empty list and a selection of -1.
    if (!on && index >= 0 && index < static_cast<int>(resolution_sizes_.size())) {
      const WindowSize size = resolution_sizes_[static_cast<std::size_t>(index)];
      window->set_size(size.width, size.height);
      window->center();
    }
  }
  parts_.resolution->set_disabled(on);
  settings.fullscreen = on;
  settings.queue_save();
}

void SettingsScreen::set_resolution(int index) {
  PlayerSettings& settings = *services_.settings;
  SettingsWindow* window = services_.window;
  // A size has no use while the game fills the screen; the selection is applied later, when
  // set_fullscreen(false) reads it.
  if (settings.fullscreen || !window) return;
  if (index < 0 || index >= static_cast<int>(resolution_sizes_.size())) return;
  const WindowSize size = resolution_sizes_[static_cast<std::size_t>(index)];
  window->set_size(size.width, size.height);
  window->center();
  settings.queue_save();  // it stores the window's rectangle
}

void SettingsScreen::set_language(int index) {
  // language_fill() stored the locale as the item's metadata, so the index needs no separate table
  // as the window sizes do.
  const std::string& locale = parts_.language->get_item_metadata(index);
  if (locale.empty()) return;
  services_.translations->set_locale(locale);
  services_.settings->locale = locale;
  services_.settings->queue_save();
  texts_update();
}

void SettingsScreen::set_power_saving(bool on) {
  // Turning the mode off sets the normal cap of 60 frames per second rather than removing the cap.
  services_.tree->set_max_fps(on ? PlayerSettings::kPowerSavingMaxFps : kMaxFps);
  services_.settings->power_saving = on;
  services_.settings->queue_save();
}

void SettingsScreen::set_music_volume(double value) {
  // The slider's value is a percentage and the bus takes a fraction: 50 gives 0.5, and anything
  // above 100 is held at 1.0. The setting keeps the slider's own value, so it can be shown again
  // unchanged.
  services_.audio->bus_set_volume("Music", static_cast<float>(std::clamp(value / 100.0, 0.0, 1.0)));
  services_.settings->music = value;
}

void SettingsScreen::set_sound_volume(double value) {
  services_.audio->bus_set_volume("Sound", static_cast<float>(std::clamp(value / 100.0, 0.0, 1.0)));
  services_.settings->sound = value;
}

void SettingsScreen::save_if_changed(bool changed) {
  if (changed) services_.settings->queue_save();
}

void SettingsScreen::set_discovery(bool on) {
  services_.settings->discovery = on;
  services_.settings->queue_save();
}

void SettingsScreen::reset_tutorials() {
  services_.settings->tutorials.clear();
  services_.settings->queue_save();
}

void SettingsScreen::reset_profile() {
  // The finished tutorials are kept in the settings, not handed to the profile's own reset, so
  // they are cleared separately here.
  reset_tutorials();
  services_.profile->profile_reset();
}

void SettingsScreen::back() {
  // Calling an empty std::function would throw, so without a maker the button does nothing. The
  // new screen is made only now and handed over to the transition.
  if (services_.main_menu_make) services_.transition->start(services_.main_menu_make());
}
