// Dealing the next wave onto the empty board, and where a card dealt to no given position goes.
//
// The room deals the first 16 cards of its undealt deck (or all, when fewer are left), card i
// onto position i, one step each; after each card the deck counter shows how many are still
// to deal against the size of the run's deck.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/match/placement_mask.h"

struct CardDeal {
  std::size_t position;  // also the card's index in the undealt deck
  std::size_t left;      // cards still to deal once this one is on the board
};

// The deal of the next wave from an undealt deck of `deck_left` cards.
std::vector<CardDeal> wave_deal_plan(std::size_t deck_left);

// The first position of `board` that holds no card, or -1 when the board is full.
template <class Board>
int board_first_empty(const Board& board) {
  for (std::size_t i = 0; i < BOARD_POSITIONS; ++i)
    if (!board[i]) return static_cast<int>(i);
  return -1;
}
