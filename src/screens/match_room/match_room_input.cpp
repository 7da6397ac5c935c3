// The match room's input: presses on the background, the pointer for the match row's tilt,
// keyboard and controller focus on the board and the row, and the developer's keys.
#include <algorithm>
#include <string>

#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/keys.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "screens/match_room/match_room.h"
#include "views/cards/card.h"
#include "views/cards/card_slot.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"

namespace {

constexpr const char* kDirections[] = {"ui_up", "ui_down", "ui_left", "ui_right"};
constexpr int kSide = 4;

}  // namespace

void MatchRoom::gui_input(const engine::InputEvent& event) {
  if (const auto* motion = event.get_if<engine::MouseMotionEvent>()) {
    const engine::Vec2 canvas = to_global({motion->position.x, motion->position.y});
    parts_.match_row->pointer_set(parts_.match_row->to_local(canvas));
    return;
  }
  const auto* mouse = event.get_if<engine::MouseButtonEvent>();
  if (!mouse || mouse->button != engine::MOUSE_BUTTON_LEFT || !mouse->pressed) return;
  game_->background_pressed();
}

void MatchRoom::input(const engine::InputEvent& event) {
  if ((!board_focusing && !match_row_focusing) || !event.is_pressed()) return;
  const engine::InputMap* map = services_.stage->viewport().get_input_map();
  const auto* named = event.get_if<engine::ActionEvent>();
  for (const char* action : kDirections) {
    const bool is_action =
        map ? map->event_is_action(event, action) : named && named->action == action;
    if (!is_action) continue;
    event.set_handled();
    if (services_.input_ext->input_device_detect_change(event)) return;
    focus_action(action);
    return;
  }
}

void MatchRoom::unhandled_input(const engine::InputEvent& event) {
  const auto* key = event.get_if<engine::KeyEvent>();
  if (!services_.editor_keys || !key || !key->pressed || key->echo) return;
  if (key->keycode == engine::KEY_7) {
    event.set_handled();
    CardList pair;
    for (int i = 0; i < 2; ++i) {
      if (CardDataPtr card = CardData::from_key("c004")) pair.push_back(card);
    }
    game_->card_add_random_to_board(pair);
  } else if (key->keycode == engine::KEY_8) {
    event.set_handled();
    const std::vector<std::string> keys = game_data().hat_defs.keys();
    if (keys.empty()) return;
    const auto pick =
        engine::global_rng().randi_range(0, static_cast<std::int64_t>(keys.size()) - 1);
    HatDataPtr hat = HatData::from_key(keys[static_cast<std::size_t>(pick)]);
    if (!hat) return;
    services_.run->hat_add(hat);
    animation_hat_add.emit(*hat);
  }
}

// --- Focus ---

void MatchRoom::turn_started() {
  if (services_.input_ext->gui_focus()) focus_take();
}

void MatchRoom::focus_take() {
  match_row_focusing = false;
  board_focusing = true;
  board_focus_set(board_focus_i);
}

void MatchRoom::board_focus_set(int i) {
  board_focus_i = std::clamp(i, 0, MatchGame::BOARD_SIZE - 1);
  for (CardSlot* slot : slots_) slot->focus_off();
  const CardDataPtr& card = game_->board[static_cast<std::size_t>(board_focus_i)];
  if (Card* view = card ? card_view(*card) : nullptr) {
    view->grab_focus();
  } else if (board_focus_i < static_cast<int>(slots_.size())) {
    slots_[static_cast<std::size_t>(board_focus_i)]->focus_on();
  }
}

void MatchRoom::match_row_focus_set(int i) {
  if (match_views_.empty()) return;
  const int count = static_cast<int>(match_views_.size());
  match_row_focus_i = std::clamp(i, 0, count - 1);
  MatchRow& row = *parts_.match_row;
  if (match_row_focus_i < row.scroll_leftmost_i) {
    row.scroll_to_leftmost_i(match_row_focus_i);
  } else if (match_row_focus_i >= row.scroll_leftmost_i + row.match_view_max_show) {
    row.scroll_to_rightmost_i(match_row_focus_i);
  }
  for (MatchView* view : match_views_) {
    if (view->hovering) view->hover_off();
  }
  MatchView* view = match_views_[static_cast<std::size_t>(match_row_focus_i)];
  view->grab_focus();
  view->hover_on();
}

bool MatchRoom::focus_action(const std::string& action) {
  if (match_row_focusing) {
    if (action == "ui_left") {
      match_row_focus_set(match_row_focus_i - 1);
    } else if (action == "ui_right") {
      match_row_focus_set(match_row_focus_i + 1);
    } else if (action == "ui_down") {
      for (MatchView* view : match_views_) {
        if (view->hovering) view->hover_off();
      }
      match_row_focusing = false;
      board_focusing = true;
      board_focus_set(board_focus_i);
    }
    return true;
  }
  const int row = board_focus_i / kSide;
  const int column = board_focus_i % kSide;
  if (action == "ui_up") {
    if (row > 0) {
      board_focus_set(board_focus_i - kSide);
    } else if (!match_views_.empty()) {
      const MatchRow& match_row = *parts_.match_row;
      const int shown =
          std::min(static_cast<int>(match_views_.size()), match_row.match_view_max_show);
      board_focusing = false;
      match_row_focusing = true;
      for (CardSlot* slot : slots_) slot->focus_off();
      match_row_focus_set(match_row.scroll_leftmost_i + board_focus_i * shown / kSide);
    }
  } else if (action == "ui_down") {
    if (row < kSide - 1) board_focus_set(board_focus_i + kSide);
  } else if (action == "ui_left") {
    if (column > 0) {
      board_focus_set(board_focus_i - 1);
    } else {
      board_focusing = false;
      for (CardSlot* slot : slots_) slot->focus_off();
      if (engine::Control* owner = services_.stage->viewport().get_focus_owner())
        owner->release_focus();
      focus_give.emit("ui_left");
    }
  } else if (action == "ui_right") {
    if (column < kSide - 1) board_focus_set(board_focus_i + 1);
  }
  return true;
}
