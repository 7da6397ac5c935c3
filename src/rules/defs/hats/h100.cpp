// Mechanic Chef Hat: at the cleanup, the matched fruit cards leave the deck and their payouts are
// shared at random among the deck's tool cards.
#include <cstddef>
#include <vector>

#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class MechanicChefHat : public HatData {
 public:
  MechanicChefHat() {
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_fruit", "t_tool"};
    lower_pos = {-12, 90};
    upper_pos = {-12, -100};
  }

  bool on_match_game_cleanup(MatchGame& game) override {
    if (tools_kept().empty()) return false;
    Money sum = 0;
    for (const auto& match : round_matches(game)) {
      for (const CardDataPtr& card : cards_of_type(match->card_data_list, "t_fruit")) {
        card->deleted = true;
        sum += card->money_payout;
      }
    }
    // A tool that was fruit too has just gone with the fruit.
    const CardList tools = tools_kept();
    const std::vector<Money> parts =
        Utils::rng_randi_sum(static_cast<int>(tools.size()), sum, game.rng);
    for (std::size_t k = 0; k < tools.size() && k < parts.size(); ++k)
      tools[k]->money_payout_add(parts[k], key);
    return false;
  }

 private:
  static CardList tools_kept() {
    CardList tools;
    for (const CardDataPtr& card : cards_of_type(content_run().deck_cards(), "t_tool")) {
      if (!card->deleted) tools.push_back(card);
    }
    return tools;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MechanicChefHat>("h100");

}  // namespace
