// The shop room's keyboard and controller focus: which view stands for a part of the shop,
// the regions switched off during drags and openings, and the reports of where it stands.
#include "engine/canvas/panel.h"
#include "engine/canvas/viewport.h"
#include "screens/shop/shop_room.h"
#include "views/widgets/button_ext.h"

// Looks the view up afresh on each call, so the answer follows the shop's current lists. The
// result is null for an index outside its list and for a deck card or booster without a view, so
// callers must test it.
engine::Control* ShopRoom::focus_control(const ShopFocusTarget& target) const {
  using Kind = ShopFocusTarget::Kind;
  // Each indexed case tests the sign of target.index before it uses this: -1 would turn into the
  // largest size_t.
  const auto at = static_cast<std::size_t>(target.index);
  switch (target.kind) {
    case Kind::NONE:
      return nullptr;
    case Kind::DECK_CARD:
      return target.index >= 0 && at < shop_->deck_cards.size()
                 ? deck_view_of(shop_->deck_cards[at].get())
                 : nullptr;
    case Kind::PAINT:
      return target.index >= 0 && at < paint_views_.size() ? paint_views_[at].get() : nullptr;
    case Kind::BOOSTER: {
      if (target.index < 0 || at >= shop_->boosters.size()) return nullptr;
      // Booster views are keyed by the booster itself, not by position, so the index goes through
      // the shop's list first.
      const auto found = booster_views_.find(shop_->boosters[at].get());
      return found != booster_views_.end() ? found->second.get() : nullptr;
    }
    case Kind::TURN_INCREASE:
      return parts_.turn_increase_button;
    case Kind::CARDS_REMOVE:
      return parts_.cards_remove_button;
    case Kind::CANCEL:
      return parts_.cancel_button;
    case Kind::REROLL:
      return parts_.reroll;
    case Kind::EXIT:
      return parts_.exit_shop;
  }
  return nullptr;
}

void ShopRoom::focus_report(engine::Control& control, std::function<ShopFocusTarget()> target) {
  // The target is worked out when focus arrives, not when the signal is connected, so a callable
  // can give an index that has shifted since.
  control.focus_entered.connect(this, [this, target] { shop_->focus_moved(target()); });
  control.focus_exited.connect(this, [this] { shop_->focus_moved({}); });
}

void ShopRoom::focus_set(const ShopFocusTarget& target) {
  if (engine::Control* control = focus_control(target)) {
    control->grab_focus();
    return;
  }
  // A target that names a part without a view leaves the focus where it is; only NONE gives it up.
  if (target.kind != ShopFocusTarget::Kind::NONE) return;
  const engine::Viewport* viewport = get_viewport();
  engine::Control* owner = viewport ? viewport->get_focus_owner() : nullptr;
  // The viewport's focus may belong to a control outside this room, which must keep it.
  if (owner && is_ancestor_of(owner)) owner->release_focus();
}

void ShopRoom::focus_regions_set(const ShopFocusRegions& regions) {
  // The regions say what is open and the controls take what is blocked, hence each negation.
  parts_.deck_content->set_focus_blocked(!regions.deck);
  // The casts give the list one element type; pointers to different classes would not deduce one.
  for (engine::Control* offer : {static_cast<engine::Control*>(parts_.cards_container),
                                 static_cast<engine::Control*>(parts_.turns_container),
                                 static_cast<engine::Control*>(parts_.reroll),
                                 static_cast<engine::Control*>(parts_.exit_shop)})
    offer->set_focus_blocked(!regions.offers);
  for (engine::Control* offer : {static_cast<engine::Control*>(parts_.paint_container),
                                 static_cast<engine::Control*>(parts_.cards_remove_container)})
    offer->set_focus_blocked(!regions.paints_and_removal);
}
