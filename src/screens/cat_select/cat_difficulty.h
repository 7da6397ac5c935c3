// CatDifficulty: whether a cat can be played and which difficulties it offers, read from the
// profile's cat unlocks (cat key: highest difficulty unlocked), and the difficulty the player
// has chosen among them.
//
//   CatDifficulty choice = CatDifficulty::of(cat, profile.cat_unlocks);
//   choice.up();                      // never past the highest unlocked
//   run.game_new(cat.key, choice.selected);
#pragma once

#include "rules/profile/ordered_map.h"

class CatData;

struct CatDifficulty {
  bool locked = true;               // the cat's key is not among the unlocked cats
  int difficulty_max = 0;           // the cat's hardest difficulty
  int difficulty_max_unlocked = 0;  // the profile's, held to 0..difficulty_max
  int difficulty_selected = 0;      // starts at the highest unlocked

  static CatDifficulty of(const CatData& cat, const OrderedMap<int>& cat_unlocks);

  void up();    // one harder, up to the highest unlocked
  void down();  // one easier, down to 0
  bool prev_disabled() const { return difficulty_selected <= 0; }
  bool next_disabled() const { return difficulty_selected >= difficulty_max_unlocked; }
};
