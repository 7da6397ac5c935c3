// The shop room's drags: the floating copies that follow the pointer, what lies under them,
// the previews, and the input the room watches while a drag lasts.
#include <cmath>

#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "rules/content/card_data.h"
#include "screens/shop/shop_room.h"
#include "views/motion/opacity_tween.h"

namespace {

// Where a dragged copy stands beside the part that took the focus.
const engine::Vec2 kPaintCopyOffset{-108.0f, -36.0f};  // a paint beside a deck card
const engine::Vec2 kCardCopyOffset{160.0f, -24.0f};    // a card beside a paint

engine::Vec2 at(const engine::PointerPosition& position) {
  return {position.x, position.y};
}

// Puts the control at a point of the canvas, whatever its parents' position and scale.
void global_place(engine::Control& control, engine::Vec2 position) {
  // The parent's inverse transform turns the canvas point into the position the control has to
  // store. With no parent, or one that is not a CanvasItem, the cast gives null and the point is
  // stored as it is.
  const engine::CanvasItem* parent = dynamic_cast<const engine::CanvasItem*>(control.get_parent());
  control.set_position(parent ? parent->to_local(position) : position);
}

bool event_is_cancel(const engine::InputEvent& event, const engine::Viewport* viewport) {
  if (!event.is_pressed()) return false;
  // The viewport's own map decides when there is one, so rebound actions count. The default map
  // below is built once, on the first event that finds no map.
  if (const engine::InputMap* map = viewport ? viewport->get_input_map() : nullptr)
    return map->event_is_action(event, "ui_cancel");
  static const engine::InputMap ui_actions = engine::InputMap::with_ui_actions();
  return ui_actions.event_is_action(event, "ui_cancel");
}

}  // namespace

int ShopRoom::paint_slot_at(engine::Vec2 position) const {
  // Empty slots are skipped but still counted, so the index returned is the shop's slot number.
  // Where views overlap, the lowest slot wins; -1 means no paint is hit.
  for (std::size_t slot = 0; slot < paint_views_.size(); ++slot) {
    const Paint* view = paint_views_[slot].get();
    if (view && view->get_global_rect().has_point(position)) return static_cast<int>(slot);
  }
  return -1;
}

Card* ShopRoom::deck_card_at(engine::Vec2 position) const {
  for (Card* card : deck_views()) {
    // The hit test uses the card's visual, not the card control's own rect.
    const engine::Control* face = card->layout().visual;
    if (face && face->get_global_rect().has_point(position)) return card;
  }
  return nullptr;
}

// The deck view stays in its place, dimmed and deaf to the mouse, while a second view of the same
// card data moves on the drag layer. card_drag_end undoes both changes.
void ShopRoom::card_drag_start(CardData& card_data) {
  Card* card = deck_view_of(&card_data);
  if (!card) return;
  Card& copy = *parts_.drag_layer->add_child(card_make(card->card_data()));
  copy.disable();
  copy.set_scale(card->get_scale());
  global_place(copy, card->get_global_position());
  card_drag_visual_ = engine::ObjectRef<Card>(&copy);
  // Keeps the grabbed point under the pointer. With the pointer at (500, 300) and the card at
  // (460, 250) the offset is (40, 50); a move to (520, 310) then puts the copy at (480, 260).
  drag_mouse_offset_ = pointer_ - card->get_global_position();
  opacity_set(*card, 0.5f);
  card->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ShopRoom::card_drag_preview(int paint_slot) {
  Card* copy = card_drag_visual_.get();
  if (!copy) return;
  const auto at_slot = static_cast<std::size_t>(paint_slot);
  // A slot of -1 would wrap to a huge index, so the sign is tested first. No paint found means
  // null, which clears the preview.
  const Paint* paint =
      paint_slot >= 0 && at_slot < paint_views_.size() ? paint_views_[at_slot].get() : nullptr;
  paint_preview_set(*copy, paint);
}

void ShopRoom::paint_preview_set(Card& card, const Paint* paint) {
  // A card that wears a paint shows no preview.
  if (card.card_data() && card.card_data()->paint) return;
  engine::Panel& preview = *card.layout().paint_preview;
  if (!paint) {
    opacity_set(preview, 0.0f);
    return;
  }
  preview.style() = paint->layout().bg_color->get_style();
  preview.style().corner_radius = card.layout().paint_preview->get_style().corner_radius;
  // The preview gets a duplicate, so a later change to its material does not reach the paint's
  // own.
  if (const auto& swirl = paint->layout().bg_color->get_material_shared())
    preview.set_material(swirl->duplicate());
  opacity_set(preview, 1.0f);
}

void ShopRoom::card_drag_end(CardData& card_data) {
  // The copy is freed later, not here, so the reference is dropped at once to keep further input
  // from moving it.
  if (Card* copy = card_drag_visual_.get()) copy->queue_free();
  card_drag_visual_ = {};
  if (Card* card = deck_view_of(&card_data)) {
    opacity_set(*card, 1.0f);
    card->set_mouse_filter(engine::MouseFilter::STOP);
  }
  // Must come after the restore above: a card dropped into a holding slot has just been set to
  // full opacity, and this dims it again along with the others held.
  for (const CardDataPtr& held : shop_->cards_remove_holding)
    if (held)
      if (Card* card = deck_view_of(held.get())) opacity_set(*card, 0.5f);
}

void ShopRoom::paint_drag_start(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  // A negative slot becomes a huge index in the cast and fails the bounds test, so it ends as null
  // like an empty slot.
  Paint* view = index < paint_views_.size() ? paint_views_[index].get() : nullptr;
  if (!view) return;
  opacity_set(*view->layout().visual, 0.5f);
  view->set_mouse_filter(engine::MouseFilter::IGNORE);
  std::unique_ptr<Paint> copy = paint_shop_item_scene();
  copy->paint_data_set(view->paint_data);
  copy->set_mouse_filter(engine::MouseFilter::IGNORE);
  copy->base_scale = {0.5f, 0.5f};
  // Unlike a card, a paint ignores where it was grabbed: the offset is half the shop view's size.
  // A 100 by 120 view gives (50, 60), so a pointer at (400, 300) places the copy at (350, 240).
  drag_mouse_offset_ = view->get_global_rect().size * 0.5f;
  Paint* shown = parts_.drag_layer->add_child(std::move(copy));
  global_place(*shown, pointer_ - drag_mouse_offset_);
  paint_drag_visual_ = engine::ObjectRef<Paint>(shown);
}

void ShopRoom::paint_drag_preview(CardData* card_data) {
  // The last card's preview goes before the new one is looked up, so moving off the deck clears it
  // and two deck cards don't show the dragged paint at once.
  if (Card* previous = paint_preview_card_.get()) paint_preview_set(*previous, nullptr);
  paint_preview_card_ = {};
  Card* card = card_data ? deck_view_of(card_data) : nullptr;
  const auto slot = static_cast<std::size_t>(shop_->paint_drag);
  const Paint* paint =
      shop_->paint_drag >= 0 && slot < paint_views_.size() ? paint_views_[slot].get() : nullptr;
  if (!card || !paint) return;
  paint_preview_set(*card, paint);
  paint_preview_card_ = engine::ObjectRef<Card>(card);
}

void ShopRoom::paint_drag_end(int slot) {
  if (Paint* copy = paint_drag_visual_.get()) copy->queue_free();
  paint_drag_visual_ = {};
  const auto index = static_cast<std::size_t>(slot);
  Paint* view = index < paint_views_.size() ? paint_views_[index].get() : nullptr;
  // A bought paint stays dimmed and deaf to the mouse; one that was not bought becomes draggable
  // again.
  if (!view || view->purchased) return;
  opacity_set(*view->layout().visual, 1.0f);
  view->set_mouse_filter(engine::MouseFilter::STOP);
}

void ShopRoom::input(const engine::InputEvent& event) {
  // The pointer is tracked even with no drag running, because the drag start methods read it to
  // place their copies.
  if (const auto* motion = event.get_if<engine::MouseMotionEvent>())
    pointer_ = at(motion->position);
  if (const auto* button = event.get_if<engine::MouseButtonEvent>()) {
    pointer_ = at(button->position);
    // A right release over the removal area gives the held cards back, drag or not.
    if (!button->pressed && button->button == engine::MOUSE_BUTTON_RIGHT &&
        parts_.cards_remove_area->get_global_rect().has_point(pointer_)) {
      event.set_handled();
      shop_->cards_remove_holding_return();
      // Returns before the drag code, so a drag in progress goes on.
      return;
    }
  }
  if (!shop_->dragging()) return;
  if (const auto* motion = event.get_if<engine::MouseMotionEvent>()) {
    const engine::Vec2 position = at(motion->position);
    if (Card* copy = card_drag_visual_.get()) {
      global_place(*copy, position - drag_mouse_offset_);
      shop_->card_drag_over(paint_slot_at(position));
    }
    if (Paint* copy = paint_drag_visual_.get()) {
      global_place(*copy, position - drag_mouse_offset_);
      shop_->paint_drag_over(deck_card_at(position) ? deck_card_at(position)->card_data().get()
                                                    : nullptr);
    }
    return;
  }
  if (const auto* button = event.get_if<engine::MouseButtonEvent>()) {
    if (button->pressed) return;
    const engine::Vec2 position = at(button->position);
    // Releasing another button leaves the drag running; the left release alone drops what is
    // carried.
    if (button->button != engine::MOUSE_BUTTON_LEFT) return;
    event.set_handled();
    if (shop_->card_drag) {
      // The shop gets both the paint slot and whether the removal area was hit, and decides what
      // the drop does.
      shop_->card_drag_end(paint_slot_at(position),
                           parts_.cards_remove_area->get_global_rect().has_point(position));
    } else {
      Card* card = deck_card_at(position);
      shop_->paint_drag_end(card ? card->card_data().get() : nullptr);
    }
    return;
  }
  // The cancel action (Escape, a controller's cancel button) ends it without a target.
  if (event_is_cancel(event, get_viewport())) {
    event.set_handled();
    shop_->drag_cancel();
  }
}

void ShopRoom::drag_copy_to_focus(const ShopFocusTarget& target) {
  const engine::Control* part = focus_control(target);
  if (!part) return;
  // Converted to the drag layer's space, since the copies are its children and set_position is
  // relative to the parent.
  const engine::Vec2 at = parts_.drag_layer->to_local(part->get_global_position());
  using Kind = ShopFocusTarget::Kind;
  if (Card* copy = card_drag_visual_.get()) {
    // A paint at (600, 200) in the layer puts the card copy at (760, 176), to its right and
    // slightly higher.
    if (target.kind == Kind::PAINT) copy->set_position(at + kCardCopyOffset);
    if (target.kind == Kind::CARDS_REMOVE) {
      // Over the holding slots, where the card would go.
      const engine::Vec2 slots =
          parts_.drag_layer->to_local(parts_.cards_remove_slots->get_global_position());
      // Moves the copy up and left of the slots' origin by half its scaled size.
      copy->set_position(slots - CardLayout::kSize * copy->get_scale() * 0.5f);
    }
  }
  if (Paint* copy = paint_drag_visual_.get()) {
    // A deck card at (500, 400) puts the paint copy at (392, 364). Other targets leave it where it
    // is.
    if (target.kind == Kind::DECK_CARD) copy->set_position(at + kPaintCopyOffset);
  }
}
