// MatchRoom: the match room on screen. It owns the round's rules (MatchGame) and shows them:
// the 4 by 4 board of slots and card views, the match row above it, the multiplier bar, the
// turns, coins and deck labels, the round's goal hat with its price, floating texts and
// sounds, the tutorials and the end-of-round panel. Presses on cards and on the background go
// to the rules; the rules' signals go on to the run screen through the room's own.
//
//   auto room = std::make_unique<MatchRoom>(services);
//   room->match_game_ended.connect(game, [game] { ... });
//   room->game_start();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "rules/match/match_game.h"
#include "rules/match/match_game_looks.h"
#include "screens/match_room/match_room_services.h"
#include "screens/rooms/run_rooms.h"

namespace engine {
class AudioPlayer;
class Control;
class Node2D;
class Tween;
}  // namespace engine
class Card;
class CardSlot;
class DeckButton;
class DeckViewer;
class Hat;
class MatchRow;
class MatchView;
class MultiBar;
class RichTextLabelCustomFX;
class RoundComplete;
class Tutorial;

struct MatchRoomParts {
  engine::Control* board = nullptr;        // "%Board": the 16 slots, in position order
  engine::Control* cards_layer = nullptr;  // the card views while on the board or flying
  MatchRow* match_row = nullptr;
  MultiBar* multi_bar = nullptr;
  engine::Control* bottom_panel = nullptr;  // "%BottomPanel": the labels, the bar, the hat
  Hat* hat = nullptr;                       // "%Hat": the round's goal
  RichTextLabelCustomFX* turns = nullptr;
  RichTextLabelCustomFX* money = nullptr;
  RichTextLabelCustomFX* deck_remaining = nullptr;  // "%DeckRemaining": left to deal
  DeckButton* deck_button = nullptr;                // the run's deck size; opens the viewer
  engine::Control* fx_layer = nullptr;              // "$FXLayer": floating texts and coins
  RoundComplete* round_complete = nullptr;
};

class MatchRoom : public MatchRoomBase, public MatchGameLooks, public engine::InputListener {
 public:
  static constexpr float kBoardScale = 0.6f;
  static constexpr engine::Vec2 kSlotPitch{220.0f, 320.0f};

  explicit MatchRoom(const MatchRoomServices& services);
  ~MatchRoom() override;

  // --- MatchRoomBase ---
  void game_start() override;
  void focus_take() override;

  // --- Parts and state (tests, the bot) ---
  MatchGame& game() { return *game_; }
  const MatchRoomParts& parts() const { return parts_; }
  const std::vector<CardSlot*>& slots() const { return slots_; }
  const std::vector<MatchView*>& match_views() const { return match_views_; }
  // The view of a card of the round, or null.
  Card* card_view(const CardData& card_data) const;
  Tutorial* tutorial() const { return tutorial_.get(); }
  const engine::AudioPlayer* sound(const std::string& name) const;

  void process(double delta) override;
  void gui_input(const engine::InputEvent& event) override;
  void input(const engine::InputEvent& event) override;
  void unhandled_input(const engine::InputEvent& event) override;

  // --- MatchGameLooks ---
  void board_setup() override;
  void card_view_make(CardData& card_data) override;
  void card_deal(CardData& card_data, int position) override;
  void card_move(CardData& card_data, int position) override;
  void match_animate(MatchData& match_data) override;
  void match_view_add(MatchData& match_data) override;
  void focus_move(const FocusTarget& target) override;
  void turns_update(int turns_remaining, int turns) override;
  void money_update(Money total_money) override;
  void deck_count_update(int left, int deck_size) override;
  void multi_bar_set(Money xp) override;
  void hat_goal_show(HatData& hat_data, Money price) override;
  void multi_increase_text(int rise) override;
  void turns_increase_text(int turns) override;
  void coin_text(Money amount, engine::Vec2 position, bool diamond) override;
  void coin_particles(Money amount) override;
  void sound_play(const std::string& name) override;
  void sound_fade_in(const std::string& name, double seconds) override;
  void tutorial_open(const std::string& key) override;
  void round_complete_show(const RoundCompleteFields& fields) override;
  void score_tick(MatchData& match_data, int tick, double pitch_step) override;
  void scoring_complete() override;
  void match_views_stop_updates() override;

 private:
  // --- Building (match_room.cpp) ---
  void parts_make();
  void signals_connect();
  void setup_layout();
  void setup_animate();
  void area_fit();
  void deck_viewer_open();

  // --- Board helpers (match_room_board.cpp) ---
  engine::Vec2 slot_position(int position) const;  // a card's place in the cards layer
  void card_fly(Card& card, engine::Vec2 to, double seconds);
  void cards_fall();
  void coin_burst(engine::Vec2 position, Money amount);
  void floating_text(const std::string& text, engine::Vec2 position, double lifetime, int size,
                     bool diamond);

  // --- Focus (match_room_input.cpp) ---
  void focus_release();  // a focus held by the board or the row

  // --- Tutorials (match_room_tutorials.cpp) ---
  void tutorial_done();

  MatchRoomServices services_;
  std::unique_ptr<MatchGame> game_;
  MatchRoomParts parts_;
  std::vector<CardSlot*> slots_;
  std::vector<MatchView*> match_views_;
  std::map<const CardData*, Card*> card_views_;
  std::map<std::string, std::unique_ptr<engine::AudioPlayer>> sounds_;
  engine::ObjectRef<Tutorial> tutorial_;
  engine::ObjectRef<DeckViewer> deck_viewer_;
  bool started_ = false;
};
