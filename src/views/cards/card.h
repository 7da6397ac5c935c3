// Card: the on-screen view of one CardData, wherever a card is shown (the board, match views,
// offers, the deck viewer, the shop, boosters, the codex, notifications, the cat selection).
//
// The view turns between back and front as the card's `revealed` flag changes, shows its
// coins, rarity, paint and identification, reacts to hover and presses, and explains the card
// in tooltip boxes. It never changes the card: it listens to the card's signals.
//
//   auto* card = parent->add_child(std::make_unique<Card>(stage, audio, services));
//   card->card_data_set(card_data);   // once, before the view enters the screen tree
//   card->pressed.connect(room, [room](Card& card) { ... });
//
// The layout wires the pointer's entering and leaving the card to hover_on and hover_off.
#pragma once

#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/content/card_list.h"
#include "rules/core/money.h"
#include "views/cards/card_layout.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class AudioServer;
class Material;
class Tween;
}  // namespace engine
class GameData;
class PlayerSettings;
class Stage;
struct CardSounds;

// What a card view reads from the game besides its stage and sound. Null means none; everything
// given must outlive the view.
struct CardServices {
  // The tooltips' type icons and the translator's keys; none: the default settings.
  const PlayerSettings* settings = nullptr;
  const GameData* game_data = nullptr;  // the cards its tooltips name
  TooltipsServices tooltips;
};

class Card : public engine::Control {
 public:
  // Settings (users may change them before showing the view)
  double reveal_time = 0.3;  // a full turn, back to front or back
  bool reveal_always = false;
  engine::Vec2 normal_scale{1.16f, 1.16f};
  engine::Vec2 hover_scale{1.3f, 1.3f};
  // Codex looks, set before codex_set
  bool mystery = false;
  bool locked = false;

  // `stage` and `audio` must outlive the view.
  Card(Stage& stage, engine::AudioServer& audio, const CardServices& services);
  ~Card() override;

  // Signals
  engine::Signal<Card&> pressed;
  engine::Signal<> tooltip_on;
  engine::Signal<> tooltip_off;
  engine::Signal<Money, engine::Vec2> fx_coin_floating_text;  // amount, screen position

  // Binding and refreshing
  void card_data_set(CardDataPtr card_data);
  void card_data_update();
  void card_stop_updates();
  void paint_view_setup();
  void codex_set();
  void tooltips_data_update();

  // Input
  void hover_on();
  void hover_off();
  void disable();
  void enable();

  // Handlers of the card's signals
  void card_revealed(CardData& card_data);
  void card_hidden(CardData& card_data);

  // Effects
  void fx_identified();
  void fx_ignited();
  void fx_coin_floating_text_propagate_up(Money increase);
  void fx_coin_floating_text_spawn(Money increase);
  void fx_paint(const engine::Color& colour_a, const engine::Color& colour_b,
                const engine::Color& colour_c);
  void fx_paintapplied();
  void fx_setalpha(float alpha);
  void fx_confetti();
  void fx_interact();
  void fx_shop_remove();
  void fx_intro(int seq);

  // State
  const CardDataPtr& card_data() const { return card_data_; }
  bool disabled() const { return disabled_; }
  bool hovering() const { return hovering_; }
  double reveal_progress() const { return reveal_progress_; }
  bool tooltips_dirty() const { return tooltips_dirty_; }
  bool fire_on() const { return fire_on_; }
  bool face_up() const;
  Tooltips& tooltips() { return *tooltips_; }
  const CardLayout& layout() const { return layout_; }
  const CardSounds& sounds() const { return *sounds_; }
  const engine::Material* paint_material() const { return paint_material_.get(); }

  void on_enter_tree() override;
  void process(double delta) override;
  void gui_input(const engine::InputEvent& event) override;

 private:
  void faces_update();
  void fire_follow();
  void fire_set(bool on);
  void identified_update();
  void identified_fade_start();
  bool is_accept(const engine::InputEvent& event) const;
  void back_highlight_set(float alpha);
  engine::Vec2 centre_global() const;

  Stage& stage_;
  CardServices services_;
  CardLayout layout_;
  std::unique_ptr<CardSounds> sounds_;
  std::unique_ptr<Tooltips> tooltips_;
  CardDataPtr card_data_;
  engine::Connection updated_connection_;
  std::shared_ptr<engine::Material> paint_material_;  // the paint's swirl, when it has one
  bool disabled_ = false;
  bool hovering_ = false;
  double reveal_progress_ = 0.0;
  bool fire_on_ = false;
  bool tooltips_dirty_ = true;
  engine::ObjectRef<engine::Tween> hover_tween_;
  engine::ObjectRef<engine::Tween> identified_tween_;
  engine::ObjectRef<engine::Tween> intro_tween_;
  engine::ObjectRef<engine::Tween> paint_sound_tween_;
};
