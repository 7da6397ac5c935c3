// The match room's services for card, hat and paint definitions, and the coin effects they
// drive. The board services that animate queue steps, so definitions call them from hooks
// and their effects run as nested steps of the step that asked.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/time_epsilon.h"
#include "rules/content/utils.h"
#include "rules/core/timings.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

// The count includes the sound now playing, so up to 15 others wait behind it.
constexpr int SOUND_COIN_PENDING_MAX = 16;
// Seconds between two coin sounds, measured against the frame deltas passed to sound_coin_process.
constexpr double SOUND_COIN_BEAT = 0.03;
// Row and column arithmetic below relies on BOARD_SIZE being the square of this side.
constexpr int BOARD_SIDE = 4;

bool on_board(int i) {
  return i >= 0 && i < MatchGame::BOARD_SIZE;
}

}  // namespace

// --- Steps ---

void MatchGame::state_queue(GameState::Operation f, double wait_before, double wait_after) {
  scheduler_.state_queue(std::move(f), wait_before, wait_after);
}

void MatchGame::state_queue_main(GameState::Operation f, double wait_before, double wait_after) {
  scheduler_.state_queue_main(std::move(f), wait_before, wait_after);
}

void MatchGame::state_queue_wait_player(GameState::Operation f, double wait_before,
                                        double wait_after) {
  scheduler_.state_queue_wait_player(std::move(f), wait_before, wait_after);
}

// --- Cards joining the round ---

void MatchGame::cards_add_and_match(const CardList& card_data_list) {
  // These cards take no board position: board_i is -1, and no slot of `board` is written. Both
  // fields are set before card_add and card_create_object, which receive the card already
  // revealed.
  for (const CardDataPtr& card : card_data_list) {
    card->board_i = -1;
    card->revealed = true;  // no reveal: no hooks, no experience
    run().card_add(card);
    card_create_object(*card);
  }
  // The step may run after the caller's list is gone, so it holds its own copy of the list.
  const CardList cards = card_data_list;
  state_queue([this, cards] { cards_match(cards); }, 0.0, Timings::match_post);
}

// The position is neither range-checked nor tested for a card, so the caller must pass an empty
// one; a card already in that slot would be replaced there.
void MatchGame::card_put_on_board(const CardDataPtr& card_data, int position) {
  card_data->revealed = false;
  card_data->board_i = position;
  run().card_add(card_data);
  card_create_object(*card_data);
  // The slot is filled at once, while the dealing animation is a queued step. A later scan for
  // empty positions therefore counts this one as taken even before the card is seen to land.
  board[static_cast<std::size_t>(position)] = card_data;
  state_queue([this, card_data, position] { deal_one_card(card_data, position); },
              Timings::card_add_pre, Timings::card_add_post);
  hats_triggered([&](HatData& hat) { return hat.on_card_add_to_board(*card_data, *this); });
}

// All or nothing: with three empty positions and four cards it returns false before placing or
// drawing from the generator. An empty list returns true.
bool MatchGame::card_add_random_to_board(const CardList& card_data_list) {
  std::vector<int> empty;
  for (int i = 0; i < BOARD_SIZE; ++i)
    if (!board[static_cast<std::size_t>(i)]) empty.push_back(i);
  if (empty.size() < card_data_list.size()) return false;
  // Taking the first entries of the shuffled list gives distinct random positions without drawing
  // again for a collision.
  Utils::array_shuffle_rng(empty, rng_board);
  for (std::size_t k = 0; k < card_data_list.size(); ++k)
    card_put_on_board(card_data_list[k], empty[k]);
  return true;
}

// Places a separate duplicate in each empty position, not the card passed in, and returns whether
// at least one was placed.
bool MatchGame::card_fill_board(const CardData& card_data) {
  bool any = false;
  for (int i = 0; i < BOARD_SIZE; ++i) {
    // The slot is read when its turn comes, so a position filled while an earlier copy was being
    // added is skipped.
    if (board[static_cast<std::size_t>(i)]) continue;
    CardDataPtr copy = card_data.duplicate();
    if (!copy) return any;  // no longer a definition: nothing to copy
    card_put_on_board(copy, i);
    any = true;
  }
  return any;
}

// The result is true on every path, including a position off the board, an empty one and a card
// already face up, so it does not tell whether a reveal was queued.
bool MatchGame::card_reveal_briefly(int i) {
  if (!on_board(i)) return true;
  // The pointer is copied, so the step acts on this same card even if a scramble has moved it by
  // then.
  const CardDataPtr card = board[static_cast<std::size_t>(i)];
  if (!card || card->revealed) return true;
  state_queue([card] { reveal_if_face_down(*card); }, Timings::card_reveal_pre,
              Timings::card_reveal_briefly);
  // Queued behind the reveal as a step of its own, so the check is not made on the board as it
  // stands during this call.
  state_queue([this] { match_check_auto_reveal(); });
  return true;
}

// --- Scrambles ---

std::vector<int> MatchGame::board_face_down_positions(int except) const {
  // Positions come out in ascending order. An `except` of -1 equals no index and so leaves nothing
  // out.
  std::vector<int> positions;
  for (int i = 0; i < BOARD_SIZE; ++i) {
    const CardDataPtr& card = board[static_cast<std::size_t>(i)];
    if (i != except && card && !card->revealed) positions.push_back(i);
  }
  return positions;
}

// Either slot may be empty: swapping 2 with an empty 7 moves the card to 7 and leaves 2 empty.
// Slot and board_i must change together, and both are settled before the looks are told to move
// anything.
void MatchGame::board_swap(int i, int j) {
  auto& a = board[static_cast<std::size_t>(i)];
  auto& b = board[static_cast<std::size_t>(j)];
  std::swap(a, b);
  if (a) a->board_i = i;
  if (b) b->board_i = j;
  if (a) looks_.card_move(*a, i);
  if (b) looks_.card_move(*b, j);
}

// With fewer than two face-down cards it returns before drawing from rng_board.
void MatchGame::cards_scramble() {
  std::vector<int> positions = board_face_down_positions(-1);
  if (positions.size() < 2) return;
  Utils::array_shuffle_rng(positions, rng_board);
  board_swap(positions[0], positions[1]);
}

// The card at `i` may itself be face up; the face-down condition applies to its partner. Leaving
// `i` out of the candidates keeps it from being swapped with itself.
void MatchGame::card_scramble_specific(int i) {
  if (!on_board(i) || !board[static_cast<std::size_t>(i)]) return;
  std::vector<int> positions = board_face_down_positions(i);
  if (positions.empty()) return;
  Utils::array_shuffle_rng(positions, rng_board);
  board_swap(i, positions[0]);
}

// --- Match records ---

void MatchGame::matches_ensure_up_to(int n) {
  // Keeps match_number equal to the record's index in `matches`. With two records and n = 4 it
  // adds 2, 3 and 4; when record n already exists it does nothing.
  for (int index = static_cast<int>(matches.size()); index <= n; ++index) {
    auto match = std::make_shared<MatchData>();
    match->match_number = index;
    matches.push_back(match);
    looks_.match_view_add(*match);
  }
}

bool MatchGame::matches_check_key(const std::string& key) const {
  // Records from match_number onward are not searched: with match_number 3 and five records, 0 to
  // 2 are. A negative number is raised to 0 before the cast, which would otherwise turn it into a
  // huge count.
  const auto made = std::min(static_cast<std::size_t>(std::max(match_number, 0)), matches.size());
  for (std::size_t index = 0; index < made; ++index) {
    for (const CardDataPtr& card : matches[index]->card_data_list)
      if (card->key == key) return true;
  }
  return false;
}

// --- The board's geometry ---

CardList MatchGame::board_find_adjacent(int i) const {
  CardList found;
  if (!on_board(i)) return found;
  const int row = i / BOARD_SIDE;
  const int column = i % BOARD_SIDE;
  auto add = [&](int j) {
    if (board[static_cast<std::size_t>(j)]) found.push_back(board[static_cast<std::size_t>(j)]);
  };
  // The edge tests stop neighbours from wrapping between rows: position 4 is row 1, column 0, so
  // it looks at 0, 8 and 5, but not 3.
  if (row > 0) add(i - BOARD_SIDE);
  if (row < BOARD_SIDE - 1) add(i + BOARD_SIDE);
  if (column > 0) add(i - 1);
  if (column < BOARD_SIDE - 1) add(i + 1);
  return found;
}

CardList MatchGame::board_find_row(int i) const {
  CardList found;
  if (!on_board(i)) return found;
  // Integer division drops the column: for i = 6 the start is 4, and positions 4, 5 and 7 are
  // looked at.
  const int start = i / BOARD_SIDE * BOARD_SIDE;
  for (int j = start; j < start + BOARD_SIDE; ++j)
    if (j != i && board[static_cast<std::size_t>(j)])
      found.push_back(board[static_cast<std::size_t>(j)]);
  return found;
}

CardList MatchGame::board_find_column(int i) const {
  CardList found;
  if (!on_board(i)) return found;
  // Starts at the column's top position and steps a row at a time: for i = 6 it looks at 2, 10 and
  // 14.
  for (int j = i % BOARD_SIDE; j < BOARD_SIZE; j += BOARD_SIDE)
    if (j != i && board[static_cast<std::size_t>(j)])
      found.push_back(board[static_cast<std::size_t>(j)]);
  return found;
}

// --- Coins, turns, sounds ---

void MatchGame::money_collect(Money amount) {
  // The total is raised before the deck's hooks run, so they see the new sum; the display is
  // updated after them and shows whatever total they leave.
  total_money = money_add(total_money, amount);
  deck_pass([this](CardData& card) { card.on_money_collect(*this); });
  looks_.money_update(total_money);
  fx_coin_particles(amount);
  sound_coin_queue();
}

void MatchGame::turns_remaining_add(int turns) {
  turns_remaining += turns;
  looks_.turns_increase_text(turns);
}

void MatchGame::sound_play(const std::string& name) {
  looks_.sound_play(name);
}

void MatchGame::fx_coin_floating_text(Money amount, engine::Vec2 position, bool diamond) {
  looks_.coin_text(amount, position, diamond || floating_text_diamond);
  sound_coin_queue();
}

void MatchGame::fx_coin_particles(Money amount) {
  if (amount <= 0) return;
  // The particle count follows the amount up to a ceiling: 40 coins give 40 particles, 250 give
  // 100.
  looks_.coin_particles(std::clamp<Money>(amount, 1, 100));
}

// At most one coin sound per beat, and at most 16 waiting.
void MatchGame::sound_coin_queue() {
  if (sound_coin_count >= SOUND_COIN_PENDING_MAX) return;
  ++sound_coin_count;
  // The first coin after silence sounds at once and starts a new beat; later ones just raise the
  // count and are played by sound_coin_process.
  if (sound_coin_count == 1) {
    sound_coin_beat_ = 0.0;
    looks_.sound_play("SoundCoin");
  }
}

void MatchGame::sound_coin_process(double delta) {
  if (sound_coin_count <= 0) return;
  sound_coin_beat_ += delta;
  // The tolerance lets a beat end when summed frame times fall a rounding error short of 0.03.
  // Subtracting the beat, not zeroing the clock, carries the remainder into the next one.
  while (sound_coin_count > 0 && sound_coin_beat_ + engine::TIME_EPSILON >= SOUND_COIN_BEAT) {
    sound_coin_beat_ -= SOUND_COIN_BEAT;
    // The sound that just had its beat leaves the count, and the next plays if one remains. Three
    // coins queued together sound at 0, 0.03 and 0.06 seconds; at 0.09 the count reaches 0
    // silently.
    --sound_coin_count;
    if (sound_coin_count > 0) looks_.sound_play("SoundCoin");
  }
}
