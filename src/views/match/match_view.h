// MatchView: one scored match in the match row. It holds the match's two cards once they
// have flown in, shows the match's payout and multiplier under it, opens a detail panel and
// the tooltips when hovered (fanning its cards out), and plays the match's coin and
// multiplier effects, which the room draws on its own effects layer.
//
//   auto* view = row.match_view_add(std::make_unique<MatchView>(stage, audio, tooltips));
//   view->match_data_set(match);            // follows the record from now on
//   view->fx_coin_floating_text.connect(room, ...);
//   view->take_cards({card_1, card_2});     // at the end of the match animation
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/core/money.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Node2D;
class Panel;
class ParticleEmitter;
class Tween;
}  // namespace engine
class Card;
class MatchData;
class RichTextLabelCustomFX;
class Stage;

struct MatchViewParts {
  RichTextLabelCustomFX* payout = nullptr;  // "$Payout", under the view
  engine::Panel* detail = nullptr;          // "$Detail"
  RichTextLabelCustomFX* payout_value = nullptr;
  RichTextLabelCustomFX* multi_value = nullptr;
  RichTextLabelCustomFX* total_value = nullptr;
  engine::Control* total = nullptr;  // "%Total", the product's row
  engine::Control* cards = nullptr;  // "$Cards", the holder of the cards
  engine::Panel* slot = nullptr;     // "$Slot", the empty place
  engine::ParticleEmitter* confetti = nullptr;
  engine::Node2D* marker_right = nullptr;
  engine::Node2D* marker_left = nullptr;
};

class MatchView : public engine::Control {
 public:
  static constexpr engine::Vec2 kSize{150.0f, 140.0f};
  static constexpr float kCardsScale = 0.42f;  // the cards' size in the row
  static constexpr float kPayoutDrop = 120.0f;

  // `stage` and `audio` must outlive the view. `cards_per_match`: the run's set size.
  MatchView(Stage& stage, engine::AudioServer& audio, const TooltipsServices& tooltips,
            int cards_per_match = 2);
  ~MatchView() override;

  // --- Signals (positions on the canvas) ---
  engine::Signal<engine::Vec2, Money> fx_coin_particles;      // position, amount
  engine::Signal<Money, engine::Vec2> fx_coin_floating_text;  // amount, position
  engine::Signal<int, engine::Vec2> fx_multi;                 // rise, position

  // --- Binding and texts ---
  void match_data_set(std::shared_ptr<MatchData> new_match_data);
  void match_view_update();
  // The coins shown: the record's, or, while it has no cards, the bonus waiting for each card
  // times the set size.
  Money money_shown() const;

  // --- Cards ---
  // Takes exactly two cards (any other number: nothing); their coin signals come here.
  void take_cards(const std::vector<Card*>& cards);
  // Freezes the view: no more record, card or coin updates.
  void match_view_stop_updates();

  // --- Hover ---
  void hover_on();
  void hover_off();

  // --- Effects ---
  void fx_payout_alpha(float alpha);
  // One tick of the round's score count.
  void fx_score(int fx_count, double pitch_increase = 0.04);
  // A held card's payout or bonus changed, or the record's waiting bonus grew.
  void fx_coin(Money amount);
  // The record's multiplier rose.
  void fx_multi_add(int add);

  // --- Fields ---
  std::shared_ptr<MatchData> match_data;
  Card* card_1 = nullptr;
  Card* card_2 = nullptr;
  bool tooltips_dirty = false;
  bool hovering = false;
  bool in_view = true;
  int floating_text_count = 0;
  int fx_multi_added_count = 0;
  bool expanded = false;  // the cards are fanned out and the detail panel shows

  const MatchViewParts& parts() const { return parts_; }
  Tooltips& tooltips() { return *tooltips_; }
  const engine::AudioPlayer& sound_coin() const { return *sound_coin_; }
  const engine::AudioPlayer& sound_expand() const { return *sound_expand_; }
  const engine::AudioPlayer& sound_collapse() const { return *sound_collapse_; }

  void on_enter_tree() override;
  void process(double delta) override;

 private:
  void parts_make(Stage& stage);
  void expand();
  void collapse();
  // Expanded, the cards and the detail panel reach over the rest of the screen: when the view
  // is drawn on a nested canvas (the row's tilted picture) they move onto the picture's lift
  // layer, kept where they show, and come back when collapsed. Elsewhere they are raised.
  void lift();
  void lift_follow();
  void lift_end();
  using CardScales = std::array<engine::Vec2, 2>;
  CardScales card_scales() const;
  void card_scales_set(const CardScales& scales);
  // The one fan animation (expanding or collapsing), replacing a running one.
  engine::Tween* fan_tween();
  // Its steps: card_1 `card_1_drop` px below the holder, each picture to its (scale,
  // degrees), the detail panel to its opacity and offset.
  void fan_step(engine::Tween& tween, float card_1_drop, const std::array<engine::Vec2, 2>& looks,
                float detail_opacity, engine::Vec2 detail_offset);
  engine::Vec2 centre_on_canvas(const engine::Control& control) const;
  void detail_offset_set(engine::Vec2 offset);

  int cards_per_match_;
  MatchViewParts parts_;
  std::unique_ptr<Tooltips> tooltips_;
  std::unique_ptr<engine::AudioPlayer> sound_expand_;
  std::unique_ptr<engine::AudioPlayer> sound_collapse_;
  std::unique_ptr<engine::AudioPlayer> sound_coin_;
  engine::Connection updated_connection_;
  std::vector<engine::Connection> card_coin_connections_;
  engine::Vec2 detail_rest_;
  engine::Vec2 detail_offset_;
  engine::ObjectRef<engine::Tween> payout_tween_;
  engine::ObjectRef<engine::Tween> expand_tween_;
  engine::ObjectRef<engine::Tween> pulse_tween_;
  engine::ObjectRef<engine::Control> lifted_;  // the holder on the lift layer, while lifted
};
