// The "run_completed" usage event, sent when a run is won and when it is lost.
#include "rules/analytics/analytics.h"
#include "app/app.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "engine/io/json.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/run/run_english_names.h"

engine::Json PlayerRun::run_completed_event(bool run_victory) const {
  engine::Json deck_names = engine::Json::array();
  for (const auto& card : deck) deck_names.push_back(english_card_name(card->key));
  engine::Json hat_names = engine::Json::array();
  for (const auto& hat : hats) hat_names.push_back(english_hat_name(hat->key));

  engine::Json event = engine::Json::object();
  event["run_victory"] = run_victory;
  event["cat"] = cat ? cat->key : "";
  event["difficulty"] = difficulty;
  event["round"] = level;
  event["turns"] = turns;
  event["deck"] = std::move(deck_names);
  event["hats"] = std::move(hat_names);
  return event;
}

void PlayerRun::analytics_send(bool run_victory) {
  // The game's client starts after the run: reached when the event is sent, not before.
  Analytics& client = analytics_ ? *analytics_ : analytics();
  client.send("run_completed", run_completed_event(run_victory));
}
