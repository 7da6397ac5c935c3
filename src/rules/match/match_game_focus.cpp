// Keyboard and controller focus in the match room: the board's focused position and the
// match row's focused view, moved by the directions, taken at each turn start in focus mode,
// passed to the empty slot when its card is matched away, and let go at the scoring.
#include <string>

#include "rules/match/match_game.h"

void MatchGame::focus_take() {
  focus.board_focusing = true;
  focus.match_row_focusing = false;
  focus_show();
}

FocusMove MatchGame::focus_direction(FocusDirection direction, const MatchRowWindow& row) {
  const FocusMove move = focus_navigate(focus, direction, row);
  if (!move.handled) return move;
  // Let go before the hat stack takes it.
  focus_show(move.scroll_leftmost, move.scroll_rightmost);
  if (move.give_left) focus_give.emit("ui_left");
  return move;
}

void MatchGame::focus_device_changed(bool focus_mode_on) {
  if (focus_mode_on) return;
  focus = RoomFocus{};
}

FocusTarget MatchGame::focus_target() const {
  const int i = focus.board_focus_i;
  const bool card = i >= 0 && i < BOARD_SIZE && board[static_cast<std::size_t>(i)] != nullptr;
  return ::focus_target(focus, card);
}

void MatchGame::focus_show(int scroll_leftmost, int scroll_rightmost) {
  FocusTarget target = focus_target();
  target.scroll_leftmost = scroll_leftmost;
  target.scroll_rightmost = scroll_rightmost;
  looks_.focus_move(target);
}
