/*
 * Moves focus between a four-by-four board and a row of match views by changing the indices and
 * flags in RoomFocus. Scrolling is only requested through the returned FocusMove, since the row
 * window is read-only here. When both flags are set, the board takes precedence in navigation and
 * in the reported target.
 */
#include "rules/match/board_focus.h"

#include <algorithm>

namespace {

constexpr int SIDE = 4;
constexpr int POSITIONS = SIDE * SIDE;

FocusMove board_navigate(RoomFocus& focus, FocusDirection direction, const MatchRowWindow& row) {
  FocusMove move;
  move.handled = true;
  int& i = focus.board_focus_i;
  // Brings a stray index onto the board before the row and column arithmetic relies on it.
  i = std::clamp(i, 0, POSITIONS - 1);
  switch (direction) {
    case FocusDirection::UP:
      if (i >= SIDE) {
        i -= SIDE;
      } else if (row.views > 0) {
        const int shown = std::min(row.views, row.max_show);
        focus.board_focusing = false;
        focus.match_row_focusing = true;
        // Maps the column onto the visible views: with leftmost 2 and four shown, column 3 lands
        // on view 2 + 3 * 4 / 4 = 5; with two shown, on 2 + 3 * 2 / 4 = 3.
        focus.match_row_focus_i = std::clamp(row.leftmost + i * shown / SIDE, 0, row.views - 1);
      }
      break;
    case FocusDirection::DOWN:
      if (i < POSITIONS - SIDE) i += SIDE;
      break;
    case FocusDirection::LEFT:
      if (i % SIDE > 0) {
        --i;
      } else {
        focus.board_focusing = false;
        // board_focus_i stays as it is, so the row is remembered after the focus leaves.
        move.give_left = true;
      }
      break;
    case FocusDirection::RIGHT:
      if (i % SIDE < SIDE - 1) ++i;
      break;
  }
  return move;
}

FocusMove row_navigate(RoomFocus& focus, FocusDirection direction, const MatchRowWindow& row) {
  FocusMove move;
  move.handled = true;
  int& i = focus.match_row_focus_i;
  // With no views the upper bound would be -1, below the lower one, which std::clamp doesn't
  // allow.
  i = std::clamp(i, 0, std::max(row.views - 1, 0));
  switch (direction) {
    case FocusDirection::LEFT:
      if (i > 0) --i;
      if (i < row.leftmost) move.scroll_leftmost = i;
      break;
    case FocusDirection::RIGHT:
      if (i < row.views - 1) ++i;
      // With leftmost 2 and max_show 4, views 2 to 5 are visible, so stepping to 6 asks for a
      // scroll.
      if (i > row.leftmost + row.max_show - 1) move.scroll_rightmost = i;
      break;
    case FocusDirection::DOWN:
      focus.match_row_focusing = false;
      focus.board_focusing = true;
      break;
    case FocusDirection::UP:
      break;
  }
  return move;
}

}  // namespace

FocusMove focus_navigate(RoomFocus& focus, FocusDirection direction, const MatchRowWindow& row) {
  if (focus.board_focusing) return board_navigate(focus, direction, row);
  if (focus.match_row_focusing) return row_navigate(focus, direction, row);
  return FocusMove{};
}

FocusTarget focus_target(const RoomFocus& focus, bool card_at_board_focus) {
  using Kind = FocusTarget::Kind;
  if (focus.board_focusing)
    return FocusTarget{card_at_board_focus ? Kind::CARD : Kind::SLOT, focus.board_focus_i};
  if (focus.match_row_focusing) return FocusTarget{Kind::MATCH_VIEW, focus.match_row_focus_i};
  return FocusTarget{};
}
