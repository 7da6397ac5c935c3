// Dog: identifies itself when it turns up, and barks when matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Dog : public CardData {
 public:
  Dog() {
    money_payout = 3;
    types = {"t_animal"};
    keywords = {"k_identify"};
  }

  bool on_reveal(MatchGame& /*game*/) override {
    identify();
    return false;
  }
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_play("SoundDog");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dog>("c046");

}  // namespace
