// PlayerRun: the run in progress, and the run file that keeps it between sessions.
//
// It holds the cat and the difficulty chosen, the deck, the hat stack, the cat snacks, the
// level, the room the run stands in with that room's own saved state, and the run's master
// generator, from which every room derives its own. Rooms, the end of a round and many
// definitions read and change its fields directly. `card_add` and `hat_add` are the only
// ways a card or a hat enters a run. It starts a new run, loads, saves and deletes the run
// file ("profiles/<profile>/run.json"), and settles the end of a run in the profile.
//
// Saving is coalesced: `queue_save` writes once at the end of the frame, however many
// changes the frame made; the match room's start and a booster purchase call `save` at once.
// A run file that cannot be read is never written over: it is moved aside first. A lost run
// writes nothing any more, so its deleted file cannot come back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "rules/content/card_list.h"
#include "rules/core/money.h"
#include "rules/run/game_room.h"
#include "rules/run/run_stats.h"

namespace engine {
class SceneTree;
}  // namespace engine
class Analytics;
class CatData;
class ContentRunLink;
class ContentSettings;
class HatData;
class Platform;
class RunProfile;

using HatDataPtr = std::shared_ptr<HatData>;
using HatList = std::vector<HatDataPtr>;

// What the run reaches; each must outlive it.
struct PlayerRunServices {
  engine::SceneTree* tree = nullptr;   // end-of-frame saves
  const Platform* platform = nullptr;  // the profile folder of the run file
  RunProfile* profile = nullptr;       // the profile the run books into (never none)
  // The English names of cards and hats that the usage events carry; none: "".
  const ContentSettings* english_names = nullptr;
};

class PlayerRun : public engine::Object {
 public:
  using RunStats = ::RunStats;
  using GameRoom = ::GameRoom;

  static constexpr int SAVE_VERSION = 2;

  // Start-up: only sets the file path; no run is loaded until asked for.
  explicit PlayerRun(const PlayerRunServices& services);
  ~PlayerRun() override;

  // --- The run file ---
  bool run_file_exists() const;
  // Reads the run file; false when there is none or it cannot be read (the file then
  // stays as it is until a save moves it aside).
  bool game_load();
  // Deletes the run file when it exists.
  void game_delete();
  // One save at the end of the current frame, unless one is pending.
  void queue_save();
  // Writes the run file now; nothing while no run is loaded, or once the run is lost.
  void save();

  // --- Starting and joining ---
  // A new run of the cat, at the difficulty; writes no file.
  void game_new(const std::string& cat_key, int new_difficulty = 0);
  // The card joins the deck: `card_joined`, its on_add, every hat's on_card_add, discovery.
  void card_add(CardDataPtr card_data);
  // A card joined the deck, before its own hooks run (a match room in play follows it).
  engine::Signal<CardData&> card_joined;
  // The hat joins the stack: its on_add, discovery.
  void hat_add(HatDataPtr hat_data);

  // --- The end of a run ---
  // A won run (the cat's last level won): difficulty and type unlocks, statistics,
  // discovery of what the run held, the usage event. The run goes on.
  void run_win();
  // A lost run: the unlock event, the usage event, and the file deleted for good.
  void run_lose();
  // Sends "run_completed".
  void analytics_send(bool run_victory);
  // The body of "run_completed" (without the fields the analytics client adds).
  engine::Json run_completed_event(bool run_victory) const;

  // --- Links to the services around the run ---
  // The profile the run books into; tests hand in a stand-in (nullptr: the one the run was
  // made with).
  void profile_set(RunProfile* profile);
  RunProfile& profile() const;
  // The analytics client the events go to, which starts after the run (none: nothing is sent).
  void analytics_set(Analytics* analytics) { analytics_ = analytics; }

  // --- Fields (the rooms and definitions write them) ---
  std::string run_path;
  bool loaded = false;  // a run is in memory; the main menu clears it when it opens
  bool saving = false;  // a deferred save is pending
  engine::RandomNumberGenerator rng;
  const CatData* cat = nullptr;  // the registry's cat definition
  int difficulty = 0;
  int flips_per_turn = 2;
  int cards_per_match = 2;
  std::vector<std::string> type_unlocks;  // the profile's types when the run began
  std::vector<std::string> card_unlocks;  // card keys unlocked when the run began
  std::vector<std::string> hat_unlocks;   // hat keys unlocked when the run began
  int turns = 0;
  int level = 0;
  HatList hats;   // bottom first
  CardList deck;  // in the order the cards were added
  Money cat_snacks = 0;
  int shop_turn_increase = 0;
  int shop_cards_remove = 0;
  Money hat_cost = 0;
  HatDataPtr hat_goal;
  CardList hat_goal_cards;
  RunStats run_stats;
  GameRoom room = GameRoom::HAT_SELECT;
  engine::Json room_data = engine::Json::object();

 private:
  // Moves an unreadable or damaged run file aside before the first write over it; false when
  // it is still in the way.
  bool run_file_clear_for_writing();
  // What happens to the run's state whenever a run begins (new or loaded).
  void run_begun();

  bool lost_ = false;                        // run_lose ran: nothing may write the file again
  bool run_file_checked_ = false;            // the file on disk was read or written by this run
  bool run_file_set_aside_pending_ = false;  // the loaded file had damaged entries
  PlayerRunServices services_;
  RunProfile* profile_ = nullptr;  // a stand-in in place of the services' profile
  Analytics* analytics_ = nullptr;
  std::unique_ptr<ContentRunLink> content_link_;  // the run as the definitions see it
};
