/*
 * Steps an index through the cat keys; with no keys the last index counts as -1, so next() refuses
 * too.
 */
#include "screens/cat_select/cat_paging.h"

bool CatPaging::next() {
  if (next_disabled()) return false;
  ++cat_i;
  return true;
}

bool CatPaging::prev() {
  if (prev_disabled()) return false;
  --cat_i;
  return true;
}

std::string CatPaging::cat_key() const {
  if (cat_i < 0 || cat_i >= static_cast<int>(cat_keys.size())) return "";
  return cat_keys[static_cast<std::size_t>(cat_i)];
}
