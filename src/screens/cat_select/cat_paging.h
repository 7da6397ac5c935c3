// CatPaging: which cat's page is shown among the registry's cats, and which way the player may
// still page: not left of the first cat, not right of the last.
#pragma once

#include <string>
#include <vector>

struct CatPaging {
  std::vector<std::string> cat_keys;  // the registry's cats, in its order
  int cat_i = 0;

  // One page on; false (and nothing changes) at the end.
  bool next();
  bool prev();
  bool prev_disabled() const { return cat_i <= 0; }
  bool next_disabled() const { return cat_i >= static_cast<int>(cat_keys.size()) - 1; }
  // "" when there are no cats.
  std::string cat_key() const;
};
