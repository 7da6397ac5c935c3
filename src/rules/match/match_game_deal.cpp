// The match room's deal: the dealing order of the round and the waves dealt onto the board.
#include <algorithm>
#include <cstddef>

#include "rules/content/card_data.h"
#include "rules/core/timings.h"
#include "rules/match/deal_order.h"
#include "rules/match/match_game.h"
#include "rules/match/wave_deal.h"
#include "rules/run/player_run.h"

namespace {

constexpr double DEAL_POST_WAIT = 0.5;

}  // namespace

void MatchGame::deck_shuffle() {
  card_data_shuffled = ::deck_shuffle(run().deck, deal_cards_in_sets, rng_board);
  deck.clear();
  for (const CardDataPtr& card : card_data_shuffled) {
    card_create_object(*card);
    deck.push_back(card);
  }
}

// The room follows the card for as long as it lives; the card's view (made by the looks)
// reacts to the card before the room does. A card the room follows already is left as it is.
void MatchGame::card_create_object(CardData& card_data) {
  if (card_data.card_revealed.is_connected(this)) return;
  looks_.card_view_make(card_data);
  card_data.card_revealed.connect(this, [this](CardData& card) { card_reveal_effect(card); });
  card_data.card_hidden.connect(this, [this](CardData& card) { card_hide_effect(card); });
  card_data.card_identified.connect(this, [this] { card_identified_effect(); });
  card_data.card_ignited.connect(this, [this] { card_ignited_effect(); });
}

void MatchGame::deal_cards() {
  const int deck_size = static_cast<int>(deck.size());
  for (const CardDeal& deal : wave_deal_plan(deck.size())) {
    const CardDataPtr card = deck[deal.position];
    const int i = static_cast<int>(deal.position);
    const int left = deck_size - i - 1;
    state_queue([this, card, i, left] { deal_card_from_deck(card, i, left); },
                Timings::card_deal_pre);
  }
  const auto dealt = static_cast<std::ptrdiff_t>(std::min<std::size_t>(deck.size(), BOARD_SIZE));
  deck.erase(deck.begin(), deck.begin() + dealt);
  state_queue([this] { deal_cards_post(); }, DEAL_POST_WAIT);
}

void MatchGame::deal_card_from_deck(const CardDataPtr& card_data, int i, int left) {
  card_data->board_i = i;
  board[static_cast<std::size_t>(i)] = card_data;
  deal_one_card(card_data, i);
  looks_.deck_count_update(left, static_cast<int>(run().deck.size()));
}

void MatchGame::deal_one_card(const CardDataPtr& card_data, int i) {
  if (i < 0) i = board_first_empty(board);
  if (i < 0) return;
  looks_.card_deal(*card_data, i);
  hats_triggered([&](HatData& hat) { return hat.on_card_dealt_to_board(*card_data, *this); });
  looks_.sound_play("SoundDealCard");
}

void MatchGame::deal_cards_post() {
  const auto dealt = board;  // as the wave lies, whatever the hooks move
  for (const CardDataPtr& card : dealt) {
    if (card) card->on_post_deal_cards(*this);
  }
  // Nobody uses these results.
  const HatList hats = run().hats;
  for (const HatDataPtr& hat : hats) hat->on_post_deal_cards(*this);
  state_queue_main([this] { turn_start(); });
}

// A card that joins the deck in the middle of the round (a transformed card, a card a hook
// adds) is followed from its first hook on, like the cards dealt.
void MatchGame::deck_joins_follow() {
  run().card_joined.connect(this, [this](CardData& card) { card_create_object(card); });
}

bool MatchGame::board_empty() const {
  for (const CardDataPtr& card : board) {
    if (card) return false;
  }
  return true;
}
