// The match room's developer keys of editor builds: a test pair of cards on the board, and a
// random hat for the run. The room screen calls them on the key press.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

const char* const TEST_PAIR_KEY = "c004";

}  // namespace

// As the board services deal: a step, so the deal animations nest under it.
void MatchGame::editor_card_pair_add() {
  if (round_ended) return;
  state_queue([this] {
    CardList pair;
    for (int k = 0; k < 2; ++k) {
      CardDataPtr card = CardData::from_key(TEST_PAIR_KEY);
      if (!card) return;
      pair.push_back(card);
    }
    card_add_random_to_board(pair);
  });
}

void MatchGame::editor_hat_add() {
  std::vector<std::string> keys;
  for (const auto& entry : game_data().hat_defs) {
    if (entry.prototype && !entry.prototype->out_of_play &&
        entry.prototype->spawn != Spawn::DISABLED)
      keys.push_back(entry.key);
  }
  if (keys.empty()) return;
  // The global generator: a developer's hat changes no draw of the round.
  const auto pick = engine::global_rng().randi_range(0, static_cast<std::int64_t>(keys.size()) - 1);
  HatDataPtr hat = HatData::from_key(keys[static_cast<std::size_t>(pick)]);
  if (!hat) return;
  run().hat_add(hat);
  animation_hat_add.emit(*hat);
}
