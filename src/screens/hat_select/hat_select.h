// HatSelect: the hat room that opens every level of a run. It offers up to three hats, each
// a tile with its price and the cards that come with it; the chosen hat becomes the round's
// goal. After the cat's last level the room opens once more in swap mode: the chosen hat
// replaces the run's last hat at once, with its cards, and the way leads to the shop.
//
//   auto* room = area->add_child(std::make_unique<HatSelect>(services));
//   room->hat_swap = swap;
//   room->hat_select_completed.connect(this, [this] { hat_select_end(); });
//   room->hat_select_new();   // or hat_select_continue() for the offer the run saved
//
// The offer is rolled once per visit and saved in the run's `room_data` at once; the rules of
// the offer live in rules/hat_select/. When there is nothing to offer, a continue button ends
// the room without a goal.
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "screens/hat_select/hat_goal.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"

namespace engine {
class AudioServer;
}  // namespace engine
class Analytics;
class ButtonExt;
class DeckButton;
class HatData;
class InputExt;
class PlayerRun;
class PlayerSettings;
class ProgressTrack;
class RichTextLabelCustomFX;
class Stage;
class Tutorial;

// What the room reaches; everything given outlives it.
struct HatSelectServices {
  Stage& stage;
  engine::AudioServer& audio;
  InputExt& input_ext;
  PlayerRun& run;
  PlayerSettings& settings;        // the finished tutorials
  Analytics* analytics = nullptr;  // "hat_selected"; none: nothing is sent
  HatServices hats;
  CardServices cards;
};

// The room's parts, made once when it is built; the tiles come with the offer.
struct HatSelectParts {
  engine::Control* hats = nullptr;             // "Hats": the tiles' area
  RichTextLabelCustomFX* heading = nullptr;    // "HeadingLabel"
  DeckButton* deck_button = nullptr;           // "DeckButton"
  engine::Control* tutorial_marker = nullptr;  // "TutorialMarker"
  ProgressTrack* progress_track = nullptr;     // "ProgressTrack"
  ButtonExt* continue_button = nullptr;        // "ContinueButton": only when nothing is offered
};

class HatSelect : public engine::Control {
 public:
  static constexpr int kOfferCount = 3;
  static constexpr float kTileScale = 1.3f;
  static constexpr int kAboveOverlay = 101;
  static constexpr double kCompleteDelay = 0.9;
  static constexpr double kCompleteAfterTutorialDelay = 0.7;

  explicit HatSelect(const HatSelectServices& services);
  ~HatSelect() override;

  // --- Operations ---
  void hat_select_new();
  void hat_select_continue();
  void hat_select_roll_hats(int count);
  void hat_select_save();
  void hat_selected(HatGoal& tile);
  void hat_select_complete();

  // --- Signals ---
  engine::Signal<> hat_select_completed;
  engine::Signal<const std::shared_ptr<HatData>&, const std::shared_ptr<HatData>&> hat_swap_visual;
  engine::Signal<> deck_viewer_open;  // the room's deck button

  // --- State ---
  bool hat_swap = false;
  engine::RandomNumberGenerator rng;
  std::vector<std::shared_ptr<HatData>> hat_data_list;
  std::vector<HatGoal*> hats;
  HatGoal* hat_goal_selected = nullptr;
  Tutorial* tutorial() const { return tutorial_.get(); }

  const HatSelectParts& parts() const { return parts_; }

 private:
  void parts_make();
  void layout();
  void offer_show();
  void hats_create_object();
  void hats_layout();
  bool tutorial_finished(const char* key) const;
  void tutorial_first_open();
  void tutorial_bundle_open();
  void tutorial_choice_open(HatGoal& tile);
  Tutorial* tutorial_make(const char* key, std::string text, const char* button_key);
  void complete_after(double seconds);

  HatSelectServices services_;
  HatSelectParts parts_;
  engine::ObjectRef<Tutorial> tutorial_;
  bool completing_ = false;
};
