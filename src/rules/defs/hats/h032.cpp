// Inspector's toque: each identified card of a match gets +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/hat_coins.h"

namespace {

class InspectorsToque : public HatData {
 public:
  InspectorsToque() {
    keywords = {"k_identify"};
    lower_pos = {0, 80};
    upper_pos = {0, -56};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    CardList identified;
    for (const CardDataPtr& card : match_data.card_data_list) {
      if (card->identified) identified.push_back(card);
    }
    return cards_bonus_add(identified, 1, key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<InspectorsToque>("h032");

}  // namespace
