// The match room's building: its parts, the wiring between the rules, the views and the run
// screen, the start of a round and the room's frame.
#include "screens/match_room/match_room.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/audio/volume.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/deck/deck_button.h"
#include "screens/deck/deck_viewer.h"
#include "screens/tutorial/tutorial.h"
#include "views/cards/card.h"
#include "views/cards/card_slot.h"
#include "views/hats/hat.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"
#include "views/match/multi_bar.h"
#include "views/match/round_complete.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr engine::Vec2 kCanvas{1920.0f, 1080.0f};
constexpr float kBoardTop = 290.0f;
constexpr engine::Vec2 kPanelSize{480.0f, 760.0f};
constexpr float kPanelGap = 70.0f;
// How far below its rest place the panel starts. setup_layout adds it and setup_animate takes it
// off again, so the two must stay a pair.
constexpr engine::Vec2 kPanelStart{0.0f, 80.0f};
constexpr double kSetupAnimateDelay = 0.25;

struct SoundFile {
  const char* name;
  const char* path;
};
// The constructor makes one player for each row, keyed by name. A name missing here is not an
// error when played: sound_play and sound_fade_in find nothing and stay silent.
constexpr SoundFile kSounds[] = {
    {"SoundDealCard", "audio/sfx/deal_card.wav"},
    {"SoundIdentify", "audio/sfx/identify.wav"},
    {"SoundIgnite", "audio/sfx/ignite.wav"},
    {"SoundMatch", "audio/sfx/match.wav"},
    {"SoundCoin", "audio/sfx/coin.wav"},
    // Those the cards play by name.
    {"SoundMilk", "audio/sfx/milk.wav"},
    {"SoundDog", "audio/sfx/dog.wav"},
    {"SoundGoat", "audio/sfx/goat.wav"},
    {"SoundRain", "audio/sfx/rain.wav"},
    {"SoundChest", "audio/sfx/chest.wav"},
    {"SoundTombstone", "audio/sfx/tombstone.wav"},
    {"SoundEmerald", "audio/sfx/emerald.wav"},
    {"SoundArmor", "audio/sfx/armor.wav"},
};

RichTextLabelCustomFX* label_add(engine::Node& parent, Stage& stage, const char* name,
                                 engine::Rect2 rect, int font_size) {
  return outlined_label_add(parent, stage.text_services(),
                            {.font_size = font_size, .outline_size = 12}, rect, name);
}

// Null settings give the rules a null tutorials pointer. The focus callback captures the InputExt
// pointer by value, not the services reference, which may be gone when the rules call it, and it
// reads the focus mode anew at each call.
MatchGameServices game_services(const MatchRoomServices& services) {
  InputExt* input = services.input_ext;
  return MatchGameServices{services.run, services.profile,
                           services.settings ? &services.settings->tutorials : nullptr,
                           services.analytics, [input] { return input->gui_focus(); }};
}

}  // namespace

// The rules receive this room as their looks before parts_ and the other members exist, so
// MatchGame's constructor must not call back into it. The canvas size is set before parts_make,
// whose closing area_fit reads it, and signals_connect comes last because it dereferences the
// round-complete panel.
MatchRoom::MatchRoom(const MatchRoomServices& services)
    : services_(services), game_(std::make_unique<MatchGame>(game_services(services), this)) {
  set_name("MatchRoom");
  set_size(kCanvas);
  set_mouse_filter(engine::MouseFilter::PASS);
  for (const SoundFile& sound : kSounds)
    sounds_[sound.name] = sound_player_make(*services_.audio, sound.path);
  parts_make();
  signals_connect();
}

// Defined here because the header only forward-declares AudioPlayer, and destroying the sounds_
// map needs the complete type.
MatchRoom::~MatchRoom() = default;

// The order of add_child is also the drawing order among siblings of equal z: the cards layer
// comes after the board and the match row, so cards in flight pass over both. The slots are not
// made here but in board_setup, when the rules ask for them.
void MatchRoom::parts_make() {
  Stage& stage = *services_.stage;
  parts_.board = add_child(std::make_unique<engine::Control>("Board"));
  parts_.board->set_scale({kBoardScale, kBoardScale});
  parts_.board->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Four pitches less the 20 unit gap after the last slot: 220 x 4 - 20 = 860 wide and 320 x 4 -
  // 20 = 1260 high, before the 0.6 scale.
  parts_.board->set_size({kSlotPitch.x * 4 - 20.0f, kSlotPitch.y * 4 - 20.0f});

  parts_.bottom_panel = add_child(std::make_unique<engine::Control>("BottomPanel"));
  parts_.bottom_panel->set_size(kPanelSize);
  parts_.bottom_panel->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* backing = parts_.bottom_panel->add_child(std::make_unique<engine::Panel>("Backing"));
  backing->set_size(kPanelSize);
  backing->set_mouse_filter(engine::MouseFilter::IGNORE);
  backing->style().bg_color = engine::Color::from_rgba8(0x1d, 0x14, 0x2a, 0xb0);
  backing->style().set_corner_radius_all(24.0f);
  backing->style().border_color = engine::Color::from_rgba8(0x0d, 0x08, 0x14);
  backing->style().set_border_width_all(4.0f);

  parts_.hat = parts_.bottom_panel->add_child(
      std::make_unique<Hat>(stage, *services_.audio, services_.hats));
  parts_.hat->set_position({kPanelSize.x / 2.0f, 150.0f});
  parts_.hat->goal_display = true;
  parts_.multi_bar =
      parts_.bottom_panel->add_child(std::make_unique<MultiBar>(stage, *services_.audio));
  parts_.multi_bar->set_position({(kPanelSize.x - MultiBar::kSize.x) / 2.0f, 330.0f});
  parts_.money =
      label_add(*parts_.bottom_panel, stage, "Money", {{20.0f, 470.0f}, {440.0f, 80.0f}}, 60);
  parts_.turns =
      label_add(*parts_.bottom_panel, stage, "Turns", {{20.0f, 560.0f}, {440.0f, 70.0f}}, 50);
  parts_.deck_remaining = label_add(*parts_.bottom_panel, stage, "DeckRemaining",
                                    {{20.0f, 640.0f}, {440.0f, 70.0f}}, 44);
  parts_.deck_button = parts_.bottom_panel->add_child(std::make_unique<DeckButton>(stage));
  parts_.deck_button->set_position({kPanelSize.x - DeckButton::kSize.x - 16.0f, 16.0f});
  parts_.deck_button->pressed.connect(this, [this] { deck_viewer_open(); });

  parts_.match_row = add_child(std::make_unique<MatchRow>(stage, *services_.audio));
  parts_.cards_layer = add_child(std::make_unique<engine::Control>("Cards"));
  // This layer covers the whole room above the row and the panel, so it must ignore the mouse or
  // it would swallow the presses meant for them.
  parts_.cards_layer->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.cards_layer->set_size(kCanvas);

  RoundCompleteServices panel{stage, *services_.audio, *services_.input_ext, services_.background,
                              services_.run};
  parts_.round_complete = add_child(std::make_unique<RoundComplete>(panel));
  parts_.fx_layer = add_child(std::make_unique<engine::Control>("FXLayer"));
  parts_.fx_layer->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.fx_layer->set_size(kCanvas);
  parts_.fx_layer->set_z_index(80);
  // Called directly, since the resized signal is not connected until signals_connect.
  area_fit();
}

// The room fills the area it is given (the run screen's room area, or the whole canvas for a
// round of its own): the board and the panel side by side in the middle, the row on top.
void MatchRoom::area_fit() {
  const engine::Vec2 area = get_size();
  parts_.cards_layer->set_size(area);
  parts_.fx_layer->set_size(area);
  const float board_width = parts_.board->get_size().x * kBoardScale;
  // Board, gap and panel are centred as one block. For a 1920 wide area the board shows 860 x 0.6
  // = 516 wide, so board_x is (1920 - 516 - 70 - 480) / 2 = 427 and the panel starts at 427 + 516
  // + 70 = 1013.
  const float board_x = (area.x - board_width - kPanelGap - kPanelSize.x) / 2.0f;
  parts_.board->set_position({board_x, kBoardTop});
  const float panel_x = board_x + board_width + kPanelGap;
  parts_.bottom_panel->set_position({panel_x, kBoardTop + 10.0f});
  parts_.match_row->parent_resized(area);
  parts_.round_complete->set_position((area - RoundComplete::kSize) * 0.5f);
}

// Most of these connections relay: the rules' signals leave through the room's own signals of the
// same name, and the panel's presses go back into the rules. The room itself decides nothing about
// the round here.
void MatchRoom::signals_connect() {
  MatchGame& game = *game_;
  game.match_game_ended.connect(this, [this] { match_game_ended.emit(); });
  game.back_to_main_menu.connect(this, [this] { back_to_main_menu.emit(); });
  game.animation_hat_add.connect(this, [this](HatData& hat) { animation_hat_add.emit(hat); });
  game.screen_shake.connect(this, [this](double strength, double duration, double frequency) {
    screen_shake.emit(strength, duration, frequency);
  });
  game.run_info_update.connect(this, [this] { run_info_update.emit(); });
  RoundComplete& panel = *parts_.round_complete;
  panel.continue_pressed.connect(this, [this] { game_->round_complete_continue_pressed(); });
  panel.main_menu_pressed.connect(this, [this] { game_->round_complete_main_menu_pressed(); });
  panel.animate_hat.connect(this, [this](HatData& hat) { game_->animate_hat_goal(hat); });
  resized.connect(this, [this] { area_fit(); });
  game.focus_give.connect(this, [this](const std::string& action) { focus_give.emit(action); });
  // The handler passes on the focus mode read at the moment of the change, through the same
  // gui_focus call that game_services gives the rules.
  services_.input_ext->input_device_changed.connect(
      this, [this] { game_->focus_device_changed(services_.input_ext->gui_focus()); });
}

// --- The start of a round ---

void MatchRoom::game_start() {
  // A second call does nothing; otherwise the rules would start twice and the panel would be
  // shifted down again.
  if (started_) return;
  started_ = true;
  const PlayerRun& run = *services_.run;
  // The bar needs this cat's limits for the run's difficulty before the rules report any xp to it.
  if (run.cat) parts_.multi_bar->xp_limits = run.cat->xp_limits_for(run.difficulty);
  engine::SceneTree* tree = get_tree();
  // A room that is not in a tree yet borrows the stage's tree, so that the start can still be
  // deferred.
  if (!tree) tree = &services_.stage->tree();
  // Deferred, so the caller finishes its current work first. setup_layout must run before the
  // rules start: it writes a full deck count and resets the end panel, and would overwrite what
  // the rules had already reported if it came later.
  tree->call_deferred(this, [this] {
    setup_layout();
    game_->game_start();
  });
}

void MatchRoom::setup_layout() {
  const PlayerRun& run = *services_.run;
  const int deck_size = static_cast<int>(run.deck.size());
  deck_count_update(deck_size, deck_size);
  // The shift is relative to the place area_fit chose: from y 300 down to 380. It must be applied
  // once for each setup_animate, which moves the panel back by the same amount.
  parts_.bottom_panel->set_position(parts_.bottom_panel->get_position() + kPanelStart);
  opacity_set(*parts_.bottom_panel, 0.0f);
  Hat& hat = *parts_.hat;
  hat.set_rotation(0.0f);
  hat.set_scale({0.1f, 0.1f});
  opacity_set(hat, 0.0f);
  parts_.round_complete->reset();
  parts_.board->show();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->tween_interval(kSetupAnimateDelay);
  tween->tween_callback([this] { setup_animate(); });
}

// Runs two tweens side by side, one for the panel and one for the hat, both starting from the
// hidden state that setup_layout left. The hat has its own so that its long delays do not hold up
// the panel's closing step.
void MatchRoom::setup_animate() {
  engine::Control* panel = parts_.bottom_panel;
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_property(panel, &engine::Control::get_position, &engine::Control::set_position,
                       panel->get_position() - kPanelStart, 0.65)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween_opacity(*tween, panel, 1.0f, 0.35);
  // With the pivot in the middle, the stretch to 1.2 grows the panel upwards and downwards alike
  // instead of from its top edge.
  panel->set_pivot_offset(kPanelSize * 0.5f);
  tween
      ->tween_property(panel, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.0f, 1.2f), 0.28)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  // The tween is parallel, so without chain() this return to normal height would run against the
  // stretch above, both writing the scale at once.
  tween->chain()
      ->tween_property(panel, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.0f, 1.0f), 0.22)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  parts_.match_row->animation_round_start();

  Hat* hat = parts_.hat;
  engine::Tween* hat_tween = create_tween();
  if (!hat_tween) return;
  hat_tween->set_parallel(true);
  // The hat starts to fade in at 0.5 s, while still at a tenth of its size, then turns and grows
  // from 1.0 to 1.8 s; the fade ends last, at 2.5 s.
  hat_tween
      ->tween_property(hat, &engine::Node2D::get_rotation, &engine::Node2D::set_rotation,
                       20.0f * 3.14159265f / 180.0f, 0.8)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT)
      .set_delay(1.0);
  hat_tween
      ->tween_property(hat, &engine::Node2D::get_scale, &engine::Node2D::set_scale,
                       engine::Vec2(1.0f, 1.0f), 0.8)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT)
      .set_delay(1.0);
  tween_opacity(*hat_tween, hat, 1.0f, 2.0).set_delay(0.5);
}

void MatchRoom::deck_viewer_open() {
  // While the viewer opened earlier is still alive, another press is ignored, so viewers never
  // stack.
  if (deck_viewer_.get()) return;
  auto* viewer =
      add_child(std::make_unique<DeckViewer>(*services_.stage, *services_.audio, services_.cards));
  // Above the effects layer's 80, so floating texts and coins do not cover the open viewer.
  viewer->set_z_index(90);
  // The viewer gets the run's whole deck, not just the cards left to deal.
  viewer->cards_set(services_.run->deck);
  deck_viewer_ = viewer;
}

// --- Every frame ---

void MatchRoom::process(double delta) {
  game_->process(delta);
}

// Views are keyed by the address of the card's data, so an equal copy of a card finds nothing.
// Callers must handle null, as a card has no view until card_view_make has run for it.
Card* MatchRoom::card_view(const CardData& card_data) const {
  const auto found = card_views_.find(&card_data);
  return found == card_views_.end() ? nullptr : found->second;
}

const engine::AudioPlayer* MatchRoom::sound(const std::string& name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second.get();
}

void MatchRoom::sound_play(const std::string& name) {
  const auto found = sounds_.find(name);
  if (found != sounds_.end()) found->second->play();
}

// From silence up to its natural volume; a sound already playing goes on as it is.
void MatchRoom::sound_fade_in(const std::string& name, double seconds) {
  const auto found = sounds_.find(name);
  if (found == sounds_.end() || found->second->is_playing()) return;
  engine::AudioPlayer* player = found->second.get();
  // Silence is set before play(), so no full-volume start is heard.
  player->set_volume_db(engine::linear_to_db(0.0f));
  if (engine::Tween* tween = create_tween()) {
    // The tween runs over linear volume and converts each step to decibels, because a straight
    // line in decibels would sound uneven: 0.5 becomes about -6 dB and the final 1.0 becomes 0 dB.
    tween->tween_method<float>(
        [player](float volume) { player->set_volume_db(engine::linear_to_db(volume)); }, 0.0f, 1.0f,
        seconds);
  }
  player->play();
}
