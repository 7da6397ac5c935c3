// RoundComplete: the panel that ends every match. The match room hides it when the match
// begins, fills its fields when the round is scored and drives it: the coins count up while
// the matches are scored, then down by the goal hat's price; the result shows (round
// complete, run won or game over) with the round's or the run's figures; after a win the
// leftover coins count over into cat snacks. Continue leads on (to the shop, or into endless
// play after a run win), main menu leaves the run.
//
//   panel->reset();                       // the match begins
//   panel->victory = ...; panel->text_setup();
//   panel->animate();                     // 3 s into the scoring
//   panel->money_display_add(coins);      // each score tick
//   panel->scoring_complete();            // the count is over
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/core/money.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Tween;
}  // namespace engine
class Background;
class ButtonExt;
class HatData;
class InputExt;
class PlayerRun;
class RichTextLabelCustomFX;
class Stage;

// What the panel reaches; everything given outlives it.
struct RoundCompleteServices {
  Stage& stage;
  engine::AudioServer& audio;
  InputExt& input_ext;
  Background* background = nullptr;  // flashed with the result; none: nothing flashes
  const PlayerRun* run = nullptr;    // the run's figures; none: zeros
};

struct RoundCompleteParts {
  RichTextLabelCustomFX* heading = nullptr;
  ButtonExt* continue_button = nullptr;
  ButtonExt* main_menu_button = nullptr;
  RichTextLabelCustomFX* continue_label = nullptr;
  RichTextLabelCustomFX* main_menu_label = nullptr;
  engine::Control* money = nullptr;  // the coin block
  RichTextLabelCustomFX* money_text = nullptr;
  RichTextLabelCustomFX* snacks_text = nullptr;
  engine::Control* hat_cost_node = nullptr;
  RichTextLabelCustomFX* hat_text = nullptr;
  engine::Control* round_details = nullptr;
  std::array<engine::Control*, 4> round_rows{};  // money, best, turns, matches
  RichTextLabelCustomFX* money_earnt = nullptr;
  RichTextLabelCustomFX* highest_tile = nullptr;
  RichTextLabelCustomFX* total_turns = nullptr;
  RichTextLabelCustomFX* total_matches = nullptr;
  engine::Control* run_details = nullptr;
  std::array<RichTextLabelCustomFX*, 4> run_figures{};  // hats, money, matches, best match
  RichTextLabelCustomFX* remaining_value = nullptr;
  RichTextLabelCustomFX* income_value = nullptr;
  RichTextLabelCustomFX* score_value = nullptr;
};

class RoundComplete : public engine::Control {
 public:
  static constexpr engine::Vec2 kSize{900.0f, 760.0f};
  static constexpr Money kAbbreviateFrom = 10000;
  static constexpr int kCountdownRepeats = 13;
  static constexpr const char* kNegativeColour = "#e24b4a";

  explicit RoundComplete(const RoundCompleteServices& services);
  ~RoundComplete() override;

  // --- Fields (the room's, before text_setup) ---
  bool victory = false;
  bool run_victory = false;
  Money hat_cost = 0;
  std::shared_ptr<HatData> hat_data;
  Money money_start = 0;
  Money money_after_matches = 0;
  Money money_end = 0;
  Money best_tile_value = 0;
  std::string best_tile_key = "c001";
  Money snacks_start = 0;
  Money snacks_end = 0;
  int total_turns = 0;
  int total_matches = 0;
  Money money_display = 0;

  // --- Signals ---
  engine::Signal<> continue_pressed;
  engine::Signal<> main_menu_pressed;
  engine::Signal<HatData&> animate_hat;

  // --- Operations ---
  void reset();
  void ready();
  void text_setup();
  void animate();
  void money_display_add(Money add);
  void scoring_complete();
  void animate_labels();
  void hat_display_set(Money value);
  void money_display_set(Money value);
  void money_value_set(Money value);
  void snacks_value_set(Money value);
  void sound_coutdown_repeat(int repeat_count = kCountdownRepeats);
  void update_remain_value(Money value);
  void update_income_value(Money value);
  void update_score_value(Money value);
  void on_continue_pressed();
  void on_main_menu_pressed();

  const RoundCompleteParts& parts() const { return parts_; }
  const engine::AudioPlayer& sound_countdown() const { return *sound_countdown_; }
  const engine::AudioPlayer& sound_woosh() const { return *sound_woosh_; }
  const engine::AudioPlayer& sound_run_win() const { return *sound_run_win_; }
  const engine::AudioPlayer& sound_victory() const { return *sound_victory_; }
  const engine::AudioPlayer& sound_defeat() const { return *sound_defeat_; }
  // Count-down sounds played since the panel was made.
  int countdowns_played() const { return countdowns_played_; }
  // The last backdrop colour flashed, by index into the five (-1: none yet).
  int backdrop_colour_i() const { return backdrop_colour_i_; }
  // The share of the row the hat cost column and the snack amount take (0 to 1).
  float hat_cost_share() const { return hat_cost_share_; }
  float snacks_share() const { return snacks_share_; }

 private:
  void parts_make();
  ButtonExt* button_make(const char* name, engine::Vec2 position, RichTextLabelCustomFX*& label);
  void buttons_place();
  void hat_cost_share_set(float share);
  void snacks_share_set(float share);
  // A count from `from` to `to` in the tween's current step, through `write`; the last
  // frame writes `to` exactly.
  void count_add(engine::Tween& tween, Money from, Money to, void (RoundComplete::*write)(Money));

  RoundCompleteServices services_;
  RoundCompleteParts parts_;
  std::unique_ptr<engine::AudioPlayer> sound_countdown_;
  std::unique_ptr<engine::AudioPlayer> sound_woosh_;
  std::unique_ptr<engine::AudioPlayer> sound_run_win_;
  std::unique_ptr<engine::AudioPlayer> sound_victory_;
  std::unique_ptr<engine::AudioPlayer> sound_defeat_;
  engine::ObjectRef<engine::Tween> scoring_tween_;
  int countdowns_played_ = 0;
  int backdrop_colour_i_ = -1;
  float hat_cost_share_ = 0.0f;
  float snacks_share_ = 0.0f;
};
