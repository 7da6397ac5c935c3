/*
 * Works out a cat's difficulty range from the profile and moves the choice within it.
 */
#include "screens/cat_select/cat_difficulty.h"

#include <algorithm>

#include "rules/content/cat_data.h"

CatDifficulty CatDifficulty::of(const CatData& cat, const OrderedMap<int>& cat_unlocks) {
  CatDifficulty made;
  made.locked = !cat_unlocks.contains(cat.key);
  // A negative maximum becomes 0, since std::clamp below needs its upper bound at or above 0.
  made.difficulty_max = std::max(0, cat.difficulty_max);
  made.difficulty_max_unlocked =
      std::clamp(cat_unlocks.value_or(cat.key, 0), 0, made.difficulty_max);
  made.difficulty_selected = made.difficulty_max_unlocked;
  return made;
}

void CatDifficulty::up() {
  difficulty_selected = std::min(difficulty_selected + 1, difficulty_max_unlocked);
}

void CatDifficulty::down() {
  difficulty_selected = std::max(difficulty_selected - 1, 0);
}
