// BoosterOpen: the overlay in which a bought booster pack is opened.
//
// It slides in, shows the pack, lets the player click it three times until it bursts, lays
// the pack's card sets out on a circle (each a small fan whose top card alone can be
// pressed), and ends when the player picks a set or asks to dismiss the pack. What happens
// then is the shop's to decide: the overlay only reports.
//
//   auto* overlay = layer->add_child(std::make_unique<BoosterOpen>(stage, audio, cards, packs));
//   overlay->selected.connect(room, [room](const CardList& set) { ... });
//   overlay->options_set(sets, booster_data);
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/content/card_list.h"
#include "rules/shop/booster_data.h"
#include "views/cards/card.h"
#include "views/shop/booster_item.h"

namespace engine {
class AudioServer;
class ColorRect;
}  // namespace engine
class ButtonExt;
class InputExt;
class RichTextLabelCustomFX;
class Stage;

class BoosterOpen : public engine::Control {
 public:
  static constexpr int kClicksToOpen = 3;
  static constexpr double kPackShowDelay = 1.0;
  static constexpr double kButtonsDelay = 0.5;
  static constexpr float kAngleOffsetDegrees = 45.0f;
  static constexpr float kRadiusInset = 125.0f;

  // Everything given must outlive the overlay.
  BoosterOpen(Stage& stage, engine::AudioServer& audio, InputExt& input_ext,
              const CardServices& cards, const BoosterItemServices& packs);
  ~BoosterOpen() override;

  engine::Signal<const CardList&> selected;  // a set picked
  engine::Signal<> dismiss_requested;        // the dismiss button
  engine::Signal<double, double, double> booster_screen_shake;

  // The angle of each set around the options' centre: 45 degrees, then a full turn shared
  // out (four sets: 45, 135, 225, 315).
  static std::vector<float> set_angles_degrees(int count);

  // Starts the overlay with the generated sets and the pack's record.
  void options_set(const std::vector<CardList>& card_sets, BoosterDataPtr booster_data);
  // A click on the shown pack; the third bursts it.
  void pack_clicked();
  void card_picked(int set_index);

  std::vector<CardList> card_sets;
  std::vector<std::vector<engine::ObjectRef<Card>>> card_nodes_by_set;
  BoosterDataPtr booster_data;
  bool booster_shown = false;
  bool buttons_enabled = false;
  int clicks = 0;

  BoosterItem* booster_item() const { return booster_item_.get(); }
  ButtonExt* dismiss_button() const { return dismiss_button_; }
  RichTextLabelCustomFX* heading() const { return heading_; }
  engine::Control* options_container() const { return options_; }

  void process(double delta) override;

 private:
  void pack_show();
  void burst();
  void build_options();
  void buttons_enable();
  // In focus mode: the pack until it bursts, then the first set's top card (the dismiss
  // button when there is no set).
  void focus_default();

  Stage& stage_;
  engine::AudioServer& audio_;
  InputExt& input_ext_;
  CardServices cards_;
  BoosterItemServices packs_;
  engine::ColorRect* backdrop_ = nullptr;
  engine::Control* content_ = nullptr;
  engine::Control* options_ = nullptr;
  ButtonExt* dismiss_button_ = nullptr;
  RichTextLabelCustomFX* heading_ = nullptr;
  engine::ObjectRef<BoosterItem> booster_item_;
  double hint_timer_ = 0.0;
};
