// The only ways a card or a hat enters a run. Hooks that add further cards or hats run
// inside these steps, depth first.
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile.h"

void PlayerRun::card_add(CardDataPtr card_data) {
  if (!card_data) return;
  deck.push_back(card_data);
  card_joined.emit(*card_data);
  card_data->on_add();
  // By index, re-reading the size: a hook may add a hat (a hat added in this same step,
  // before the card, is included).
  for (std::size_t i = 0; i < hats.size(); ++i) {
    HatDataPtr hat = hats[i];
    hat->on_card_add(*card_data);
  }
  profile().discovery_set(card_data->key);
  // The paint's own hooks are not called here.
  if (card_data->paint) profile().discovery_set(card_data->paint->key);
}

void PlayerRun::hat_add(HatDataPtr hat_data) {
  if (!hat_data) return;
  hats.push_back(hat_data);
  hat_data->on_add();
  profile().discovery_set(hat_data->key);
}
