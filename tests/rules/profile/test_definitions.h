// Small card and hat definitions for the profile's unlock tests: their unlock rule, types and
// rarity are set by the test, and their condition answers one event while recording the
// order in which the profile asks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"

// What a test sets on one of these definitions.
struct DefinitionSetup {
  std::string key;
  int unlock = Unlock::UNLOCKED;
  std::vector<std::string> types = {};
  UnlockEvent answers = UnlockEvent::MISMATCH;  // the event that meets the condition
  Rarity rarity = Rarity::COMMON;
};

template <class Base>
class AskedDefinition : public Base {
 public:
  AskedDefinition(const DefinitionSetup& setup, std::vector<std::string>* asked)
      : answers_(setup.answers), asked_(asked) {
    this->key = setup.key;
    this->unlock = setup.unlock;
    this->types = setup.types;
    this->rarity = setup.rarity;
  }
  bool condition_unlock_event(UnlockEvent event, MatchGame*, Shop*) override {
    asked_->push_back(this->key);
    return event == answers_;
  }

 private:
  UnlockEvent answers_;
  std::vector<std::string>* asked_;
};

// Replaces the registry's cards and hats by the given ones, in the given order.
inline void definitions_set(const std::vector<DefinitionSetup>& cards,
                            const std::vector<DefinitionSetup>& hats,
                            std::vector<std::string>* asked) {
  GameData& data = game_data();
  data.card_defs.clear();
  data.hat_defs.clear();
  for (const DefinitionSetup& setup : cards) {
    data.card_defs.add(setup.key, std::make_shared<AskedDefinition<CardData>>(setup, asked));
  }
  for (const DefinitionSetup& setup : hats) {
    data.hat_defs.add(setup.key, std::make_shared<AskedDefinition<HatData>>(setup, asked));
  }
}
