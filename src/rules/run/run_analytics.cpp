// The "run_completed" usage event, sent when a run is won and when it is lost.
#include "engine/io/json.h"
#include "rules/analytics/analytics.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"

// Builds the body without sending it; `analytics_send` hands it to the client.
engine::Json PlayerRun::run_completed_event(bool run_victory) const {
  static const ContentSettings no_names;
  const ContentSettings& english = services_.english_names ? *services_.english_names : no_names;
  engine::Json deck_names = engine::Json::array();
  // One entry per card in deck order, so a card held twice is named twice.
  for (const auto& card : deck) deck_names.push_back(english.english_card_name(card->key));
  engine::Json hat_names = engine::Json::array();
  for (const auto& hat : hats) hat_names.push_back(english.english_hat_name(hat->key));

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
  // Without a client the event is dropped before its body is built.
  if (!analytics_) return;
  analytics_->send("run_completed", run_completed_event(run_victory));
}
