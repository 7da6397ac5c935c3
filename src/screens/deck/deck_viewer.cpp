/*
 * Builds an overlay of blur, backdrop and a scrolled card area, and fills it with one view per
 * non-empty entry of a card list. cards_set makes the views and starts their entrances;
 * cards_place then gives them grid positions from deck_layout, and runs again through fit when the
 * canvas is resized. Views are kept as handles that are checked before use, since a view can be
 * freed while its slot remains. The release of a right click ends in close.
 */
#include "screens/deck/deck_viewer.h"

#include <utility>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "screens/deck/deck_layout.h"
#include "views/cards/card.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/widgets/scroll_container_ext.h"

DeckViewer::DeckViewer(Stage& stage, engine::AudioServer& audio, const CardServices& cards)
    : engine::Control("DeckViewer"), stage_(stage) {
  // `cards` is copied into the maker, while the stage and the audio server are held by reference
  // and used anew for each card made.
  card_scene = [&stage, &audio, cards] { return std::make_unique<Card>(stage, audio, cards); };
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  parts_.blur = add_child(overlay_blur_make());
  parts_.backdrop = add_child(overlay_backdrop_make());
  parts_.backdrop->set_mouse_filter(engine::MouseFilter::STOP);  // the screen below takes no clicks
  parts_.scroll = add_child(std::make_unique<ScrollContainerExt>("CardsScroll"));
  parts_.scroll->set_horizontal_enabled(false);
  parts_.scroll->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.cards_area = parts_.scroll->add_child(std::make_unique<engine::Control>("Cards"));
  parts_.cards_area->set_mouse_filter(engine::MouseFilter::PASS);
  stage_.canvas_resized.connect(this, [this] { fit(); });
}

DeckViewer::~DeckViewer() = default;

void DeckViewer::on_ready() {
  fit();
  if (engine::Tween* tween = create_tween()) {
    tween->set_parallel(true);
    tween_blur_lod(*tween, *parts_.blur, kBlurLod, kBlurSeconds);
    tween_opacity(*tween, parts_.backdrop, kBackdropOpacity, kBackdropSeconds);
  }
}

void DeckViewer::fit() {
  const engine::Vec2 visible = stage_.viewport().get_size();
  overlay_cover_fit(*parts_.blur, visible);
  overlay_cover_fit(*parts_.backdrop, visible);
  parts_.scroll->set_position({});
  parts_.scroll->set_size(visible);
  cards_place();
}

void DeckViewer::cards_set(const CardList& card_data_list) {
  for (engine::ObjectRef<Card>& shown : cards) {
    if (Card* card = shown.get()) card->queue_free();
  }
  // One slot per list entry, so an empty entry keeps a null handle. With an empty middle entry of
  // three, the third card stays at index 2 but takes the grid's second cell, as cards_place counts
  // live views.
  cards.assign(card_data_list.size(), {});
  for (int i = 0; i < static_cast<int>(card_data_list.size()); ++i) {
    const CardDataPtr& card_data = card_data_list[i];
    if (!card_data) continue;
    std::unique_ptr<Card> made = card_scene();
    made->card_data_set(card_data);
    made->reveal_always = true;
    Card& card = *parts_.cards_area->add_child(std::move(made));
    cards[i] = engine::ObjectRef<Card>(&card);
    card_intro(card, i);
  }
  cards_place();
}

// Animates the group inside the card and not the card itself, so cards_place can move the card
// without disturbing the entrance. Index 10 waits 0.2 seconds, has risen by 0.45 and is fully
// opaque by 0.7.
void DeckViewer::card_intro(Card& card, int index) {
  engine::Control& group = *card.layout().group;
  opacity_set(group, 0.0f);
  const engine::Vec2 rest = group.get_position();
  group.set_position(rest + engine::Vec2{0.0f, kCardDrop});
  engine::Tween* tween = group.create_tween();
  if (!tween) return;
  const double delay = deck_card_delay(index);
  tween->set_parallel(true);
  tween_opacity(*tween, &group, 1.0f, kCardFadeSeconds).set_delay(delay);
  tween
      ->tween_property(&group, &engine::Control::get_position, &engine::Control::set_position, rest,
                       kCardRiseSeconds)
      .set_delay(delay)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
}

void DeckViewer::cards_place() {
  std::vector<Card*> shown;
  for (const engine::ObjectRef<Card>& card : cards) {
    // A view on its way out gets no cell, so the others close the gap.
    if (Card* view = card.get(); view && !view->is_leaving()) shown.push_back(view);
  }
  const DeckLayout layout =
      deck_layout(static_cast<int>(shown.size()), stage_.viewport().get_size().x);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->set_position(layout.positions[i]);
  parts_.cards_area->set_custom_minimum_size(layout.content_size);
  parts_.cards_area->set_size(layout.content_size);
}

void DeckViewer::input(const engine::InputEvent& event) {
  const auto* mouse = event.get_if<engine::MouseButtonEvent>();
  // Acts on the button's release; the press passes through unhandled.
  if (!mouse || mouse->button != engine::MOUSE_BUTTON_RIGHT || mouse->pressed) return;
  if (!is_visible_in_tree()) return;
  event.set_handled();
  close();
}

void DeckViewer::close() {
  queue_free();
}
