/*
 * Builds the views' service bundles from one context, larger ones out of smaller: a card shop
 * item's holds a card's, which holds the tooltips'. They point into the context, so it must
 * outlive the views that use them.
 */
#include "app/view_services.h"

#include <string>

#include "app/app.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/profile/player_profile.h"

TooltipsServices tooltips_services(AppContext& app) {
  // The layer is asked for only when there is a stage and is null otherwise; the run is set either
  // way.
  return {.layer = app.has_stage() ? &app.tooltips_layer() : nullptr, .run = &app.player_run()};
}

CardServices card_services(AppContext& app) {
  return {.settings = &app.player_settings(),
          .game_data = &app.game_data(),
          .tooltips = tooltips_services(app)};
}

HatServices hat_services(AppContext& app) {
  return {.settings = &app.player_settings(),
          .game_data = &app.game_data(),
          .tooltips = tooltips_services(app)};
}

PaintServices paint_services(AppContext& app) {
  return {.run = &app.player_run(), .tooltips = tooltips_services(app)};
}

CardShopItemServices card_shop_item_services(AppContext& app) {
  return {.run = &app.player_run(), .cards = card_services(app)};
}

HatStackServices hat_stack_services(AppContext& app) {
  // Bound here so that the unlock callback captures the profile itself, which must then outlive
  // that callback.
  PlayerProfile& profile = app.player_profile();
  return HatStackServices{
      .stage = app.stage(),
      .audio = app.audio_server(),
      .hats = hat_services(app),
      .unlock_event = [&profile](UnlockEvent event) { profile.condition_unlock_event(event); },
      .input_ext = app.has_stage() ? &app.input_ext() : nullptr,
      .hat_keys = app.game_data().hat_defs.keys(),
      .hat_from_key = [](const std::string& key) { return HatData::from_key(key); },
  };
}
