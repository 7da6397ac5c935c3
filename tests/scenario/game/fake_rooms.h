// Small stand-ins for the match room and the shop, for the run screen's tests. They write the
// run's room and `room_data` the way the real rooms do (the match room saves at its start
// with an empty `room_data`; the shop rewrites its state from its entry on), record how they
// were started, and let the test end them as a player would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "screens/rooms/run_rooms.h"

// What the fakes did, in order ("match game_start", "shop shop_new", ...).
struct FakeRoomLog {
  std::vector<std::string> lines;
  int match_rooms_made = 0;
  int shops_made = 0;
};

class FakeMatchRoom : public MatchRoomBase {
 public:
  FakeMatchRoom(PlayerRun& run, FakeRoomLog& log) : run_(run), log_(log) {
    set_name("FakeMatchRoom");
  }

  void game_start() override {
    log_.lines.push_back("match game_start");
    run_.room = GameRoom::MATCH;
    run_.room_data = engine::Json::object();
    run_.save();
  }
  void focus_take() override { log_.lines.push_back("match focus_take"); }

  // A round won as the real room ends one: the goal hat and its cards join the run.
  void win() {
    run_.room = GameRoom::MATCH_GAME_WON;
    if (run_.hat_goal) {
      std::shared_ptr<HatData> won = run_.hat_goal;
      run_.hat_add(won);
      for (const CardDataPtr& card : run_.hat_goal_cards) run_.card_add(card);
      animation_hat_add.emit(*won);
    }
    run_.save();
    match_game_ended.emit();
  }
  // A round lost: the run ends and the panel offers the main menu only.
  void lose() {
    run_.run_lose();
    back_to_main_menu.emit();
  }

 private:
  PlayerRun& run_;
  FakeRoomLog& log_;
};

class FakeShop : public ShopRoomBase {
 public:
  FakeShop(PlayerRun& run, FakeRoomLog& log) : run_(run), log_(log) { set_name("FakeShop"); }

  void shop_new() override {
    log_.lines.push_back("shop shop_new");
    run_.room = GameRoom::SHOP;
    run_.room_data = engine::Json::object({{"visit_level", run_.level}});
    run_.queue_save();
  }
  void shop_continue() override { log_.lines.push_back("shop shop_continue"); }
  void exit() { shop_exit.emit(); }

 private:
  PlayerRun& run_;
  FakeRoomLog& log_;
};

inline RunRoomMakers fake_room_makers(PlayerRun& run, FakeRoomLog& log) {
  return RunRoomMakers{
      .match_room_make = [&run, &log]() -> std::unique_ptr<MatchRoomBase> {
        ++log.match_rooms_made;
        return std::make_unique<FakeMatchRoom>(run, log);
      },
      .shop_make = [&run, &log]() -> std::unique_ptr<ShopRoomBase> {
        ++log.shops_made;
        return std::make_unique<FakeShop>(run, log);
      },
  };
}
