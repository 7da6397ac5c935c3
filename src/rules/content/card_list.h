// A list of cards shared by reference: a deck, a match's cards, the cards of an opened pack.
#pragma once

#include <memory>
#include <vector>

class CardData;

using CardDataPtr = std::shared_ptr<CardData>;
using CardList = std::vector<CardDataPtr>;
