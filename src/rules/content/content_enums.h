// The enumerations that every card, hat, paint and cat definition, room and screen shares.
//
// Rarity indexes every table by rarity (five entries, in this order). Spawn and Unlock are
// bit flags kept in integer fields of the definitions, so they are plain integer constants in
// a named scope: `card.spawn == Spawn::DISABLED`, `(hat.spawn & Spawn::UNIQUE) != 0`.
#pragma once

enum class Rarity {
  COMMON = 0,
  UNCOMMON = 1,
  RARE = 2,
  EXOTIC = 3,
  TRASH = 4,  // throwaway cards and the temporary-card paint: weight 0 and price 0 everywhere
};

inline constexpr int RARITY_COUNT = 5;

// Whether random pools may draw a definition. DISABLED is tested by equality, UNIQUE as a bit.
struct Spawn {
  enum : int {
    DISABLED = 0,
    ENABLED = 1,
    UNIQUE = 2,  // combined with ENABLED; only hats carry it
  };
};

// What holds a definition back. UNLOCKED is tested by equality, the others bit by bit; the
// checks look only at CONDITION and TYPE.
struct Unlock {
  enum : int {
    UNLOCKED = 0,
    CONDITION = 1,
    TYPE = 2,
    DISCOVERY = 4,
  };
};

// The moments at which the profile asks still-locked definitions whether their condition
// is met. Each is raised with the match room, the shop or neither as context.
enum class UnlockEvent {
  ROUND_START = 0,
  ROUND_END = 1,
  MATCH = 2,
  MISMATCH = 3,  // raised by nothing; a definition may still test for it
  SHOP_START = 4,
  SHOP_END = 5,
  SHOP_BOOSTER_PURCHASE = 6,
  SHOP_BOOSTER_DISMISS = 7,
  SHOP_CARDS_ADD = 8,
  SHOP_PAINT_ADD = 9,
  SHOP_TURN_INCREASE = 10,
  SHOP_CARDS_REMOVE = 11,
  SHOP_REROLL = 12,
  RUN_WIN = 13,
  RUN_LOSE = 14,
  CAT_PET = 15,
};
