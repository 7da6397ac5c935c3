// ShopRoom: the shop on screen, the room of the run screen between a won round and the next
// level's hat room.
//
// It plays a `Shop` (the rules, headless) and shows it by implementing ShopLooks: the three
// packs, the two paints, the turn increase, the removal with its holding slots, the reroll,
// the exit, the cat snacks and the whole deck, whose cards the player drags onto a paint or
// into the removal slots. Presses go to the shop; what the shop decides comes back as looks.
//
//   auto room = std::make_unique<ShopRoom>(services);
//   room->shop_exit.connect(game, [game] { ... });
//   room->shop_new();   // or shop_continue() for a saved visit
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "rules/shop/shop.h"
#include "screens/rooms/run_rooms.h"
#include "views/cards/card.h"
#include "views/paints/paint.h"
#include "views/shop/booster_item.h"
#include "views/shop/card_shop_item.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Panel;
class ParticleEmitter;
class Tween;
}  // namespace engine
class BoosterOpen;
class ButtonExt;
class InputExt;
class PlayerProfile;
class PlayerSettings;
class RichTextLabelCustomFX;
class ScrollContainerExt;
class Stage;
class Tutorial;

// Everything given must outlive the room.
struct ShopRoomServices {
  Stage* stage = nullptr;
  engine::AudioServer* audio = nullptr;
  InputExt* input_ext = nullptr;
  PlayerRun* run = nullptr;
  PlayerProfile* profile = nullptr;
  PlayerSettings* settings = nullptr;  // the tutorials seen
  CardServices cards;
  PaintServices paints;
  BoosterItemServices boosters;
};

// The named parts of the room, made once.
struct ShopRoomParts {
  RichTextLabelCustomFX* money = nullptr;
  engine::Panel* cards_container = nullptr;
  engine::Control* cards = nullptr;  // the pack views
  engine::Panel* paint_container = nullptr;
  engine::Control* paints = nullptr;  // the paint views
  engine::Panel* turns_container = nullptr;
  ButtonExt* turn_increase_button = nullptr;
  RichTextLabelCustomFX* turn_increase_price = nullptr;
  RichTextLabelCustomFX* turn_increase_desc = nullptr;
  engine::Panel* cards_remove_container = nullptr;
  engine::Control* cards_remove_area = nullptr;
  engine::Control* cards_remove_slots = nullptr;
  ButtonExt* cards_remove_button = nullptr;
  RichTextLabelCustomFX* cards_remove_price = nullptr;
  RichTextLabelCustomFX* cards_remove_desc = nullptr;
  ButtonExt* cancel_button = nullptr;
  engine::ParticleEmitter* cards_remove_particles = nullptr;
  ButtonExt* reroll = nullptr;
  RichTextLabelCustomFX* reroll_label = nullptr;
  ButtonExt* exit_shop = nullptr;
  engine::Panel* deck_content = nullptr;
  ScrollContainerExt* deck_scroll = nullptr;
  engine::Control* deck = nullptr;  // the grid of deck cards
  engine::Control* drag_layer = nullptr;
  engine::Control* booster_layer = nullptr;
};

class ShopRoom : public ShopRoomBase, public ShopLooks, public engine::InputListener {
 public:
  explicit ShopRoom(const ShopRoomServices& services);
  ~ShopRoom() override;

  void shop_new() override;
  void shop_continue() override;

  // The scenes the room makes its views from, each a fresh view bound to nothing; set by
  // the constructor from the services, which a test may replace before the visit.
  std::function<std::unique_ptr<Card>()> card_scene;
  // Card bundles: the shop holds no slot for them and rolls none, but keeps their scene.
  std::function<std::unique_ptr<CardShopItem>()> card_shop_item_scene;
  std::function<std::unique_ptr<Paint>()> paint_shop_item_scene;
  std::function<std::unique_ptr<BoosterItem>()> booster_shop_item_scene;
  std::function<std::unique_ptr<BoosterOpen>()> booster_open_scene;
  std::function<std::unique_ptr<Tutorial>()> tutorial_scene;  // none without settings

  Shop& shop() { return *shop_; }
  const ShopRoomParts& parts() const { return parts_; }
  // The views, for tests and the benchmark.
  std::vector<BoosterItem*> booster_views() const;
  std::vector<Paint*> paint_views() const;
  std::vector<Card*> deck_views() const;
  BoosterOpen* booster_open_overlay() const { return booster_open_.get(); }

  void process(double delta) override;
  void input(const engine::InputEvent& event) override;

  // --- ShopLooks ---
  void booster_add(BoosterData& booster_data) override;
  void booster_remove(BoosterData& booster_data) override;
  void paint_set(int slot, PaintOffer& offer) override;
  void paint_remove(int slot) override;
  void offers_update(const ShopShown& shown) override;
  void deck_show(const CardList& deck_cards) override;
  void deck_order(const CardList& deck_cards) override;
  void deck_cards_fly_in(const CardList& card_data_list) override;
  void deck_cards_extra(const CardList& card_data_list) override;
  void booster_open(BoosterData& booster_data, const std::vector<CardList>& sets) override;
  void booster_close(BoosterData& booster_data) override;
  void card_drag_start(CardData& card_data) override;
  void card_drag_preview(int paint_slot) override;
  void card_drag_end(CardData& card_data) override;
  void paint_drag_start(int slot) override;
  void paint_drag_preview(CardData* card_data) override;
  void paint_drag_end(int slot) override;
  void paint_applied(int slot, CardData& card_data) override;
  void cards_remove_slots_setup(int n) override;
  void cards_remove_hold(int slot, CardData& card_data, bool from_drag) override;
  void cards_remove_release() override;
  void cards_remove_prompt(const std::string& text, bool cancel_shown) override;
  void cards_removed(const CardList& card_data_list) override;
  void cards_remove_fx(int amount) override;
  void booster_spin(BoosterData& booster_data) override;
  void paint_spin(int slot) override;
  void focus_set(const ShopFocusTarget& target) override;
  void focus_regions_set(const ShopFocusRegions& regions) override;
  void drag_copy_to_focus(const ShopFocusTarget& target) override;
  void opening_animation(double delay) override;
  void tutorial_open(const std::string& key) override;
  void sound_play(const std::string& name, double pitch) override;

 private:
  void parts_make();
  void scenes_make();
  // Fits the layout to the room's width (between the narrowest and the widest canvas).
  void layout_fit();
  // The offers on the right at the fitted width, the offer panels `opening_slide_` of their
  // way out.
  void offers_place();
  Card& deck_view_add(const CardDataPtr& card_data);
  void deck_place();
  Card* deck_view_of(const CardData* card_data) const;
  int paint_slot_at(engine::Vec2 position) const;
  Card* deck_card_at(engine::Vec2 position) const;
  std::unique_ptr<Card> card_make(const CardDataPtr& card_data) const;
  // The view or button that stands for the part, or null (shop_room_focus.cpp).
  engine::Control* focus_control(const ShopFocusTarget& target) const;
  // The control reports to the shop when it takes or loses the focus.
  void focus_report(engine::Control& control, std::function<ShopFocusTarget()> target);
  // A copy of a particle template bursting at a point of the canvas: started 0.1 s after it
  // is placed and gone its lifetime plus 0.3 s after it started. Returned for its colours.
  engine::ParticleEmitter& burst_at(const engine::ParticleEmitter& from, engine::Vec2 position);
  // The card shows the paint's look as a preview (none: the preview goes).
  void paint_preview_set(Card& card, const Paint* paint);
  // shop_room_fx.cpp
  void deck_scroll_to_bottom(engine::Tween& tween);
  void card_fly(Card* copy, Card* arrival);
  // A burst at the paint in its three colours (bought or rerolled).
  void paint_burst(const Paint& view);

  ShopRoomServices services_;
  ShopRoomParts parts_;
  std::unique_ptr<Shop> shop_;
  std::map<const BoosterData*, engine::ObjectRef<BoosterItem>> booster_views_;
  std::vector<engine::ObjectRef<Paint>> paint_views_;
  std::vector<engine::ObjectRef<Card>> deck_views_;
  std::vector<engine::ObjectRef<engine::Control>> slot_views_;  // the holding slots' looks
  std::vector<engine::ObjectRef<Card>> held_views_;             // the copies in the slots
  engine::ObjectRef<Card> card_drag_visual_;
  engine::ObjectRef<Paint> paint_drag_visual_;
  engine::ObjectRef<Card> paint_preview_card_;  // the deck card that shows the dragged paint
  engine::Vec2 drag_mouse_offset_;
  engine::Vec2 pointer_;        // where the pointer was last seen on the canvas
  float fitted_width_ = -1.0f;  // the width the layout was last fitted to
  float opening_slide_ = 0.0f;  // 1: the offer panels wait off to the right; 0: at rest
  engine::ObjectRef<BoosterOpen> booster_open_;
  engine::ObjectRef<engine::Control> tutorial_;
  std::map<std::string, std::unique_ptr<engine::AudioPlayer>> sounds_;
  // The templates the reroll's and the paints' bursts are copied from.
  std::unique_ptr<engine::ParticleEmitter> booster_spin_particles_;
  std::unique_ptr<engine::ParticleEmitter> paint_particles_;
};
