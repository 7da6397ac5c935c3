// The notification screen over a screen: its fade, the items one at a time in their order
// with their views, animations, sound and texts, and the closing that empties the list.
#include "screens/unlocks/notification_popup.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/viewport.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "unlocks_fixture.h"
#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/hats/hat.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// Runs the notification popup from its opening fade to its closing. The fixture writes a list of
// keys into the profile and opens the popup on it; the tests then step time in frames of 0.01 s
// and emit the next button's signal to move through the items. Type keys are expanded into the
// hats and cards they unlock, and cats come before hats and hats before cards. Going past the end
// frees the popup and empties the list, in the profile and in its file.
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

class NotificationPopupTest : public UnlocksTest {
 protected:
  std::string count_text(NotificationPopup& popup) {
    return popup.parts().unlock_count->get_parsed_text();
  }
  std::string progress_text(NotificationPopup& popup) {
    return popup.parts().unlock_progress->get_parsed_text();
  }
  // Returns the first live view of the wanted type, or null. It looks at the content's children
  // and one level below, because a hat sits inside a cell and not directly in the content.
  template <class View>
  View* shown_view(NotificationPopup& popup) {
    engine::Control& content = *popup.parts().unlock_content;
    for (int i = 0; i < content.get_child_count(); ++i) {
      engine::Node* child = content.get_child(i);
      // A replaced view stays a child until its deletion is carried out; without this skip the
      // previous item could be taken for the current one.
      if (child->is_queued_for_deletion()) continue;
      if (auto* view = dynamic_cast<View*>(child)) return view;
      for (int j = 0; j < child->get_child_count(); ++j) {
        if (auto* view = dynamic_cast<View*>(child->get_child(j))) return view;
      }
    }
    return nullptr;
  }
  // Emits the signal directly, so no pointer position or layout is involved, then steps one frame.
  // After the last item the popup may be gone on return.
  void press_next(NotificationPopup& popup) {
    popup.parts().next_button->pressed.emit();
    step();
  }
};

TEST_F(NotificationPopupTest, ItFadesInThenShowsTheCatThenTheHatsThenTheCardsOneAtATime) {
  NotificationPopup* popup = popup_open({"t_charm", "cat_wizard", "h002"});
  // The cat; the hats in the list's order, "t_charm" standing for h003 where it was noted;
  // then the cards that only "t_charm" unlocks.
  EXPECT_EQ(popup->total(), 5);
  EXPECT_EQ(popup->current(), 0);
  // Looks in the raw text, as the parsed text has its tags removed.
  EXPECT_NE(popup->parts().title->get_text().find("[pop_in]"), std::string::npos);
  EXPECT_NE(count_text(*popup).find("0 / 5"), std::string::npos);
  // Before the fade ends the way on does nothing.
  press_next(*popup);
  // The early press is dropped and not kept for later: the first item after the fade is still
  // number 1.
  EXPECT_EQ(popup->current(), 0);

  run(0.5);
  // Halfway through, the backdrop is already near its final opacity while the blur is still
  // growing, and no item is up yet.
  EXPECT_NEAR(opacity_of(*popup->parts().backdrop), NotificationPopup::kBackdropOpacity, 0.02f);
  EXPECT_LT(blur_lod_of(*popup->parts().blur), NotificationPopup::kBlurLod);
  EXPECT_FALSE(popup->shown().has_value());
  // With the 0.5 s before and the two frames of 1/60 s, about 1.08 s have passed, enough for the
  // fade to end and the first item to appear.
  run(0.55);
  EXPECT_FLOAT_EQ(blur_lod_of(*popup->parts().blur), NotificationPopup::kBlurLod);
  ASSERT_TRUE(popup->shown().has_value());
  EXPECT_EQ(popup->current(), 1);
  EXPECT_EQ(popup->shown()->kind, UnlockKind::CAT);
  EXPECT_EQ(popup->shown()->key, "wizard");
  EXPECT_NE(count_text(*popup).find("1 / 5"), std::string::npos);
  EXPECT_TRUE(popup->sound_unlock().is_playing());

  std::vector<std::string> order = {popup->shown()->key};
  for (int i = 0; i < 4; ++i) {
    press_next(*popup);
    order.push_back(popup->shown()->key);
    // The count starts at 1 and the first item is already up, so the first press, with i = 0,
    // leads to item 2.
    EXPECT_EQ(popup->current(), i + 2);
  }
  // The hat h003 precedes h002 because "t_charm" precedes it in the list. The cards c002 and c003
  // are the two registered with that type and unlocked by type.
  EXPECT_EQ(order, (std::vector<std::string>{"wizard", "h003", "h002", "c002", "c003"}));
  EXPECT_NE(count_text(*popup).find("5 / 5"), std::string::npos);
  // One view at a time: the card shown, nothing of the hats before it.
  step();
  // The child count includes views waiting for deletion, hence the extra frame before it.
  EXPECT_EQ(popup->parts().unlock_content->get_child_count(), 1);
  EXPECT_EQ(shown_view<Hat>(*popup), nullptr);
  ASSERT_NE(shown_view<Card>(*popup), nullptr);
  EXPECT_EQ(shown_view<Card>(*popup)->card_data()->key, "c003");

  // Turns null when the popup is freed, so it can still be asked when the plain pointer no longer
  // may be used.
  engine::ObjectRef<NotificationPopup> alive(popup);
  press_next(*popup);
  EXPECT_EQ(alive.get(), nullptr);
  EXPECT_TRUE(profile().notifications.empty());
  EXPECT_TRUE(saved_notifications().empty());
}

TEST_F(NotificationPopupTest, TheCatComesAsAStillHatStackDrawnLowerWithItsStartingHatDropping) {
  // The wizard's starting hat, known to the registry (none of the game's hats is yet).
  hat_add("h034", Unlock::UNLOCKED, {}, "");
  // Set after the hat is registered, so that its key can be found, and before the popup opens and
  // builds its view of the cat.
  app().game_data().cat_defs.get("wizard")->hat = HatData::from_key("h034");
  NotificationPopup* popup = popup_open({"cat_wizard"});
  run(1.05);
  HatStack* stack = shown_view<HatStack>(*popup);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->cat_data->key, "wizard");
  EXPECT_FALSE(stack->scale_enabled);
  EXPECT_TRUE(stack->hover_enabled);
  EXPECT_FLOAT_EQ(stack->get_position().y, NotificationPopup::kCatDrop);
  const std::string condition = stack->cat_data->unlock_str();
  EXPECT_FALSE(condition.empty());
  EXPECT_NE(popup->parts().unlock_progress->get_text().find(condition), std::string::npos);
  run(2.0);
  // A hat is either still dropping or already on the stack, so the sum holds whichever of the two
  // it is at this moment.
  size_t hats = stack->hats.size() + stack->hats_dropping.size();
  EXPECT_EQ(hats, 1u);
}

TEST_F(NotificationPopupTest, AHatTurnsOnceRoundInItsCellAndBurstsWithItsFilledUnlockText) {
  NotificationPopup* popup = popup_open({"h002"});
  run(1.05);
  Hat* hat = shown_view<Hat>(*popup);
  ASSERT_NE(hat, nullptr);
  // The turn is applied to this cell, the hat's parent, while the hat keeps its own scale and
  // place inside it.
  auto* cell = dynamic_cast<engine::Control*>(hat->get_parent());
  ASSERT_NE(cell, nullptr);
  EXPECT_GE(cell->get_size().x, NotificationPopup::kHatCellSide);
  EXPECT_EQ(cell->get_mouse_filter(), engine::MouseFilter::IGNORE);
  EXPECT_FLOAT_EQ(hat->get_scale().x, NotificationPopup::kHatScale);
  EXPECT_FLOAT_EQ(hat->get_position().x, cell->get_size().x * 0.5f);
  EXPECT_FLOAT_EQ(hat->get_position().y, cell->get_size().y * 0.4f);
  // The hat's progress "2/3" replaces the %s in its unlock text.
  EXPECT_EQ(progress_text(*popup), "Unlock h002 by 2/3");
  // The burst comes a little after the hat: no particles at first, some 0.25 s later while the
  // cell is still turning.
  EXPECT_EQ(hat->parts().particles->system().alive_count(), 0);
  run(0.25);
  EXPECT_GT(hat->parts().particles->system().alive_count(), 0);
  EXPECT_EQ(hat->parts().particles->settings().amount, NotificationPopup::kHatBurstAmount);
  EXPECT_GT(cell->get_rotation(), 0.0f);
  run(1.0);
  // The angle ends at a full turn and is not wrapped back to zero, so the expected value is two
  // pi.
  EXPECT_NEAR(cell->get_rotation(), kFullTurn, 1e-4f);
}

TEST_F(NotificationPopupTest, ACardRisesFaceUpTurningOnceAndBurstsConfetti) {
  NotificationPopup* popup = popup_open({"c004", "c001"});
  run(1.01);
  Card* card = shown_view<Card>(*popup);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->face_up());
  EXPECT_FLOAT_EQ(card->normal_scale.x, NotificationPopup::kCardScale);
  EXPECT_FLOAT_EQ(card->hover_scale.x, NotificationPopup::kCardHoverScale);
  EXPECT_EQ(progress_text(*popup), "Unlock c004 by 7/10");
  engine::Control* visual = card->layout().visual;
  // The card's visual part starts more than 100 below its place and rises to 0, with the confetti
  // starting on the way.
  EXPECT_GT(visual->get_position().y, 100.0f);  // still low
  EXPECT_EQ(card->layout().confetti->system().alive_count(), 0);
  run(0.12);
  EXPECT_GT(card->layout().confetti->system().alive_count(), 0);
  run(0.5);
  EXPECT_NEAR(visual->get_position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(visual->get_rotation(), kFullTurn, 1e-4f);

  // A card without progress shows its unlock text unfilled.
  press_next(*popup);
  EXPECT_EQ(popup->shown()->key, "c001");
  // An empty progress leaves the placeholder in the text as it is.
  EXPECT_EQ(progress_text(*popup), "Unlock c001 by %s");
}

TEST_F(NotificationPopupTest, AListOfATypeThatStandsForNothingClosesAtTheFirstNext) {
  NotificationPopup* popup = popup_open({"t_furniture"});
  EXPECT_EQ(popup->total(), 0);
  // Taken before time runs, because nothing is pressed here: with no items the popup closes by
  // itself when the fade ends, and still empties and saves the list.
  engine::ObjectRef<NotificationPopup> alive(popup);
  run(1.1);
  EXPECT_EQ(alive.get(), nullptr);
  EXPECT_TRUE(profile().notifications.empty());
  EXPECT_TRUE(saved_notifications().empty());
}

TEST_F(NotificationPopupTest, AnEntryTheRegistryDoesNotKnowShowsItsTextAloneAndTheScreenGoesOn) {
  NotificationPopup* popup = popup_open({"c999", "h999", "cat_nobody", "c001"});
  // Unknown keys count as items too. They are sorted by kind as usual, giving nobody, h999, c999,
  // c001.
  EXPECT_EQ(popup->total(), 4);
  run(1.05);
  EXPECT_EQ(popup->shown()->key, "nobody");
  // The item is current although it has no view, so the content stays empty.
  EXPECT_EQ(popup->parts().unlock_content->get_child_count(), 0);
  press_next(*popup);
  EXPECT_EQ(popup->shown()->key, "h999");
  EXPECT_EQ(shown_view<Hat>(*popup), nullptr);
  // There is no message for this key, so the key itself appears as the text.
  EXPECT_EQ(progress_text(*popup), "h999_unlock");
  press_next(*popup);
  EXPECT_EQ(popup->shown()->key, "c999");
  EXPECT_EQ(shown_view<Card>(*popup), nullptr);
  press_next(*popup);
  ASSERT_NE(shown_view<Card>(*popup), nullptr);
  EXPECT_EQ(shown_view<Card>(*popup)->card_data()->key, "c001");
}

TEST_F(NotificationPopupTest, ItFitsItsCoverToTheCanvasAndKeepsTheScreenBelowFromClicks) {
  NotificationPopup* popup = popup_open({"c001"});
  const engine::Vec2 visible = stage().viewport().get_size();
  EXPECT_FLOAT_EQ(popup->parts().blur->get_position().x, -kOverlayCoverMargin);
  // The margin is added twice because the cover overhangs the canvas on both sides.
  EXPECT_FLOAT_EQ(popup->parts().backdrop->get_size().x, visible.x + 2 * kOverlayCoverMargin);
  EXPECT_EQ(popup->get_mouse_filter(), engine::MouseFilter::PASS);
}

}  // namespace
