// The shop room's parts, its offers and deck as the shop shows them, and the room's timing.
#include "screens/shop/shop_room.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/shop/booster_open.h"
#include "screens/shop/cards_remove_slots.h"
#include "screens/shop/degrees.h"
#include "screens/tutorial/tutorial.h"
#include "views/motion/opacity_tween.h"
#include "views/shop/shop_particles.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"
#include "views/widgets/scroll_container_ext.h"

namespace {

// The layout of a canvas 1080 high and at least 1728 wide.
const engine::Rect2 kDeckRect{{40.0f, 40.0f}, {780.0f, 1000.0f}};
// The offers on the right end at x = 1880 (paints: 1540 + 340), 40 px inside the 1920 px layout.
// offers_place moves them left together by fitted_shift, so the gaps between them stay the same at
// every width.
const engine::Rect2 kCardsRect{{860.0f, 110.0f}, {660.0f, 380.0f}};
const engine::Rect2 kPaintRect{{1540.0f, 110.0f}, {340.0f, 380.0f}};
const engine::Rect2 kTurnsRect{{860.0f, 520.0f}, {400.0f, 330.0f}};
const engine::Rect2 kRemoveRect{{1280.0f, 520.0f}, {600.0f, 330.0f}};
const engine::Rect2 kRerollRect{{860.0f, 890.0f}, {400.0f, 110.0f}};
const engine::Rect2 kExitRect{{1480.0f, 890.0f}, {400.0f, 110.0f}};
const engine::Rect2 kMoneyRect{{1540.0f, 26.0f}, {340.0f, 70.0f}};
// The cell sizes below are for an unscaled card. deck_place multiplies them by this scale, so a
// deck cell takes 115 by 165 px on screen.
constexpr float kDeckScale = 0.5f;
constexpr float kDeckCellX = 230.0f;
constexpr float kDeckCellY = 330.0f;
constexpr float kWidest = 1920.0f;     // the layout's own width
constexpr float kNarrowest = 1728.0f;  // narrower areas get the layout scaled down
// Where the offer panels start the opening animation, from their places: off to the right.
const engine::Vec2 kOfferSlide{700.0f, 0.0f};
// Shared by the growing and the sliding of the panels in opening_animation, so that both end
// together.
constexpr double kOpeningSeconds = 0.8;
const engine::Color kPanelColour = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a, 0xd8);
const engine::Color kSlotColour = engine::Color::from_rgba8(0xff, 0xff, 0xff, 0x30);
const engine::Color kFirebrick = engine::Color::from_rgba8(0xb2, 0x22, 0x22);
constexpr float kHeldCardScale = 0.5f;
constexpr int kRaisedZ = 5;  // above the tutorial's dimming, below its box

// How far the offers on the right move left for a room `width` wide (none before it is fitted).
float fitted_shift(float width) {
  // The result is zero or negative. A width of 1800 gives -120, 1728 or less gives -192, and 1920
  // or more gives 0. The same amount is added to the deck panel's width, which is how the deck
  // makes room for the offers.
  return width > 0.0f ? std::clamp(width, kNarrowest, kWidest) - kWidest : 0.0f;
}

std::string tr(const char* key) {
  return engine::translation_server().tr(key);
}

// The pivot lies in the panel's middle so that opening_animation grows it from there and not from
// its corner. The parent owns the panel; the returned pointer only refers to it.
engine::Panel* panel_add(engine::Control& parent, const char* name, const engine::Rect2& rect) {
  auto* panel = parent.add_child(std::make_unique<engine::Panel>(name));
  panel->set_position(rect.position);
  panel->set_size(rect.size);
  panel->set_pivot_offset(rect.size * 0.5f);
  engine::StyleBox style = menu_box_style(kPanelColour);
  style.shadow_size = 12.0f;
  style.shadow_color = {0.0f, 0.0f, 0.0f, 0.35f};
  style.shadow_offset = {0.0f, 6.0f};
  panel->set_style(style);
  panel->set_mouse_filter(engine::MouseFilter::PASS);
  return panel;
}

RichTextLabelCustomFX* label_add(engine::Control& parent, Stage& stage, const char* name, int size,
                                 const engine::Rect2& rect) {
  return outlined_label_add(parent, stage.text_services(), {.font_size = size}, rect, name);
}

// The names here must match the list the constructor loads: a name added only there would hand
// sound_player_make a null path.
const char* sound_path(const std::string& name) {
  if (name == "shop_open") return "audio/sfx/shop_open.wav";
  if (name == "coin_spent") return "audio/sfx/coin_spent.wav";
  if (name == "drag_start") return "audio/sfx/drag_start.wav";
  if (name == "drag_end") return "audio/sfx/drag_end.wav";
  if (name == "litter") return "audio/sfx/litter.wav";
  return nullptr;
}

}  // namespace

// The Shop holds the rules and calls back into this room, passed as its view. It is made before
// the parts, whose button callbacks go through shop_, and before its own signals are connected.
// The factories come from scenes_make, so the shop must not ask for views until the constructor is
// done.
ShopRoom::ShopRoom(const ShopRoomServices& services) : services_(services) {
  set_name("Shop");
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  add_to_group("shop");
  std::map<std::string, bool>* tutorials =
      services_.settings ? &services_.settings->tutorials : nullptr;
  InputExt* input_ext = services_.input_ext;
  // The focus question is a callback and not a stored flag, so the shop gets the state at the
  // moment it asks. Without an InputExt the answer is false. The tutorials pointer is null when
  // there are no settings.
  shop_ = std::make_unique<Shop>(
      ShopServices{services_.run, services_.profile, tutorials,
                   [input_ext] { return input_ext && input_ext->gui_focus(); }},
      this);
  // The room repeats the shop's signals as its own, so listeners connect to the room and need not
  // know the Shop object.
  shop_->run_info_update.connect(this, [this] { run_info_update.emit(); });
  shop_->screen_shake.connect(this,
                              [this](double s, double d, double f) { screen_shake.emit(s, d, f); });
  shop_->shop_exit.connect(this, [this] { shop_exit.emit(); });
  scenes_make();
  for (const char* name : {"shop_open", "coin_spent", "drag_start", "drag_end", "litter"})
    sounds_[name] = sound_player_make(*services_.audio, sound_path(name));
  parts_make();
  if (services_.input_ext) {
    services_.input_ext->input_device_changed.connect(this,
                                                      [this] { shop_->input_device_changed(); });
  }
}

ShopRoom::~ShopRoom() {
  // A view letting the focus go reports it to the shop, which goes before the views do.
  focus_set({});
}

// Fills the factories through which the room makes its views. They capture the address of the
// services_ member, so they must not be called once this room is gone. What they return is not yet
// in the tree: the caller sets it up and hands it to a parent.
void ShopRoom::scenes_make() {
  const ShopRoomServices* services = &services_;
  card_scene = [services] {
    return std::make_unique<Card>(*services->stage, *services->audio, services->cards);
  };
  card_shop_item_scene = [services] {
    return std::make_unique<CardShopItem>(*services->stage, *services->audio, *services->input_ext,
                                          CardShopItemServices{services->run, services->cards});
  };
  paint_shop_item_scene = [services] {
    return std::make_unique<Paint>(*services->stage, services->paints);
  };
  booster_shop_item_scene = [services] {
    return std::make_unique<BoosterItem>(*services->stage, *services->audio, services->boosters);
  };
  booster_open_scene = [services] {
    return std::make_unique<BoosterOpen>(*services->stage, *services->audio, *services->input_ext,
                                         services->cards, services->boosters);
  };
  // Without settings or input the factory stays empty. tutorial_open tests for that and reports
  // the tutorial as closed at once.
  if (services_.settings && services_.input_ext) {
    tutorial_scene = [services] {
      return std::make_unique<Tutorial>(
          *services->stage,
          TutorialServices{*services->settings, *services->input_ext, *services->audio});
    };
  }
}

// Builds the room's fixed nodes once and connects the buttons. Positions given here are those of
// the full 1920 px layout; layout_fit corrects them for the real width on a later process call.
// The offers themselves are added afterwards, by booster_add and paint_set.
void ShopRoom::parts_make() {
  Stage& stage = *services_.stage;
  InputExt& input_ext = *services_.input_ext;
  engine::AudioServer& audio = *services_.audio;
  // Captures by reference, which holds because the lambda is used only inside this function. As
  // with the panels, the pivot is central so that the buttons can grow from their middle in the
  // opening animation.
  auto button_add = [&](engine::Control& parent, const char* name, const engine::Rect2& rect,
                        const engine::Color& colour) {
    auto* button =
        parent.add_child(std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), name));
    button->set_position(rect.position);
    button->set_size(rect.size);
    button->set_pivot_offset(rect.size * 0.5f);
    button->set_focus_mode(engine::FocusMode::ALL);
    button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(colour));
    return button;
  };

  parts_.deck_content = panel_add(*this, "DeckContent", kDeckRect);
  parts_.deck_scroll =
      parts_.deck_content->add_child(std::make_unique<ScrollContainerExt>("DeckScroll"));
  // Sideways scrolling is not needed: deck_place wraps the cards into as many columns as the
  // panel's width holds.
  parts_.deck_scroll->set_horizontal_enabled(false);
  parts_.deck_scroll->set_position({10.0f, 10.0f});
  // Leaves a 10 px margin on each side, 760 by 980 inside 780 by 1000. The same 20 px are taken
  // off in layout_fit and deck_place, so the three must change together.
  parts_.deck_scroll->set_size(kDeckRect.size - engine::Vec2{20.0f, 20.0f});
  parts_.deck_scroll->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.deck = parts_.deck_scroll->add_child(std::make_unique<engine::Control>("Deck"));
  parts_.deck->set_mouse_filter(engine::MouseFilter::PASS);

  parts_.money = label_add(*this, stage, "Money", 52, kMoneyRect);

  parts_.cards_container = panel_add(*this, "CardsContainer", kCardsRect);
  parts_.cards = parts_.cards_container->add_child(std::make_unique<engine::Control>("Cards"));
  parts_.cards->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.cards->set_size(kCardsRect.size);

  parts_.paint_container = panel_add(*this, "PaintContainer", kPaintRect);
  parts_.paints = parts_.paint_container->add_child(std::make_unique<engine::Control>("Paints"));
  parts_.paints->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.paints->set_size(kPaintRect.size);

  parts_.turns_container = panel_add(*this, "TurnsContainer", kTurnsRect);
  parts_.turn_increase_desc = label_add(*parts_.turns_container, stage, "TurnIncreaseDesc", 28,
                                        {{20.0f, 20.0f}, {360.0f, 150.0f}});
  parts_.turn_increase_button = button_add(*parts_.turns_container, "TurnIncreaseButton",
                                           {{60.0f, 190.0f}, {280.0f, 100.0f}}, kMenuButtonColour);
  // The price is a child of the button, so it moves and scales along with it.
  parts_.turn_increase_price = label_add(*parts_.turn_increase_button, stage, "TurnIncreasePrice",
                                         40, {{0.0f, 24.0f}, {280.0f, 60.0f}});
  parts_.turn_increase_button->pressed.connect(this, [this] { shop_->turn_increase(); });

  parts_.cards_remove_container = panel_add(*this, "CardsRemoveContainer", kRemoveRect);
  parts_.cards_remove_area = parts_.cards_remove_container->add_child(
      std::make_unique<engine::Control>("CardsRemoveArea"));
  parts_.cards_remove_area->set_size({300.0f, 330.0f});
  parts_.cards_remove_area->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.cards_remove_slots =
      parts_.cards_remove_area->add_child(std::make_unique<engine::Control>("CardsRemoveSlots"));
  // The middle of the 300 by 330 area. cards_remove_slot_places gives offsets around a centre, so
  // the slots' parent has to sit there.
  parts_.cards_remove_slots->set_position({150.0f, 165.0f});
  parts_.cards_remove_slots->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.cards_remove_desc = label_add(*parts_.cards_remove_container, stage, "CardsRemoveDesc", 28,
                                       {{310.0f, 20.0f}, {270.0f, 150.0f}});
  parts_.cards_remove_button = button_add(*parts_.cards_remove_container, "CardsRemoveButton",
                                          {{320.0f, 190.0f}, {250.0f, 100.0f}}, kMenuButtonColour);
  parts_.cards_remove_price = label_add(*parts_.cards_remove_button, stage, "CardsRemovePrice", 40,
                                        {{0.0f, 24.0f}, {250.0f, 60.0f}});
  parts_.cards_remove_button->pressed.connect(this, [this] { shop_->cards_remove_pressed(); });
  // Lies in the top right corner of the slots' area (236 + 56 = 292 of 300). It stays hidden until
  // cards_remove_prompt asks for it, and cards_remove_slots_setup hides it again.
  parts_.cancel_button = button_add(*parts_.cards_remove_container, "CancelButton",
                                    {{236.0f, 10.0f}, {56.0f, 56.0f}}, kFirebrick);
  label_add(*parts_.cancel_button, stage, "X", 36, {{0.0f, 4.0f}, {56.0f, 50.0f}})
      ->set_text("[center]x[/center]");
  parts_.cancel_button->pressed.connect(this, [this] { shop_->cards_remove_holding_return(); });
  parts_.cancel_button->hide();
  parts_.cards_remove_particles =
      parts_.cards_remove_container->add_child(cards_remove_particles_make(stage.textures()));
  // These emitters are not put into the tree here. They serve as patterns: booster_spin hands the
  // first to burst_at, which plays a duplicate, so several bursts can run at the same time.
  booster_spin_particles_ = booster_spin_burst_make(stage.textures());
  paint_particles_ = paint_burst_make(stage.textures());

  parts_.reroll =
      button_add(*this, "Reroll", kRerollRect, engine::Color::from_rgba8(0x3c, 0x9e, 0xd8));
  parts_.reroll_label = label_add(*parts_.reroll, stage, "RerollLabel", 40,
                                  {{0.0f, 28.0f}, {kRerollRect.size.x, 60.0f}});
  parts_.reroll->pressed.connect(this, [this] { shop_->reroll(); });
  parts_.exit_shop = button_add(*this, "ExitShop", kExitRect, kMenuButtonColour);
  label_add(*parts_.exit_shop, stage, "ExitLabel", 40, {{0.0f, 28.0f}, {kExitRect.size.x, 60.0f}})
      ->set_text("[center]" + RichText::process_all(tr("SHOP_EXIT")) + "[/center]");
  parts_.exit_shop->pressed.connect(this, [this] { shop_->shop_exit_pressed(); });

  // The two layers come after the panels in child order, the drag layer last. They cover the whole
  // room but ignore the mouse, so an empty layer takes no clicks from the offers.
  parts_.booster_layer = add_child(std::make_unique<engine::Control>("BoosterLayer"));
  parts_.booster_layer->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  parts_.booster_layer->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.drag_layer = add_child(std::make_unique<engine::Control>("DragLayer"));
  parts_.drag_layer->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  parts_.drag_layer->set_mouse_filter(engine::MouseFilter::IGNORE);

  using Kind = ShopFocusTarget::Kind;
  // These buttons exist once each, so a kind is enough to name the focus. Packs, paints and deck
  // cards also need an index and report themselves where they are made.
  const std::pair<engine::Control*, Kind> buttons[] = {
      {parts_.turn_increase_button, Kind::TURN_INCREASE},
      {parts_.cards_remove_button, Kind::CARDS_REMOVE},
      {parts_.cancel_button, Kind::CANCEL},
      {parts_.reroll, Kind::REROLL},
      {parts_.exit_shop, Kind::EXIT}};
  for (const auto& [button, kind] : buttons)
    focus_report(*button, [kind] { return ShopFocusTarget{kind}; });
}

// --- The visit ---

void ShopRoom::shop_new() {
  shop_->shop_new();
}

void ShopRoom::shop_continue() {
  shop_->shop_continue();
}

void ShopRoom::process(double delta) {
  // Comparing with the last fitted width keeps the layout work to the frames in which the width
  // changed. It runs before the shop's own step, so that step already finds the parts in their new
  // places.
  if (get_size().x != fitted_width_) layout_fit();
  shop_->process(delta);
}

// Two examples. An area 1800 wide keeps scale 1: the offers move left by 120 and the deck panel
// shrinks from 780 to 660. An area 1296 wide gets scale 0.75: the room's own width becomes 1728
// and its right offset 432, while on screen it still covers 1296. When anchored, the parent's area
// is measured, since the room's own size already contains this growth.
void ShopRoom::layout_fit() {
  // On a narrower area the offers keep to the right edge and the deck panel gives way. An
  // area narrower still (the run screen's, beside the cat) shows the narrowest layout scaled
  // down to its width: the room's own size grows to match, so its overlays cover the area.
  const engine::Vec2 area = is_anchored() ? get_parent_area_size() : get_size();
  // An area without width yet gets scale 1, which also keeps the divisions by scale below from
  // dividing by zero.
  const float scale = area.x > 0.0f ? std::min(1.0f, area.x / kNarrowest) : 1.0f;
  set_scale({scale, scale});
  // The anchors keep the grown size from frame to frame.
  set_offset(engine::SIDE_RIGHT, area.x / scale - area.x);
  set_offset(engine::SIDE_BOTTOM, area.y / scale - area.y);
  set_size(area / scale);
  // Must be stored before offers_place and the shift below, which both take the fitted width from
  // here. It is the room's own grown width, not the area's, because process compares it with
  // get_size.
  fitted_width_ = get_size().x;
  offers_place();
  const engine::Vec2 shift{fitted_shift(fitted_width_), 0.0f};
  parts_.deck_content->set_size(kDeckRect.size + shift);
  parts_.deck_content->set_pivot_offset((kDeckRect.size + shift) * 0.5f);
  parts_.deck_scroll->set_size(kDeckRect.size + shift - engine::Vec2{20.0f, 20.0f});
  // The number of columns depends on the panel's new width, so the cards have to be laid out again
  // after it is set.
  deck_place();
}

// Works out the positions afresh from the fixed rectangles, the width's shift and the opening's
// slide. Since nothing is added to a current position, layout_fit and the opening tween can call
// it in any order, even in the same frame, without errors adding up. The reroll, exit and money
// parts take the shift but not the slide.
void ShopRoom::offers_place() {
  const engine::Vec2 shift{fitted_shift(fitted_width_), 0.0f};
  const engine::Vec2 slide = kOfferSlide * opening_slide_;
  const std::tuple<engine::Control*, engine::Rect2, bool> right[] = {
      {parts_.cards_container, kCardsRect, true},
      {parts_.paint_container, kPaintRect, true},
      {parts_.turns_container, kTurnsRect, true},
      {parts_.cards_remove_container, kRemoveRect, true},
      {parts_.reroll, kRerollRect, false},
      {parts_.exit_shop, kExitRect, false},
      {parts_.money, kMoneyRect, false}};
  for (const auto& [part, rect, slides] : right)
    part->set_position(rect.position + shift + (slides ? slide : engine::Vec2{}));
}

// Goes through the shop's list and not the map, whose order follows pointer values and not slots.
// A pack whose view is gone is left out, so an index in the result need not be a slot number.
std::vector<BoosterItem*> ShopRoom::booster_views() const {
  std::vector<BoosterItem*> views;
  for (const BoosterDataPtr& booster : shop_->boosters) {
    const auto found = booster_views_.find(booster.get());
    if (found != booster_views_.end() && found->second.get()) views.push_back(found->second.get());
  }
  return views;
}

// Keeps null entries, so that an index here is still the paint's slot. Callers have to test each
// pointer, unlike with deck_views, which drops the empty ones.
std::vector<Paint*> ShopRoom::paint_views() const {
  std::vector<Paint*> views;
  for (const auto& view : paint_views_) views.push_back(view.get());
  return views;
}

std::vector<Card*> ShopRoom::deck_views() const {
  std::vector<Card*> views;
  for (const auto& view : deck_views_)
    if (Card* card = view.get()) views.push_back(card);
  return views;
}

// --- Offers ---

void ShopRoom::booster_add(BoosterData& booster_data) {
  // The view needs a shared pointer to the record, which is looked up in the shop's list. The shop
  // must therefore have put the pack into boosters before this call; booster_views relies on the
  // same when the row is laid out.
  BoosterDataPtr shared;
  for (const BoosterDataPtr& booster : shop_->boosters)
    if (booster.get() == &booster_data) shared = booster;
  auto* view = parts_.cards->add_child(booster_shop_item_scene());
  view->booster_data_set(shared);
  view->pressed.connect(this, [this](BoosterItem& item) {
    if (item.booster_data) shop_->booster_purchase_pressed(*item.booster_data);
  });
  // The slot is searched for when the focus is reported, not fixed now, because it changes when
  // packs before it go. The pointer is only compared, never followed, and a pack no longer offered
  // gives an empty target.
  const BoosterData* record = &booster_data;
  focus_report(*view, [this, record] {
    for (std::size_t slot = 0; slot < shop_->boosters.size(); ++slot)
      if (shop_->boosters[slot].get() == record)
        return ShopFocusTarget{ShopFocusTarget::Kind::BOOSTER, static_cast<int>(slot)};
    return ShopFocusTarget{};
  });
  booster_views_[&booster_data] = engine::ObjectRef<BoosterItem>(view);
  // The packs lie side by side in slot order, new ones after those that stay.
  const std::vector<BoosterItem*> views = booster_views();
  // The row is shared out among at least three packs: one, two or three get 220 px each, five get
  // 132. A lone pack thus stays in the left third, and the division is never by zero.
  const float step = kCardsRect.size.x / static_cast<float>(std::max<std::size_t>(views.size(), 3));
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i]->set_position(
        {step * static_cast<float>(i) + (step - BoosterItem::kSize.x) * 0.5f, 60.0f});
  }
}

// The view is freed later by queue_free, but its map entry goes at once, so booster_views no
// longer returns it. The packs that stay keep their positions until the next booster_add. A pack
// without an entry is ignored.
void ShopRoom::booster_remove(BoosterData& booster_data) {
  const auto found = booster_views_.find(&booster_data);
  if (found == booster_views_.end()) return;
  if (BoosterItem* view = found->second.get()) view->queue_free();
  booster_views_.erase(found);
}

// Puts a new view into the slot, replacing one already there. The slot must not be negative, since
// it becomes an index. The list grows as needed, so slots can be filled in any order, with empty
// references in between.
void ShopRoom::paint_set(int slot, PaintOffer& offer) {
  const auto at = static_cast<std::size_t>(slot);
  if (paint_views_.size() <= at) paint_views_.resize(at + 1);
  if (Paint* old = paint_views_[at].get()) old->queue_free();
  std::unique_ptr<Paint> view = paint_shop_item_scene();
  view->paint_data_set(offer.paint_data);
  view->price_set(offer.price);
  view->purchased = offer.purchased;
  // A paint already bought still gets a view, only an invisible one, so that the slots after it
  // keep their indices.
  if (offer.purchased) opacity_set(*view, 0.0f);
  // Paints stand 160 px apart: slot 0 at x = 20, slot 1 at x = 180.
  view->set_position({20.0f + 160.0f * static_cast<float>(slot), 110.0f});
  view->pressed.connect(this, [this, slot](Paint&) { shop_->paint_pressed(slot); });
  Paint* shown = parts_.paints->add_child(std::move(view));
  focus_report(*shown, [slot] { return ShopFocusTarget{ShopFocusTarget::Kind::PAINT, slot}; });
  paint_views_[at] = engine::ObjectRef<Paint>(shown);
}

// A slot beyond the list is ignored, and so is a negative one, which the cast turns into a huge
// index.
void ShopRoom::paint_remove(int slot) {
  const auto at = static_cast<std::size_t>(slot);
  if (at >= paint_views_.size()) return;
  if (Paint* view = paint_views_[at].get()) view->queue_free();
  paint_views_.erase(paint_views_.begin() + slot);
}

// Brings the views in line with the state the shop worked out; no price or permission is decided
// here. The paint loop stops at the shorter list, as views and shown offers may differ in number
// for a moment.
void ShopRoom::offers_update(const ShopShown& shown) {
  for (std::size_t i = 0; i < paint_views_.size() && i < shown.paints.size(); ++i) {
    Paint* view = paint_views_[i].get();
    if (!view) continue;
    // The free purchase and purchased states are written first, so that purchase_check runs with
    // the new values.
    view->free_purchase_set(shown.paints[i].free_purchase);
    view->purchased = shown.paints[i].purchased;
    view->purchase_check();
  }
  for (BoosterItem* view : booster_views()) {
    view->free_purchase_set(shop_->booster_free_purchase > 0);
    view->purchase_check();
  }
  parts_.turns_container->set_visible(shown.turn_increase.visible);
  parts_.turn_increase_desc->set_text(shown.turn_increase.desc);
  parts_.turn_increase_price->set_text("[center]" + shown.turn_increase.price_text + "[/center]");
  // Being too dear comes before the plain disabled flag, which is then not read: the button goes
  // through cash_disable instead.
  if (shown.turn_increase.too_dear) {
    parts_.turn_increase_button->cash_disable();
  } else {
    parts_.turn_increase_button->set_disabled(shown.turn_increase.disabled);
  }
  parts_.cards_remove_container->set_visible(shown.cards_remove.visible);
  parts_.cards_remove_button->set_disabled(shown.cards_remove.disabled);
  parts_.cards_remove_price->set_default_color(shown.cards_remove.disabled ? kFirebrick
                                                                           : engine::WHITE);
  parts_.cards_remove_price->set_text("[center]" + shown.cards_remove.price_text + "[/center]");
  // Set only while empty. Updates also arrive while a removal is under way, and the text
  // cards_remove_prompt has put there must survive them.
  if (parts_.cards_remove_desc->get_text().empty())
    parts_.cards_remove_desc->set_text(RichText::process_all(tr("SHOP_CARDS_REMOVE_DESC")));
  parts_.reroll->set_visible(shown.reroll.visible);
  parts_.reroll->set_disabled(shown.reroll.disabled);
  parts_.reroll_label->set_text("[center]" + RichText::process_all(shown.reroll.price_text) +
                                "[/center]");
  parts_.money->set_text("[center]" + RichText::get_snacks_str(shown.cat_snacks) + "[/center]");
}

// --- The deck ---

std::unique_ptr<Card> ShopRoom::card_make(const CardDataPtr& card_data) const {
  // The card comes back without a parent or a place. Deck views and the copies in the holding
  // slots both start from here and then set their own scale.
  std::unique_ptr<Card> card = card_scene();
  card->card_data_set(card_data);
  card->reveal_always = true;
  card->normal_scale = {0.9f, 0.9f};
  card->hover_scale = {1.0f, 1.0f};
  return card;
}

// Adds the view but does not place it. Callers add what they have and then call deck_place once,
// which needs the record in the shop's deck_cards to give the view a cell.
Card& ShopRoom::deck_view_add(const CardDataPtr& card_data) {
  Card& card = *parts_.deck->add_child(card_make(card_data));
  card.set_scale({kDeckScale, kDeckScale});
  card.pressed.connect(this, [this](Card& pressed) {
    if (pressed.card_data()) shop_->card_pressed(*pressed.card_data());
  });
  // The index is looked up when the focus is reported, because sorting or removing cards changes
  // it. A record no longer in the deck gives an empty target.
  const CardData* record = card_data.get();
  focus_report(card, [this, record] {
    for (std::size_t i = 0; i < shop_->deck_cards.size(); ++i)
      if (shop_->deck_cards[i].get() == record)
        return ShopFocusTarget{ShopFocusTarget::Kind::DECK_CARD, static_cast<int>(i)};
    return ShopFocusTarget{};
  });
  // A definition that pays a card in the shop shows the amount on it.
  Card* view = &card;
  // The connection is made with the view as receiver, not the room, because the callback uses the
  // view directly and the record can be shared beyond it.
  card_data->money_bonus_added.connect(
      view, [view](Money amount) { view->fx_coin_floating_text_spawn(amount); });
  card_data->money_payout_added.connect(
      view, [view](Money amount) { view->fx_coin_floating_text_spawn(amount); });
  deck_views_.emplace_back(&card);
  return card;
}

// Lays the cards out in the order of the shop's deck_cards; the order in deck_views_ does not
// matter. A panel 780 wide has 760 / 115, so 6 columns; the narrowest, 588 wide, has 568 / 115, so
// 4. At least one column is kept, which also guards the divisions below.
void ShopRoom::deck_place() {
  const float panel_width = parts_.deck_content->get_size().x;
  const std::size_t columns = std::max<std::size_t>(
      1, static_cast<std::size_t>((panel_width - 20.0f) / (kDeckCellX * kDeckScale)));
  // Collecting the views first means that a record without one leaves no gap in the grid.
  std::vector<Card*> views;
  for (const CardDataPtr& card_data : shop_->deck_cards)
    if (Card* view = deck_view_of(card_data.get())) views.push_back(view);
  for (std::size_t i = 0; i < views.size(); ++i) {
    // With 6 columns, card 7 comes to column 1 of row 1, at (8 + 115, 8 + 165) = (123, 173).
    const auto column = static_cast<float>(i % columns);
    const auto row = static_cast<float>(i / columns);
    views[i]->set_position(
        {8.0f + column * kDeckCellX * kDeckScale, 8.0f + row * kDeckCellY * kDeckScale});
  }
  // Rounds up to whole rows: 13 cards in 6 columns give (13 + 5) / 6 = 3 rows and a height of 16 +
  // 3 * 165 = 511. An empty deck keeps just the 16 px of margins.
  const auto rows = static_cast<float>((views.size() + columns - 1) / columns);
  const engine::Vec2 content{panel_width - 20.0f, 16.0f + rows * kDeckCellY * kDeckScale};
  parts_.deck->set_custom_minimum_size(content);
  parts_.deck->set_size(content);
}

// Leaving views are passed over, so they get no cell in deck_place, and a record that is shown
// again is matched with its new view and not the one on its way out.
Card* ShopRoom::deck_view_of(const CardData* card_data) const {
  for (const auto& view : deck_views_) {
    Card* card = view.get();
    if (card && !card->is_leaving() && card->card_data().get() == card_data) return card;
  }
  return nullptr;
}

// Rebuilds the deck from nothing. The list of references is cleared at once, although the old
// views live on until their queued freeing.
void ShopRoom::deck_show(const CardList& deck_cards) {
  for (auto& view : deck_views_)
    if (Card* card = view.get()) card->queue_free();
  deck_views_.clear();
  for (const CardDataPtr& card_data : deck_cards) deck_view_add(card_data);
  deck_place();
}

// The list passed in is not needed: deck_place reads the shop's deck_cards, which must be in the
// new order before this is called.
void ShopRoom::deck_order(const CardList&) {
  deck_place();
}

// Adds cards that arrive during the visit. They are placed right away but invisible, so the deck
// has its full height before the scroll to its end begins.
void ShopRoom::deck_cards_extra(const CardList& card_data_list) {
  std::vector<engine::ObjectRef<Card>> views;
  for (const CardDataPtr& card_data : card_data_list) {
    Card& card = deck_view_add(card_data);
    opacity_set(card, 0.0f);
    views.emplace_back(&card);
  }
  deck_place();
  // After 1.2 s: the deck scrolls to its end and the new views fade in one by one.
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->tween_interval(1.2);
  tween->tween_interval(0.1);
  deck_scroll_to_bottom(*tween);
  tween->tween_interval(0.1);
  for (const engine::ObjectRef<Card>& view : views) {
    // The callback holds a reference and not a pointer, as the card may be gone by the time its
    // turn comes. The fade runs on the card's own tween: it takes 0.2 s while the next card starts
    // after 0.1 s, so the fades overlap.
    tween->tween_callback([view] {
      Card* card = view.get();
      if (!card) return;
      if (engine::Tween* fade = card->create_tween()) tween_opacity(*fade, card, 1.0f, 0.2);
    });
    tween->tween_interval(0.1);
  }
}

// The shop must have dropped the records from deck_cards already, so that deck_place closes the
// gaps. References to freed views stay in deck_views_ until deck_show clears it, which is why its
// readers test for null.
void ShopRoom::cards_removed(const CardList& card_data_list) {
  for (const CardDataPtr& card_data : card_data_list) {
    if (Card* view = deck_view_of(card_data.get())) view->queue_free();
  }
  deck_place();
}

// --- Opening a pack ---

void ShopRoom::booster_open(BoosterData& booster_data, const std::vector<CardList>& sets) {
  // The shared record is taken from the pack's view in the row, so that view should still be
  // there; without it the overlay gets a null record.
  const auto found = booster_views_.find(&booster_data);
  BoosterDataPtr shared = found != booster_views_.end() && found->second.get()
                              ? found->second.get()->booster_data
                              : nullptr;
  std::unique_ptr<BoosterOpen> overlay = booster_open_scene();
  BoosterOpen* view = parts_.booster_layer->add_child(std::move(overlay));
  // The signals are connected before options_set starts the overlay, so nothing it reports from
  // then on is missed. The overlay never closes itself: the shop answers these calls and ends it
  // through booster_close.
  view->selected.connect(this, [this](const CardList& set) { shop_->booster_cards_taken(set); });
  view->dismiss_requested.connect(this, [this] { shop_->booster_dismiss_pressed(); });
  view->booster_screen_shake.connect(
      this, [this](double s, double d, double f) { screen_shake.emit(s, d, f); });
  view->options_set(sets, shared);
  booster_open_ = engine::ObjectRef<BoosterOpen>(view);
}

void ShopRoom::booster_close(BoosterData&) {
  if (BoosterOpen* overlay = booster_open_.get()) overlay->queue_free();
  booster_open_ = {};
}

// --- Paints ---

// --- The removal ---

void ShopRoom::cards_remove_slots_setup(int n) {
  for (auto& slot : slot_views_)
    if (engine::Control* view = slot.get()) view->queue_free();
  slot_views_.clear();
  held_views_.assign(static_cast<std::size_t>(std::max(n, 0)), {});
  for (const SlotPlace& place : cards_remove_slot_places(n)) {
    auto* slot = parts_.cards_remove_slots->add_child(std::make_unique<engine::Panel>("Slot"));
    const engine::Vec2 size = CardLayout::kSize * kHeldCardScale;
    // A place gives the slot's centre, so half the size is taken off for the position. The pivot
    // is set to the middle so that turning the slot leaves that centre where it is.
    slot->set_size(size);
    slot->set_pivot_offset(size * 0.5f);
    slot->set_position(place.offset - size * 0.5f);
    slot->set_rotation(radians_from_degrees(place.degrees));
    engine::StyleBox style = menu_box_style(kSlotColour);
    style.border_color = engine::WHITE;
    style.set_border_width_all(3.0f);
    slot->set_style(style);
    slot->set_mouse_filter(engine::MouseFilter::IGNORE);
    slot_views_.emplace_back(slot);
  }
  parts_.cancel_button->hide();
  // The scraps fly from the top of the removal button.
  const engine::Rect2 button = parts_.cards_remove_button->get_rect();
  // Button and emitter share the same parent, so the button's rectangle can be used as it is:
  // centre 320 + 125 = 445 across, top edge at 190.
  parts_.cards_remove_particles->set_position({button.center().x, button.position.y});
}

// Shows a deck card as held in a slot. The deck's own view stays in its place, dimmed, and a copy
// goes into the slot. An unknown slot, or a record that is not in the shop's deck, changes
// nothing.
void ShopRoom::cards_remove_hold(int slot, CardData& card_data, bool from_drag) {
  const auto at = static_cast<std::size_t>(slot);
  if (at >= slot_views_.size()) return;
  auto* slot_view = dynamic_cast<engine::Panel*>(slot_views_[at].get());
  if (!slot_view) return;
  CardDataPtr shared;
  for (const CardDataPtr& card : shop_->deck_cards)
    if (card.get() == &card_data) shared = card;
  if (!shared) return;
  Card* deck_card = deck_view_of(&card_data);
  // The copy starts from where the player last saw the card: the dragged picture after a drag,
  // otherwise the view in the deck. If there is neither, the copy simply appears in the slot.
  const Card* from = from_drag ? card_drag_visual_.get() : deck_card;
  // As a child of the slot the copy takes on its tilt, and position (0, 0) is its resting place.
  // That is why the flights below end at an empty Vec2.
  Card& copy = *slot_view->add_child(card_make(shared));
  copy.set_scale({kHeldCardScale, kHeldCardScale});
  copy.normal_scale = {1.0f, 1.0f};
  copy.disable();
  held_views_[at] = engine::ObjectRef<Card>(&copy);
  // Half opacity marks the card as held; cards_remove_release brings it back to full.
  if (deck_card) opacity_set(*deck_card, 0.5f);
  // Fades the slot's own frame while the copy arrives. Self modulation leaves children alone, so
  // the copy inside stays visible.
  if (engine::Tween* fade = slot_view->create_tween()) {
    fade->tween_method<float>(
            [slot_view](float alpha) {
              slot_view->set_self_modulate({1.0f, 1.0f, 1.0f, alpha});
            },
            1.0f, 0.0f, 0.25)
        .set_ease(engine::Ease::OUT);
  }
  // Global to slot coordinates: the flight is reckoned in the slot's tilted space, so the end
  // point is the same for every slot.
  if (!from) return;
  // The copy comes from where the card was seen, into the slot.
  copy.set_position(slot_view->to_local(from->get_global_position()));
  engine::Tween* tween = copy.create_tween();
  if (!tween) return;
  // After a drag the card is already near the slot, so a short 0.1 s glide replaces the toss
  // below.
  if (from_drag) {
    tween
        ->tween_property(&copy, &engine::Control::get_position, &engine::Control::set_position,
                         engine::Vec2{}, 0.1)
        .set_trans(engine::Trans::CUBIC)
        .set_ease(engine::Ease::OUT);
    return;
  }
  const float turn =
      radians_from_degrees(static_cast<float>(engine::global_rng().randf_range(-140.0, 140.0)));
  // In parallel mode the rise and the turn run together for 0.4 s. chain() then opens a second
  // step, in which the drop into the slot and the turn back to 0 share 0.45 s, so the flight takes
  // 0.85 s in all.
  tween->set_parallel(true);
  tween
      ->tween_property(&copy, &engine::Control::get_position, &engine::Control::set_position,
                       copy.get_position() - engine::Vec2{0.0f, 100.0f}, 0.4)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_property(&copy, &engine::Control::get_rotation, &engine::Control::set_rotation, turn,
                        0.4);
  tween->chain()
      ->tween_property(&copy, &engine::Control::get_position, &engine::Control::set_position,
                       engine::Vec2{}, 0.45)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(engine::Ease::OUT);
  tween->tween_property(&copy, &engine::Control::get_rotation, &engine::Control::set_rotation, 0.0f,
                        0.45);
}

// Takes the held copies away but keeps the slots for another try. held_views_ keeps its length, as
// cards_remove_hold indexes it. Resetting the opacity of the whole deck saves tracking which cards
// were dimmed, and the slots' frames, faded out by the hold, come back.
void ShopRoom::cards_remove_release() {
  for (auto& held : held_views_) {
    if (Card* copy = held.get()) copy->queue_free();
    held = {};
  }
  for (Card* card : deck_views()) opacity_set(*card, 1.0f);
  for (auto& slot : slot_views_)
    if (engine::Control* view = slot.get()) view->set_self_modulate(engine::WHITE);
}

void ShopRoom::cards_remove_fx(int amount) {
  // The amount has to be set before restart, so that this burst already uses it.
  parts_.cards_remove_particles->settings().amount = amount;
  parts_.cards_remove_particles->restart();
}

// Plays a copy of a pattern emitter at a global position, on the drag layer so that it does not
// depend on the view it belongs to. The two delays add up, one callback after the other: start at
// 0.1 s, freeing after a further lifetime + 0.3 s. With a lifetime of 0.5 s the copy goes after
// 0.9 s, so callers must not keep the returned reference.
engine::ParticleEmitter& ShopRoom::burst_at(const engine::ParticleEmitter& from,
                                            engine::Vec2 position) {
  engine::ParticleEmitter* shown = parts_.drag_layer->add_child(from.duplicate());
  shown->set_position(parts_.drag_layer->to_local(position));
  const double lifetime = shown->settings().lifetime;
  if (engine::Tween* tween = shown->create_tween()) {
    tween->tween_callback([shown] { shown->restart(); }).set_delay(0.1);
    tween->tween_callback([shown] { shown->queue_free(); }).set_delay(lifetime + 0.3);
  }
  return *shown;
}

// The text replaces the default description and stays until the next prompt, since offers_update
// fills the label only when it is empty.
void ShopRoom::cards_remove_prompt(const std::string& text, bool cancel_shown) {
  parts_.cards_remove_desc->set_text(RichText::process_all(text));
  parts_.cancel_button->set_visible(cancel_shown);
}

// --- The reroll ---

void ShopRoom::booster_spin(BoosterData& booster_data) {
  // A pack without a living view gets neither spin nor burst.
  const auto found = booster_views_.find(&booster_data);
  BoosterItem* view = found != booster_views_.end() ? found->second.get() : nullptr;
  if (!view) return;
  view->fx_spin();
  burst_at(*booster_spin_particles_, view->get_global_rect().center());
}

void ShopRoom::paint_spin(int slot) {
  const auto at = static_cast<std::size_t>(slot);
  Paint* view = at < paint_views_.size() ? paint_views_[at].get() : nullptr;
  if (!view) return;
  view->fx_spin();
  paint_burst(*view);
}

// --- The room ---

void ShopRoom::opening_animation(double delay) {
  engine::Control* grown[] = {
      parts_.deck_content,    parts_.cards_container,        parts_.paint_container,
      parts_.turns_container, parts_.cards_remove_container, parts_.reroll,
      parts_.exit_shop};
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  for (engine::Control* part : grown) {
    part->set_scale({0.0f, 0.0f});
    tween
        ->tween_property(part, &engine::Control::get_scale, &engine::Control::set_scale,
                         engine::Vec2{1.0f, 1.0f}, kOpeningSeconds)
        .set_delay(delay)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
  }
  // The offer panels slide in from the right meanwhile, past their places and back.
  opening_slide_ = 1.0f;
  // Moves the panels out right away; the tween's first step comes only after the delay.
  offers_place();
  // Tweens the slide's share and not the positions, so a change of width during the opening still
  // lands the panels in the right places.
  tween
      ->tween_method<float>(
          [this](float slide) {
            opening_slide_ = slide;
            offers_place();
          },
          1.0f, 0.0f, kOpeningSeconds)
      .set_delay(delay)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_callback([this] { sound_play("shop_open", 1.0); }).set_delay(delay + 0.6);
  // The paints pop in one after the other.
  double pop = delay + 0.6;
  for (Paint* paint : paint_views()) {
    if (!paint) continue;
    // The inner visual is scaled, back to the paint's own base_scale and not to 1, while the view
    // keeps its scale.
    engine::Control* visual = paint->layout().visual;
    visual->set_scale({0.0f, 0.0f});
    tween
        ->tween_property(visual, &engine::Control::get_scale, &engine::Control::set_scale,
                         paint->base_scale, 0.8)
        .set_delay(pop)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    pop += 0.1;
  }
}

// Opens the tutorial for a key: "shop" has four slides, any other key gets the single slide on
// dismissing a pack. Without a factory the shop is told at once that the tutorial is closed, so it
// does not wait for one that never appears.
void ShopRoom::tutorial_open(const std::string& key) {
  if (!tutorial_scene) {
    shop_->tutorial_close();
    return;
  }
  std::unique_ptr<Tutorial> tutorial = tutorial_scene();
  Tutorial* view = add_child(std::move(tutorial));
  // The view is freed through queue_free and not deleted, because this runs inside a signal the
  // view itself is sending.
  view->tutorial_done.connect(this, [this, view] {
    view->queue_free();
    shop_->tutorial_close();
  });
  std::vector<Slide> slides;
  if (key == "shop") {
    const char* texts[] = {"TUTORIAL_SHOP_1", "TUTORIAL_SHOP_2", "TUTORIAL_SHOP_3",
                           "TUTORIAL_SHOP_4"};
    const char* buttons[] = {"TUTORIAL_BUTTON_4", "TUTORIAL_BUTTON_5", "TUTORIAL_BUTTON_6",
                             "TUTORIAL_BUTTON_7"};
    // Each slide raises the part it talks about above the tutorial's dimming.
    const std::vector<std::vector<engine::CanvasItem*>> raised = {
        {parts_.money},
        {parts_.cards_container},
        {parts_.paint_container},
        {parts_.cards_remove_container, parts_.turns_container}};
    for (std::size_t i = 0; i < 4; ++i) {
      // Copied into both callbacks, as the list is local to this block while the slides run long
      // after it has ended.
      const std::vector<engine::CanvasItem*> parts = raised[i];
      slides.push_back({RichText::process_all(tr(texts[i])), tr(buttons[i]),
                        [parts] {
                          for (engine::CanvasItem* part : parts) part->set_z_index(kRaisedZ);
                        },
                        [parts] {
                          for (engine::CanvasItem* part : parts) part->set_z_index(0);
                        },
                        false});
    }
    // Adds up to (510, 540) from the room's own position.
    view->parts().content->set_position(get_position() + engine::Vec2{-450.0f, 250.0f} +
                                        engine::Vec2{960.0f, 290.0f});
  } else {
    slides.push_back({RichText::process_all(tr("TUTORIAL_BOOSTER_DISMISS")),
                      tr("TUTORIAL_BUTTON_11"),
                      {},
                      {},
                      false});
    view->parts().content->set_position({560.0f, 400.0f});
  }
  // Twice the raised parts' value, 10 against 5, so a part lifted by a slide never covers the box.
  view->parts().content->set_z_index(kRaisedZ * 2);
  // Started last, when tutorial_done is connected and the box has its place.
  view->start(key, std::move(slides));
  tutorial_ = engine::ObjectRef<engine::Control>(view);
}

// An unknown name or a sound without a player is passed over in silence. The pitch is set on each
// call because the player is shared and would otherwise keep the last one; 1 is the recorded
// pitch.
void ShopRoom::sound_play(const std::string& name, double pitch) {
  const auto found = sounds_.find(name);
  if (found == sounds_.end() || !found->second) return;
  found->second->set_pitch_scale(static_cast<float>(pitch));
  found->second->play();
}
