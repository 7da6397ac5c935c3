// The match room's input: presses on the background, the pointer for the match row's tilt,
// keyboard and controller focus on the board and the row (the rules move it, the room shows
// it), and the developer's keys.
#include <string>

#include "engine/canvas/viewport.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/keys.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "screens/match_room/match_room.h"
#include "views/cards/card.h"
#include "views/cards/card_slot.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"
#include "views/match/round_complete.h"

namespace {

struct DirectionAction {
  const char* action;
  FocusDirection direction;
};
// Tried from the top, and the input handler stops at the first action that matches, so an event
// bound to two directions moves the focus once.
constexpr DirectionAction kDirections[] = {
    {"ui_up", FocusDirection::UP},
    {"ui_down", FocusDirection::DOWN},
    {"ui_left", FocusDirection::LEFT},
    {"ui_right", FocusDirection::RIGHT},
};

}  // namespace

// The pointer's position is local to the room. It goes through canvas coordinates before the row's
// own, so the tilt stays right wherever the row sits in the room.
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
  const RoomFocus& focus = game_->focus;
  // With neither the board nor the row in focus the event is left unhandled, so others can still
  // take it.
  if ((!focus.board_focusing && !focus.match_row_focusing) || !event.is_pressed()) return;
  const engine::InputMap* map = services_.stage->viewport().get_input_map();
  const auto* named = event.get_if<engine::ActionEvent>();
  // With an input map, any event bound to the action counts. Without one, only an event that
  // carries the action's name does.
  for (const DirectionAction& entry : kDirections) {
    const bool is_action =
        map ? map->event_is_action(event, entry.action) : named && named->action == entry.action;
    if (!is_action) continue;
    event.set_handled();
    // A press that changes the input device ends here: it is already marked handled, but it does
    // not move the focus.
    if (services_.input_ext->input_device_detect_change(event)) return;
    const MatchRow& row = *parts_.match_row;
    // The rules choose the new target from what the row shows. With 9 views, the leftmost at 3 and
    // room for 5, they get {9, 3, 5}.
    game_->focus_direction(entry.direction,
                           MatchRowWindow{static_cast<int>(match_views_.size()),
                                          row.scroll_leftmost_i, row.match_view_max_show});
    return;
  }
}

void MatchRoom::unhandled_input(const engine::InputEvent& event) {
  const auto* key = event.get_if<engine::KeyEvent>();
  // Echoes are dropped, so holding a key down adds one thing and not a stream of them.
  if (!services_.editor_keys || !key || !key->pressed || key->echo) return;
  if (key->keycode == engine::KEY_7) {
    event.set_handled();
    game_->editor_card_pair_add();
  } else if (key->keycode == engine::KEY_8) {
    event.set_handled();
    game_->editor_hat_add();
  }
}

// --- Focus ---

void MatchRoom::focus_take() {
  game_->focus_take();
}

// Clears the old slot and hover marks first, then shows the one new target, so two places are
// never marked by this call.
void MatchRoom::focus_move(const FocusTarget& target) {
  using Kind = FocusTarget::Kind;
  for (CardSlot* slot : slots_) slot->focus_off();
  for (MatchView* view : match_views_) {
    if (view->hovering) view->hover_off();
  }
  // No card keeps a focus it lost, or an accept would turn it over.
  if (target.kind != Kind::CARD) focus_release();
  // A negative index turns into a huge unsigned one, so the range checks below reject it along
  // with indexes past the end.
  const auto i = static_cast<std::size_t>(target.index);
  switch (target.kind) {
    case Kind::NONE:
      break;
    case Kind::CARD:
      if (i < game_->board.size() && game_->board[i]) {
        if (Card* view = card_view(*game_->board[i])) view->grab_focus();
      }
      break;
    case Kind::SLOT:
      if (i < slots_.size()) slots_[i]->focus_on();
      break;
    case Kind::MATCH_VIEW: {
      if (i >= match_views_.size()) break;
      MatchRow& row = *parts_.match_row;
      // Zero is a real place to scroll to, so only a negative value means that the row stays where
      // it is.
      if (target.scroll_leftmost >= 0) row.scroll_to_leftmost_i(target.scroll_leftmost);
      if (target.scroll_rightmost >= 0) row.scroll_to_rightmost_i(target.scroll_rightmost);
      MatchView* view = match_views_[i];
      view->grab_focus();
      view->hover_on();
      break;
    }
  }
}

// Takes the focus only from a control inside the room. One that belongs to another part of the
// screen keeps it.
void MatchRoom::focus_release() {
  engine::Control* owner = services_.stage->viewport().get_focus_owner();
  if (!owner) return;
  // The end-of-round panel's buttons keep theirs.
  const RoundComplete* panel = parts_.round_complete;
  if (is_ancestor_of(owner) && owner != panel && !panel->is_ancestor_of(owner))
    owner->release_focus();
}
