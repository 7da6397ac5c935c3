// Keyboard and controller focus in the match room: the directions over the board and the
// match row, and what holds the focus after a turn start, a press, a match and the scoring.
#include <gtest/gtest.h>

#include "match_fixture.h"
#include "rules/match/board_focus.h"

namespace {

using Kind = FocusTarget::Kind;

// Each row holds both results of focus_navigate: `after` is the RoomFocus as the call leaves it,
// `move` the FocusMove it returns. `what` names the row in the trace when a check fails.
struct NavigationCase {
  const char* what;
  RoomFocus before;
  FocusDirection direction;
  MatchRowWindow row;
  RoomFocus after;
  FocusMove move;
};

// Board positions run row by row, four to a row, so UP takes 4 off the index and DOWN adds 4: 9
// goes up to 5, and 5 goes down to 9.
RoomFocus on_board(int i) {
  return RoomFocus{true, i, false, 0};
}
// The board index stays in the focus while the match row holds it, because DOWN from the row goes
// back to that position.
RoomFocus on_row(int board_i, int view) {
  return RoomFocus{false, board_i, true, view};
}
// The move of a direction the room handled itself, without giving the focus to the left and
// without a scroll. In both scroll fields -1 means that the row stays where it is.
FocusMove taken() {
  return FocusMove{true, false, -1, -1};
}

TEST(BoardFocusTest, DirectionsMoveOverTheBoardAndTheMatchRow) {
  using D = FocusDirection;
  // The window's fields are the number of views, the first visible view and how many views fit.
  // {6, 2, 4} shows views 2 to 5, so a step to view 1 or 6 has to scroll.
  const MatchRowWindow none{0, 0, 4};
  const MatchRowWindow two{2, 0, 4};
  const MatchRowWindow six_from_2{6, 2, 4};  // views 2 to 5 visible
  // Going up from the top row lands on a visible view. With six views scrolled to 2, column 0
  // reaches view 2 and column 2 reaches view 4; with only two views, column 3 reaches view 1. A
  // step against an edge still counts as handled even though the focus stays, while a direction
  // without any focus returns the default FocusMove.
  const std::vector<NavigationCase> cases = {
      {"up a row", on_board(9), D::UP, none, on_board(5), taken()},
      {"down a row", on_board(5), D::DOWN, none, on_board(9), taken()},
      {"down from the bottom row stays", on_board(13), D::DOWN, none, on_board(13), taken()},
      {"right within the row", on_board(4), D::RIGHT, none, on_board(5), taken()},
      {"right at the right column stays", on_board(7), D::RIGHT, none, on_board(7), taken()},
      {"left within the row", on_board(6), D::LEFT, none, on_board(5), taken()},
      {"left from the left column gives the focus away", on_board(8), D::LEFT, none,
       RoomFocus{false, 8, false, 0}, FocusMove{true, true, -1, -1}},
      {"up from the top row without views stays", on_board(2), D::UP, none, on_board(2), taken()},
      {"up from the top row: the view below the column's share", on_board(3), D::UP, two,
       on_row(3, 1), taken()},
      {"up from the top row of a scrolled row", on_board(2), D::UP, six_from_2, on_row(2, 4),
       taken()},
      {"up from the first column of a scrolled row", on_board(0), D::UP, six_from_2, on_row(0, 2),
       taken()},
      {"row: right within the window", on_row(1, 3), D::RIGHT, six_from_2, on_row(1, 4), taken()},
      {"row: right out of the window scrolls it", on_row(1, 5), D::RIGHT, MatchRowWindow{7, 2, 4},
       on_row(1, 6), FocusMove{true, false, -1, 6}},
      {"row: left out of the window scrolls it", on_row(1, 2), D::LEFT, six_from_2, on_row(1, 1),
       FocusMove{true, false, 1, -1}},
      {"row: left at the first view stays", on_row(1, 0), D::LEFT, two, on_row(1, 0), taken()},
      {"row: right at the last view stays", on_row(1, 1), D::RIGHT, two, on_row(1, 1), taken()},
      {"row: down returns to the board where it was", on_row(6, 1), D::DOWN, two,
       RoomFocus{true, 6, false, 1}, taken()},
      {"row: up does nothing", on_row(6, 1), D::UP, two, on_row(6, 1), taken()},
      {"no focus: not taken", RoomFocus{}, D::UP, two, RoomFocus{}, FocusMove{}},
  };
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // focus_navigate changes the focus it is given, so it works on a copy and the case stays
    // const.
    RoomFocus focus = c.before;
    const FocusMove move = focus_navigate(focus, c.direction, c.row);
    // The fields are compared one by one, so a failure names the one that differs. The indexes are
    // checked even when their part has lost the focus: "down returns to the board" expects view 1
    // to be remembered.
    EXPECT_EQ(focus.board_focusing, c.after.board_focusing);
    EXPECT_EQ(focus.board_focus_i, c.after.board_focus_i);
    EXPECT_EQ(focus.match_row_focusing, c.after.match_row_focusing);
    EXPECT_EQ(focus.match_row_focus_i, c.after.match_row_focus_i);
    EXPECT_EQ(move.handled, c.move.handled);
    EXPECT_EQ(move.give_left, c.move.give_left);
    EXPECT_EQ(move.scroll_leftmost, c.move.scroll_leftmost);
    EXPECT_EQ(move.scroll_rightmost, c.move.scroll_rightmost);
  }
}

class MatchFocusTest : public MatchGameTest {
 protected:
  // A room whose screens navigate by focus while `focus_mode_` holds.
  MatchGame& focused_room() {
    // The room is built only while game_ is empty, so a test calls this before start() and resets
    // game_ to get a new one.
    if (!game_) {
      // The lambda reads focus_mode_ at each call instead of copying its value, so a room that is
      // already built sees a later change of the flag.
      MatchGameServices services{&run(), &rules_.profile(), &tutorials_, nullptr,
                                 [this] { return focus_mode_; }};
      game_ = std::make_unique<MatchGame>(services, &looks_);
      game_->rng_board.set_seed(seed_);
    }
    return *game_;
  }
  // An index of -2 lies outside the board, so an empty record matches no card or slot that a test
  // expects.
  FocusTarget last_focus() const {
    return looks_.focus_moves.empty() ? FocusTarget{Kind::NONE, -2} : looks_.focus_moves.back();
  }
  bool focus_mode_ = true;
};

TEST_F(MatchFocusTest, TheBoardTakesTheFocusAtEachTurnStartInFocusModeOnly) {
  for (const bool mode : {true, false}) {
    SCOPED_TRACE(mode ? "focus mode" : "pointer");
    // The second pass needs its own room, deck and record. deck_set appends to the deck, so
    // without the clear the pointer pass would play with eight cards, and the recorded move of the
    // first pass would break its expected count of 0.
    game_.reset();
    run().deck.clear();
    looks_ = RecordingLooks{};
    focus_mode_ = mode;
    deck_set("AABB");
    focused_room();
    start();
    EXPECT_EQ(room().focus.board_focusing, mode);
    EXPECT_EQ(looks_.focus_moves.size(), mode ? 1u : 0u);
    if (mode) {
      // The kind of the target depends on what lies at position 0, so the check holds whether or
      // not the deal put a card there.
      const bool card_at_0 = room().board[0] != nullptr;
      EXPECT_EQ(last_focus(), (FocusTarget{card_at_0 ? Kind::CARD : Kind::SLOT, 0}));
    }
  }
}

TEST_F(MatchFocusTest, APressKeepsTheFocusOnTheCardAndAMatchLeavesItOnTheEmptySlot) {
  deck_set("AABB");
  focused_room();
  start();
  // In a test body on_board is the fixture's member, which finds a card by key and copy number. It
  // hides the helper above that builds a RoomFocus.
  const CardDataPtr first = on_board("A", 0);
  const CardDataPtr second = on_board("A", 1);
  press(first);
  EXPECT_EQ(room().focus.board_focus_i, first->board_i);
  EXPECT_EQ(room().focus_target(), (FocusTarget{Kind::CARD, first->board_i}));
  // Cleared before the second press, so front() below is the first move that the match itself
  // causes.
  looks_.focus_moves.clear();
  // Read before the press, because the match takes the card off the board and its position would
  // be lost.
  const int matched_at = second->board_i;
  room().card_pressed(*second);
  settle();
  ASSERT_EQ(room().match_number, 1);
  // The card flew into the match row; its slot holds the focus, at once and after the next
  // turn start alike.
  ASSERT_FALSE(looks_.focus_moves.empty());
  EXPECT_EQ(looks_.focus_moves.front(), (FocusTarget{Kind::SLOT, matched_at}));
  EXPECT_EQ(last_focus(), (FocusTarget{Kind::SLOT, matched_at}));
}

TEST_F(MatchFocusTest, TheLeftColumnGivesTheFocusToTheHatStackAndFocusTakeBringsItBack) {
  deck_set("AABB");
  focused_room();
  start();
  std::vector<std::string> given;
  room().focus_give.connect([&](const std::string& action) { given.push_back(action); });
  // Position 4 starts the second row, so LEFT has no column to go to and the room gives the focus
  // away.
  room().focus.board_focus_i = 4;
  const FocusMove move = room().focus_direction(FocusDirection::LEFT, MatchRowWindow{});
  EXPECT_TRUE(move.give_left);
  EXPECT_EQ(given, (std::vector<std::string>{"ui_left"}));
  EXPECT_FALSE(room().focus.board_focusing);
  EXPECT_EQ(last_focus(), FocusTarget{});  // let go before the hat stack takes it
  // Without the focus the room takes no direction.
  EXPECT_FALSE(room().focus_direction(FocusDirection::RIGHT, MatchRowWindow{}).handled);
  // Giving the focus away clears only the flag and keeps the index, so taking it back resumes at
  // 4, and RIGHT then reaches 5.
  room().focus_take();
  EXPECT_TRUE(room().focus.board_focusing);
  EXPECT_EQ(room().focus.board_focus_i, 4);
  EXPECT_EQ(last_focus().index, 4);
  room().focus_direction(FocusDirection::RIGHT, MatchRowWindow{});
  EXPECT_EQ(last_focus().index, 5);
}

TEST_F(MatchFocusTest, AViewBroughtIntoSightTellsTheLooksHowTheRowScrolls) {
  deck_set("AABB");
  focused_room();
  start();
  struct Case {
    const char* what;
    int view;
    FocusDirection direction;
    FocusTarget shown;
  };
  const MatchRowWindow row{7, 2, 4};  // views 2 to 5 visible
  // The last two numbers of `shown` are the leftmost and rightmost view to scroll to. RIGHT from 5
  // reaches 6, which has to become the rightmost view; LEFT from 2 reaches 1, which has to become
  // the leftmost; 3 to 4 stays inside the window and leaves both at -1.
  const std::vector<Case> cases = {
      {"right past the window", 5, FocusDirection::RIGHT, {Kind::MATCH_VIEW, 6, -1, 6}},
      {"left past the window", 2, FocusDirection::LEFT, {Kind::MATCH_VIEW, 1, 1, -1}},
      {"within the window", 3, FocusDirection::RIGHT, {Kind::MATCH_VIEW, 4, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The focus is written directly, so the row can be tested with seven views without playing
    // seven matches.
    room().focus = RoomFocus{false, 0, true, c.view};
    room().focus_direction(c.direction, row);
    EXPECT_EQ(last_focus(), c.shown);
    // The scroll belongs to the move: the focus as it stands says none.
    EXPECT_EQ(room().focus_target(), (FocusTarget{Kind::MATCH_VIEW, c.shown.index}));
  }
}

TEST_F(MatchFocusTest, ALeaveOfFocusModeResetsBothFocusesAndTheScoringLetsGo) {
  // The deck is a single pair, so the two presses at the end finish the round.
  deck_set("AA");
  run().hat_cost = 0;
  focused_room();
  start();
  // Both indexes start away from 0, so that the reset shows in each of them. The call with true
  // has to leave this focus alone; only the call with false clears it.
  room().focus = RoomFocus{false, 6, true, 2};
  room().focus_device_changed(true);
  EXPECT_TRUE(room().focus.match_row_focusing);
  room().focus_device_changed(false);
  EXPECT_FALSE(room().focus.board_focusing);
  EXPECT_FALSE(room().focus.match_row_focusing);
  EXPECT_EQ(room().focus.board_focus_i, 0);
  EXPECT_EQ(room().focus.match_row_focus_i, 0);
  // The focus goes back to the board first, so that the scoring has something to let go of.
  room().focus_take();
  press_key("A");
  press_key("A");
  ASSERT_TRUE(room().round_ended);
  EXPECT_FALSE(room().focus.board_focusing);
  EXPECT_FALSE(room().focus.match_row_focusing);
  EXPECT_EQ(last_focus(), FocusTarget{});
}

}  // namespace
