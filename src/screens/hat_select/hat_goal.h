// HatGoal: one offer of the hat room: the hat, its price and the cards that come with it.
// It flies in from below, turning, floats up and down while it waits, and falls away when
// another tile is chosen. A press on its hat chooses it.
//
//   auto* tile = hats_area->add_child(std::make_unique<HatGoal>(stage, services));
//   tile->hat_data_set(offered_hat);
//   tile->hat_selected.connect(this, [this](HatGoal& chosen) { ... });
//   tile->fx_fly_in();
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/content/card_list.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"

namespace engine {
class AudioServer;
class Tween;
}  // namespace engine
class HatData;
class RichTextLabelCustomFX;
class Stage;

// What a tile reads from the game; everything given outlives it.
struct HatGoalServices {
  engine::AudioServer& audio;
  HatServices hats;
  CardServices cards;
  int cards_per_key = 2;  // the run's cards per set: the copies of each bundle card
};

// The tile's parts, made once when it is built; the bundle's cards come with the hat.
struct HatGoalParts {
  engine::Control* hat_visual = nullptr;   // "HatVisual": what moves
  Hat* hat = nullptr;                      // "HatVisual/Hat"
  RichTextLabelCustomFX* price = nullptr;  // "HatVisual/Price"
  engine::Control* card_bundle = nullptr;  // "HatVisual/CardBundle"
};

class HatGoal : public engine::Control {
 public:
  static constexpr float kFlyDistance = 1200.0f;
  static constexpr float kCardScale = 0.75f;
  static constexpr engine::Vec2 kCardStep{-10.0f, -16.0f};
  static constexpr float kCardTiltDegrees = 5.0f;
  static constexpr double kCardFadeSeconds = 0.22;

  HatGoal(Stage& stage, const HatGoalServices& services);
  ~HatGoal() override;

  // Binds the hat, its price and its bundle's cards (new cards, `cards_per_key` of each key).
  void hat_data_set(std::shared_ptr<HatData> hat_data);
  void hide_price();
  void fx_fly_in();
  void fx_bounce();
  void fx_fly_away();
  // The bundle card's tooltips hand the hover over from the hat and back.
  void card_mouse_enter();
  void card_mouse_exit();

  // Where the hat, its price and its bundle's cards are seen once they rest, in the parent's
  // coordinates (also while they still fly in).
  engine::Rect2 footprint() const;

  // A press on the hat.
  engine::Signal<HatGoal&> hat_selected;

  // --- State ---
  std::shared_ptr<HatData> hat_data;
  CardList card_data_in_bundle;
  float rest_degrees = 0.0f;  // the hat visual's tilt at rest (the room's layout)
  std::vector<Card*> bundle_cards() const { return bundle_cards_; }
  engine::Tween* animation() const { return animation_.get(); }

  const HatGoalParts& parts() const { return parts_; }

 private:
  // One animation at a time: a new one stops the running one.
  engine::Tween* animation_start();

  Stage& stage_;
  HatGoalServices services_;
  HatGoalParts parts_;
  std::vector<Card*> bundle_cards_;
  engine::Vec2 visual_rest_;
  bool hat_hover_handed_ = false;
  engine::ObjectRef<engine::Tween> animation_;
};
