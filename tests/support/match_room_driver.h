// A match room on a context's stage, driven the way a player drives it, for the match room's
// scenario and render tests: a run of the orange cat with a chosen deck and goal, tutorials
// seen (unless a test wants one), the room in the stage's screens, frames on a virtual clock.
//
//   MatchRoomDriver room(app.context());
//   room.deck_set({"c001", "c001", "c002", "c002"});
//   room.start();                  // until the player is asked to flip
//   room.match("c001");            // both c001 pressed, the match flies into the row
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/match_room_services.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/match_room/match_room.h"

class MatchRoomDriver {
 public:
  static constexpr double FRAME = 1.0 / 30.0;

  explicit MatchRoomDriver(AppContext& app, bool tutorials_seen = true) : app_(app) {
    app_.player_run().game_new("orange");
    app_.player_run().rng.set_seed(7);
    if (tutorials_seen) {
      for (const char* key : {"match_game", "first_match", "round_complete"})
        app_.player_settings().tutorials[key] = true;
    }
  }

  bool editor_keys = false;  // set before the room is first asked for

  PlayerRun& run() { return app_.player_run(); }
  MatchRoom& room() {
    if (!room_) {
      MatchRoomServices services = match_room_services(app_);
      services.editor_keys = editor_keys;
      room_ = app_.stage().screens().add_child(std::make_unique<MatchRoom>(services));
      room_->game().rng_board.set_seed(7);
    }
    return *room_;
  }
  MatchGame& game() { return room().game(); }

  void deck_set(const std::vector<std::string>& keys) {
    run().deck.clear();
    for (const std::string& key : keys) run().deck.push_back(CardData::from_key(key));
  }
  void goal_set(const std::string& hat_key, Money price) {
    run().hat_goal = HatData::from_key(hat_key);
    run().hat_cost = price;
  }

  void step(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += FRAME) app_.scene_tree().step(FRAME);
  }
  void frame() { app_.scene_tree().step(FRAME); }
  // Frames until the rules are idle (at most a minute of play).
  void settle() {
    frame();
    for (int i = 0; i < 1800 && game().busy(); ++i) frame();
  }
  void start() {
    room().game_start();
    frame();
    settle();
    step(0.5);  // the deal's flights land
  }
  // The first face-down card of the key on the board.
  CardDataPtr face_down(const std::string& key) {
    for (const CardDataPtr& card : game().board) {
      if (card && card->key == key && !card->revealed) return card;
    }
    ADD_FAILURE() << "no face-down " << key;
    return nullptr;
  }
  void press(const std::string& key) {
    if (CardDataPtr card = face_down(key)) game().card_pressed(*card);
    settle();
  }
  // Both cards of the key turned up, and the match's flight into the row over.
  void match(const std::string& key) {
    press(key);
    press(key);
    step(1.0);
  }

 private:
  AppContext& app_;
  MatchRoom* room_ = nullptr;
};
