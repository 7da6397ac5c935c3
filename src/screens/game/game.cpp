/*
 * Runs the game screen: it keeps the hat stack and info bar in place and swaps rooms in the
 * content area beside them. A run goes from hat select to match to shop and back to hat select,
 * where the level rises; when swap_test holds after a match, a swapping hat select comes before
 * the shop. Each room reports its end by a signal, room_end_take accepts it once, and
 * room_fade_out removes the room before the next one is made and faded in. Rooms, tweens and the
 * viewer are held as handles, checked before use because what they name can be freed by then.
 */
#include "screens/game/game.h"

#include <utility>

#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/platform/platform.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/deck/deck_viewer.h"
#include "screens/hat_select/hat_select.h"
#include "screens/pause/pause_menu.h"
#include "screens/transition/transition.h"
#include "views/decor/floating_text.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

using engine::Vec2;

constexpr float kInfoBarHeight = 96.0f;
constexpr float kInfoGap = 24.0f;
constexpr float kStackShare = 0.28f;  // of the screen's width
constexpr const char* kDeckHint = "deck_hint";

RichTextLabelCustomFX* info_label_add(engine::Node& parent, Stage& stage, const char* name) {
  RichTextLabelCustomFX* label = outlined_label_add(parent, stage.text_services(), {40, 8}, name);
  label->set_autowrap(false);
  label->set_fit_content(true);
  return label;
}

}  // namespace

Game::Game(Stage& stage, GameServices services)
    : MainGUIContainer(stage, "Game"), stage_(stage), services_(std::move(services)) {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make();
}

Game::~Game() = default;

void Game::parts_make() {
  parts_.game_inner = add_child(std::make_unique<engine::Control>("GameInner"));
  engine::Control& inner = *parts_.game_inner;
  inner.set_mouse_filter(engine::MouseFilter::IGNORE);
  // layout dereferences parts that are made further down, so game_inner must not be resized before
  // parts_make is done.
  inner.resized.connect(this, [this] { layout(); });

  parts_.content = inner.add_child(std::make_unique<engine::Control>("GameContentContainer"));
  parts_.content->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.hat_stack = inner.add_child(std::make_unique<HatStack>(services_.hat_stack()));
  parts_.hat_stack->set_name("HatStack");
  parts_.hat_stack->focus_give.connect(
      this, [this](const std::string& action) { hat_stack_focus_give(action); });

  parts_.info_bar = inner.add_child(std::make_unique<engine::Control>("InfoBar"));
  parts_.info_bar->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.info_hats = info_label_add(*parts_.info_bar, stage_, "InfoHats");
  parts_.info_snacks = info_label_add(*parts_.info_bar, stage_, "InfoSnacks");
  parts_.info_difficulty = info_label_add(*parts_.info_bar, stage_, "InfoDifficulty");
  parts_.deck_button = parts_.info_bar->add_child(std::make_unique<ButtonExt>(
      *services_.input_ext, *services_.audio, stage_.textures(), "DeckButton"));
  parts_.deck_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                menu_box_style(kMenuListColour));
  parts_.deck_count = info_label_add(*parts_.deck_button, stage_, "DeckCount");
  parts_.deck_button->pressed.connect(this, [this] { deck_viewer_open(); });

  parts_.fx_layer = inner.add_child(std::make_unique<engine::Control>("FXLayer"));
  parts_.fx_layer->set_mouse_filter(engine::MouseFilter::IGNORE);

  // Both the pause menu and the deck viewer are children of Game and not of game_inner, so a
  // screen shake does not move them.
  if (services_.pause_menu) {
    parts_.pause_menu = add_child(std::make_unique<PauseMenu>(stage_, services_.pause_menu()));
    parts_.pause_menu->main_menu_path = services_.main_menu_make;
    parts_.pause_menu->feedback_open = services_.feedback_open;
  }
}

// Splits the screen by hand: at 1920 by 1080 the left column is 537.6 wide, with the bar 96 high
// and the stack 984 below it, and the content gets the other 1382.4 at full height.
void Game::layout() {
  const Vec2 size = parts_.game_inner->get_size();
  const float left = size.x * kStackShare;
  parts_.info_bar->set_position({0.0f, 0.0f});
  parts_.info_bar->set_size({left, kInfoBarHeight});
  parts_.hat_stack->set_position({0.0f, kInfoBarHeight});
  parts_.hat_stack->set_size({left, size.y - kInfoBarHeight});
  parts_.content->set_position({left, 0.0f});
  parts_.content->set_size({size.x - left, size.y});
  for (int i = 0; i < parts_.content->get_child_count(); ++i) {
    if (auto* room = dynamic_cast<engine::Control*>(parts_.content->get_child(i))) {
      room->set_size(parts_.content->get_size());
    }
  }
  parts_.fx_layer->set_size(size);
  run_info_update();
}

void Game::on_ready() {
  apply_anchors();
  layout_children();
  PlayerRun& run = *services_.run;
  // A run must exist before room_resume reads its room; a loaded one is kept as it is.
  if (!run.loaded) run.game_new(kStartCat, 0);
  room_resume();
  parts_.hat_stack->cat_data_set(run.cat);
  if (engine::SceneTree* tree = get_tree()) {
    HatStack* stack = parts_.hat_stack;
    // The drop is put off until the tree runs its deferred calls, and reads the run's hats then
    // and not now.
    tree->call_deferred(stack,
                        [this, stack] { stack->hats_initial_drop_set(services_.run->hats); });
  }
  run_info_update();
}

// Enters the run's room without a fade and without hat_select_start, so resuming at hat select
// does not raise the level again. Saved room data picks continue over new; a match is started by
// game_start either way.
void Game::room_resume() {
  PlayerRun& run = *services_.run;
  const bool saved = run.room_data.is_object() && !run.room_data.empty();
  switch (run.room) {
    case GameRoom::HAT_SELECT:
      if (HatSelect* room = hat_select_create(false)) {
        saved ? room->hat_select_continue() : room->hat_select_new();
      }
      break;
    case GameRoom::MATCH:
      deck_copy_take();
      if (MatchRoomBase* room = match_game_create()) room->game_start();
      break;
    case GameRoom::SHOP:
      if (ShopRoomBase* room = shop_create()) saved ? room->shop_continue() : room->shop_new();
      break;
    // The same choice as in match_game_end: the swapping hat select or the shop, either one begun
    // anew.
    case GameRoom::MATCH_GAME_WON:
      if (swap_test()) {
        if (HatSelect* room = hat_select_create(true)) room->hat_select_new();
      } else if (ShopRoomBase* room = shop_create()) {
        room->shop_new();
      }
      break;
  }
}

// The stack shares the run's hat: the won hat is the run's by now (or still its goal).
std::shared_ptr<HatData> Game::run_hat_find(const HatData& hat) const {
  const PlayerRun& run = *services_.run;
  // Compares addresses, not keys, so two hats of the same kind are told apart. No match gives
  // null, and the caller then adds nothing.
  for (const auto& held : run.hats) {
    if (held.get() == &hat) return held;
  }
  return run.hat_goal.get() == &hat ? run.hat_goal : nullptr;
}

// True when the level equals the cat's `levels` and the last hat held is kSwapHat; a missing cat,
// no hats or a null last hat give false.
bool Game::swap_test() const {
  const PlayerRun& run = *services_.run;
  return run.cat && run.level == run.cat->levels && !run.hats.empty() && run.hats.back() &&
         run.hats.back()->key == kSwapHat;
}

// Adds the room, sizes it at once, since layout runs only when game_inner is resized, and records
// it as the one whose end counts.
template <class Room>
Room* Game::room_add(std::unique_ptr<Room> made) {
  Room* room = parts_.content->add_child(std::move(made));
  room->set_size(parts_.content->get_size());
  room_ = room;
  return room;
}

HatSelect* Game::hat_select_create(bool swap) {
  HatSelectServices room_services{stage_,         *services_.audio,    *services_.input_ext,
                                  *services_.run, *services_.settings, services_.analytics,
                                  services_.hats, services_.cards};
  HatSelect* room = room_add(std::make_unique<HatSelect>(room_services));
  room->hat_swap = swap;
  room->hat_select_completed.connect(this, [this, room] {
    if (room_end_take(room)) hat_select_end();
  });
  room->hat_swap_visual.connect(this, [this](const std::shared_ptr<HatData>& old_hat,
                                             const std::shared_ptr<HatData>& new_hat) {
    parts_.hat_stack->hat_swap_visual(old_hat, new_hat);
    run_info_update();
  });
  room->deck_viewer_open.connect(this, [this] { deck_viewer_open(); });
  hat_select_ = room;
  return room;
}

// Returns null when no maker is given; callers test for that. The room is not started here, so its
// signals are connected before game_start can raise them.
MatchRoomBase* Game::match_game_create() {
  if (!services_.rooms.match_room_make) {
    engine::log_error("[game] match room not available");
    return nullptr;
  }
  const PlayerRun& run = *services_.run;
  if (services_.platform) {
    std::string presence =
        Utils::placeholder_fill("Stacking %d/%d Hats", std::to_string(run.hats.size()));
    presence = Utils::placeholder_fill(presence, std::to_string(run.cat ? run.cat->levels : 0));
    services_.platform->steam_update_rich_text(presence);
  }
  MatchRoomBase* room = room_add(services_.rooms.match_room_make());
  room->run_info_update.connect(this, [this] { run_info_update(); });
  room->match_game_ended.connect(this, [this, room] {
    if (room_end_take(room)) match_game_end();
  });
  room->back_to_main_menu.connect(this, [this] { back_to_main_menu(); });
  // The signal hands over a plain reference, but the stack is given a shared pointer, so the run's
  // own pointer to that hat is looked up first.
  room->animation_hat_add.connect(this, [this](HatData& hat) {
    if (std::shared_ptr<HatData> held = run_hat_find(hat)) parts_.hat_stack->hat_add(held);
  });
  room->focus_give.connect(this,
                           [this](const std::string& action) { game_content_focus_give(action); });
  room->screen_shake.connect(this, [this](double strength, double duration, double frequency) {
    screen_shake(strength, duration, frequency);
  });
  match_game_ = room;
  return room;
}

ShopRoomBase* Game::shop_create() {
  if (!services_.rooms.shop_make) {
    engine::log_error("[game] shop not available");
    return nullptr;
  }
  ShopRoomBase* room = room_add(services_.rooms.shop_make());
  room->shop_exit.connect(this, [this, room] {
    if (room_end_take(room)) shop_end();
  });
  room->screen_shake.connect(this, [this](double strength, double duration, double frequency) {
    screen_shake(strength, duration, frequency);
  });
  room->run_info_update.connect(this, [this] { run_info_update(); });
  shop_ = room;
  return room;
}

bool Game::room_end_take(const engine::Control* ending) {
  // Only the room shown now ends, and only once: a second Exit must not raise the level again.
  return ending && ending == room_.get();
}

// tween_ holds the one room fade in progress; a fade still running is killed so that two do not
// drive opacity together.
void Game::room_fade_in(engine::Control& room) {
  if (engine::Tween* running = tween_.get()) running->kill();
  opacity_set(room, 0.0f);
  engine::Tween* tween = create_tween();
  tween_opacity(*tween, &room, 1.0f, kFadeSeconds);
  tween_ = tween;
}

// Empties room_ at once, so during the fade room_end_take refuses further ends and room_rebuild
// does nothing. The steps run in sequence: opacity, then queueing the room to be freed, then
// `next`. With no room to fade, `next` still runs.
void Game::room_fade_out(std::function<void()> next) {
  engine::ObjectRef<engine::Control> ending = room_;
  room_ = {};
  if (engine::Tween* running = tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (engine::Control* room = ending.get()) tween_opacity(*tween, room, 0.0f, kFadeSeconds);
  tween->tween_callback([ending, next = std::move(next)] {
    if (engine::Control* room = ending.get()) room->queue_free();
    next();
  });
  tween_ = tween;
}

void Game::hat_select_end() {
  const bool swap = hat_select() && hat_select()->hat_swap;
  if (!swap && !services_.rooms.match_room_make) {
    // Nothing to lead to: the hat room stays.
    engine::log_error("[game] match room not available");
    return;
  }
  if (swap && !services_.rooms.shop_make) {
    engine::log_error("[game] shop not available");
    return;
  }
  room_fade_out([this, swap] { swap ? shop_start() : match_game_start(); });
}

// Copies the deck before the match can change its cards, and closes a viewer opened in the room
// before. The new room is made transparent ahead of game_start, so nothing of it shows before the
// fade.
void Game::match_game_start() {
  deck_copy_take();
  deck_viewer_close();
  MatchRoomBase* room = match_game_create();
  if (!room) return;
  opacity_set(*room, 0.0f);
  room->game_start();
  room_fade_in(*room);
}

void Game::match_game_end() {
  // Bonus sources last no longer than the match: they are cleared from the run's cards before the
  // next room is made.
  for (const CardDataPtr& card : services_.run->deck) {
    if (card) card->sources_bonus.clear();
  }
  const bool swap = swap_test();
  if (!swap && !services_.rooms.shop_make) {
    engine::log_error("[game] shop not available");
    return;
  }
  room_fade_out([this, swap] { swap ? hat_select_start(true) : shop_start(); });
}

void Game::shop_start() {
  deck_viewer_close();
  ShopRoomBase* room = shop_create();
  if (!room) return;
  opacity_set(*room, 0.0f);
  room->shop_new();
  room_fade_in(*room);
}

void Game::shop_end() {
  room_fade_out([this] { hat_select_start(); });
}

void Game::hat_select_start(bool swap) {
  // Raised before the room is made, so the new room starts at the new level. A swap leaves it
  // alone: the shop that follows leads back here without swap, and the level rises once.
  if (!swap) services_.run->level += 1;
  deck_viewer_close();
  HatSelect* room = hat_select_create(swap);
  opacity_set(*room, 0.0f);
  room->hat_select_new();
  room_fade_in(*room);
  run_info_update();
}

void Game::back_to_main_menu() {
  if (services_.main_menu_make && services_.transition) {
    services_.transition->start(services_.main_menu_make());
  }
}

// Duplicates each card for the viewer to show during a match; empty entries are dropped, so
// indices can differ from the run's deck.
void Game::deck_copy_take() {
  deck_deep_copy_.clear();
  for (const CardDataPtr& card : services_.run->deck) {
    if (card) deck_deep_copy_.push_back(card->duplicate());
  }
}

void Game::deck_viewer_close() {
  if (DeckViewer* viewer = deck_viewer_.get()) viewer->close();
  // close frees the viewer only later; emptying the handle now lets deck_viewer_open make a new
  // one in the same frame.
  deck_viewer_ = {};
}

bool Game::tutorial_finished(const char* key) const {
  return !services_.settings || services_.settings->tutorial_finished(key);
}

void Game::deck_viewer_open() {
  // Opening the deck is what the hint points to, so it marks the hint finished and queues the
  // settings to be saved.
  if (services_.settings && !tutorial_finished(kDeckHint)) {
    services_.settings->tutorials[kDeckHint] = true;
    services_.settings->queue_save();
  }
  // A viewer closed by its own right click is gone: the handle then holds nothing.
  if (deck_viewer_.get()) return;
  auto* viewer = add_child(std::make_unique<DeckViewer>(stage_, *services_.audio, services_.cards));
  viewer->set_position({0.0f, 0.0f});
  viewer->cards_set(services_.run->room == GameRoom::MATCH ? deck_deep_copy_ : services_.run->deck);
  deck_viewer_ = viewer;
}

void Game::run_info_update() {
  const PlayerRun& run = *services_.run;
  parts_.info_hats->set_text(RichText::get_icon("hat") + " " + std::to_string(run.hats.size()));
  parts_.info_snacks->set_text(RichText::get_icon("snack") + " " +
                               RichText::number_format(run.cat_snacks));
  parts_.info_difficulty->set_visible(run.difficulty > 0);
  parts_.info_difficulty->set_text(RichText::get_icon("difficulty") + " " +
                                   std::to_string(run.difficulty));
  parts_.deck_count->set_text(RichText::get_icon("deck") + " " + std::to_string(run.deck.size()));

  // The bar's labels side by side, each as wide as its content.
  float x = kInfoGap;
  // With labels 80 and 100 wide and difficulty hidden, they start at 24 and 128 and the deck
  // button at 252; a hidden label leaves no gap.
  for (RichTextLabelCustomFX* label :
       {parts_.info_hats, parts_.info_snacks, parts_.info_difficulty}) {
    if (!label->is_visible()) continue;
    const Vec2 size = label->get_minimum_size();
    label->set_size(size);
    label->set_position({x, (kInfoBarHeight - size.y) * 0.5f});
    x += size.x + kInfoGap;
  }
  const Vec2 count_size = parts_.deck_count->get_minimum_size();
  parts_.deck_count->set_size(count_size);
  parts_.deck_count->set_position({0.0f, 0.0f});
  parts_.deck_button->set_custom_minimum_size(count_size);
  parts_.deck_button->set_size(count_size);
  parts_.deck_button->set_pivot_offset(count_size * 0.5f);
  parts_.deck_button->set_position({x, (kInfoBarHeight - count_size.y) * 0.5f});

  if (!tutorial_finished(kDeckHint) && parts_.deck_button->is_visible()) {
    // One hint for a burst of refreshes (a room start refreshes more than once).
    if (engine::Tween* pending = deck_hint_tween_.get()) pending->kill();
    engine::Tween* wait = create_tween();
    if (!wait) return;
    // Each refresh restarts the wait, so the hint comes kDeckHintDelay after the last refresh of
    // the burst.
    wait->tween_interval(kDeckHintDelay);
    wait->tween_callback([this] { deck_hint_show(); });
    deck_hint_tween_ = wait;
  }
}

void Game::deck_hint_show() {
  // Asked again because the player may have opened the deck during the wait.
  if (tutorial_finished(kDeckHint)) return;
  auto* hint = parts_.fx_layer->add_child(std::make_unique<FloatingText>(stage_.text_services()));
  // Both positions are global, so the difference is the button's place inside the effect layer,
  // also while a shake is moving them.
  const Vec2 at =
      parts_.deck_button->get_global_position() - parts_.fx_layer->get_global_position();
  hint->setup("[wave]" + RichText::get_icon("turn") + "[/wave]", at + Vec2{40.0f, 90.0f}, 3.0, 40,
              12, true);
}

void Game::screen_shake(double strength, double duration, double frequency) {
  engine::Control& inner = *parts_.game_inner;
  if (engine::Tween* running = shake_tween_.get()) {
    // A shake cut short leaves game_inner off its place. Going back to the stored position first
    // keeps repeated shakes from adding up; the position is read afresh only when none is running.
    running->kill();
    inner.set_position(shake_original_position_);
  } else {
    shake_original_position_ = inner.get_position();
  }
  if (frequency <= 0.0) return;
  const int steps = static_cast<int>(duration / frequency);
  engine::Tween* tween = create_tween();
  engine::RandomNumberGenerator& rng = engine::global_rng();
  for (int i = 0; i < steps; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / steps;
    const Vec2 offset{static_cast<float>(rng.randf_range(-strength, strength) * fade),
                      static_cast<float>(rng.randf_range(-strength, strength) * fade)};
    tween->tween_property(&inner, &engine::Control::get_position, &engine::Control::set_position,
                          shake_original_position_ + offset, frequency);
  }
  tween->tween_property(&inner, &engine::Control::get_position, &engine::Control::set_position,
                        shake_original_position_, frequency);
  shake_tween_ = tween;
}

// Only a match takes focus from the stack; in other rooms the action has no effect.
void Game::hat_stack_focus_give(const std::string& action) {
  if (action != "ui_right") return;
  if (MatchRoomBase* room = match_game()) room->focus_take();
}

void Game::game_content_focus_give(const std::string& action) {
  if (action == "ui_left") parts_.hat_stack->focus_take();
}

void Game::room_rebuild() {
  engine::Control* current = room_.get();
  if (!current) return;  // between two rooms: nothing to rebuild
  PlayerRun& run = *services_.run;
  const bool saved = run.room_data.is_object() && !run.room_data.empty();
  // The kind and the swap flag are read before the old room is queued to be freed and before a
  // create call overwrites its handle.
  const bool hat_room = current == hat_select();
  const bool match = current == match_game();
  const bool swap = hat_room && hat_select()->hat_swap;
  current->queue_free();
  room_ = {};
  if (hat_room) {
    HatSelect* room = hat_select_create(swap);
    saved ? room->hat_select_continue() : room->hat_select_new();
  } else if (match) {
    if (MatchRoomBase* room = match_game_create()) room->game_start();
  } else if (ShopRoomBase* room = shop_create()) {
    room->shop_continue();
  }
}

// The R key rebuilds the room when the editor service is on; repeats from holding it are ignored.
void Game::unhandled_input(const engine::InputEvent& event) {
  if (!services_.editor) return;
  const auto* key = event.get_if<engine::KeyEvent>();
  if (key && key->pressed && !key->echo && key->keycode == engine::KEY_R) room_rebuild();
}
