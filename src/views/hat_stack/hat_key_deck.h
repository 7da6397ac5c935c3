// A shuffled deck of hat keys that is dealt one key at a time and shuffled afresh, with every
// key, when it runs out: the developer's key that drops random hats onto a shown pile.
#pragma once

#include <string>
#include <vector>

namespace engine {
class RandomNumberGenerator;
}

class HatKeyDeck {
 public:
  explicit HatKeyDeck(std::vector<std::string> keys) : keys_(std::move(keys)) {}

  // The next key; "" when there are no keys at all.
  std::string next(engine::RandomNumberGenerator& rng);

  std::size_t left() const { return remaining_.size(); }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> remaining_;  // dealt from the back
};
