// Board focus: where keyboard and controller focus stands in the match room, and how the four
// directions move it over the board's positions and the match row's views.
//
// The board's position i is row i / 4, column i % 4. Up and down move a row, left and right a
// column within the row; up from the top row goes to the match row (when it shows a view), at
// the view below the position's share of the visible window; left from the left column gives
// the focus away (to the hat stack). In the match row left and right move one view, scrolling
// it when the view was out of sight, and down returns to the board where it was left.
//
//   RoomFocus focus{.board_focusing = true, .board_focus_i = 4};
//   focus_navigate(focus, FocusDirection::UP, MatchRowWindow{});  // board_focus_i is 0
#pragma once

enum class FocusDirection { UP, DOWN, LEFT, RIGHT };

struct RoomFocus {
  bool board_focusing = false;
  int board_focus_i = 0;
  bool match_row_focusing = false;
  int match_row_focus_i = 0;
};

// The match row as the focus sees it.
struct MatchRowWindow {
  int views = 0;     // match views in the row
  int leftmost = 0;  // index of the leftmost visible view
  int max_show = 4;  // views visible at once
};

// What a direction did besides moving the indices.
struct FocusMove {
  bool handled = false;       // the room had the focus and took the action
  bool give_left = false;     // the focus left the board by its left column
  int scroll_leftmost = -1;   // the row scrolls so that this view is the leftmost visible
  int scroll_rightmost = -1;  // the row scrolls so that this view is the rightmost visible
};

// What holds the focus: a card on the board, the empty slot of a position, a match view;
// NONE: the room lets the focus go. A direction that brings a view into sight says how the
// row scrolls.
struct FocusTarget {
  enum class Kind { NONE, CARD, SLOT, MATCH_VIEW };
  Kind kind = Kind::NONE;
  int index = -1;             // the board position, or the match view's index
  int scroll_leftmost = -1;   // the row scrolls so that this view is the leftmost visible
  int scroll_rightmost = -1;  // the row scrolls so that this view is the rightmost visible

  bool operator==(const FocusTarget&) const = default;
};

FocusMove focus_navigate(RoomFocus& focus, FocusDirection direction, const MatchRowWindow& row);

// The focus as it stands; `card_at_board_focus`: a card lies at `board_focus_i`.
FocusTarget focus_target(const RoomFocus& focus, bool card_at_board_focus);
