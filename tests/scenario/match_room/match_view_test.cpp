// A match view and the match row on a headless stage, on a virtual clock of 1/60 s frames:
// the payout texts, the tooltips, hovering, taking the cards, the effect queues, freezing,
// the row's growth, scrolling and tilt, and the pointer reaching the views through the row's
// tilted picture.
#include "views/match/match_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/view_services.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/sub_viewport_container.h"
#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/text/rich_text.h"
#include "support/stage_app.h"
#include "views/cards/card.h"
#include "views/match/match_row.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// Steps per second divide the waits used below evenly: 0.3 s is 18 frames, 0.2 s is 12.
constexpr double FRAME = 1.0 / 60.0;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Nodes are handed over as unique_ptr when added, so the raw pointers and references the helpers
// return don't own anything and last only as long as the tree keeps the node.
class MatchViewTest : public ::testing::Test {
 protected:
  MatchViewTest() : stage_(app_.context().stage()) {
    holder_ = stage_.screens().add_child(std::make_unique<engine::Control>("Holder"));
    holder_->set_size({1920.0f, 1080.0f});
    frame();
  }
  // The step comes before the clock is advanced, so a signal handler that reads now_ during the
  // step sees the time at which the frame began.
  void frame() {
    app_.context().scene_tree().step(FRAME);
    now_ += FRAME;
  }
  void run_for(double seconds) {
    // The end is taken from now_ rather than counted in frames. The 1e-9 absorbs the rounding of
    // many added 1/60 steps, which could otherwise leave now_ a hair short of the end and run one
    // frame too many.
    const double end = now_ + seconds;
    while (now_ < end - 1e-9) frame();
  }
  MatchView& view_add(std::shared_ptr<MatchData> match) {
    auto* view = holder_->add_child(
        std::make_unique<MatchView>(stage_, app_.context().audio_server(), TooltipsServices{}));
    view->set_position({400.0f, 300.0f});
    view->match_data_set(std::move(match));
    return *view;
  }
  // Sets up a card as it is before a view takes it: its coin texts are counted in
  // card_coin_texts_, which lets a test tell whether a text came from the card or from the view.
  Card* card_add(const CardDataPtr& data) {
    auto* card = holder_->add_child(
        std::make_unique<Card>(stage_, app_.context().audio_server(), CardServices{}));
    card->card_data_set(data);
    card->fx_coin_floating_text.connect([this](Money, engine::Vec2) { ++card_coin_texts_; });
    // A bonus on the data reaches the screen through the card, which passes it on with its
    // propagate call. Who shows the text then depends on whether a view has taken the card.
    data->money_bonus_added.connect(
        card, [card](Money amount) { card->fx_coin_floating_text_propagate_up(amount); });
    return card;
  }
  // A record of two fresh cards of the key, held by the view.
  std::pair<std::shared_ptr<MatchData>, MatchView*> matched(const std::string& key) {
    auto match = std::make_shared<MatchData>();
    CardList cards{CardData::from_key(key), CardData::from_key(key)};
    // This is the streak's source. With 1 here, a test that adds n more from the same source gets
    // a streak of 1 + n.
    match->multiplier_add(1, "MULTI_BAR_SOURCE");
    match->cards_add(cards);
    match->cards_updated();
    MatchView& view = view_add(match);
    // The cards start as children of the holder and are moved into the view by this call. The view
    // already has its record at this point.
    view.take_cards({card_add(cards[0]), card_add(cards[1])});
    frame();
    return {match, &view};
  }
  std::string payout(const MatchView& view) const { return view.parts().payout->get_text(); }

  // Must stay declared before stage_: members are initialised in declaration order, and stage_ is
  // a reference obtained from this object.
  StageApp app_;
  Stage& stage_;
  engine::Control* holder_ = nullptr;
  double now_ = 0.0;
  int card_coin_texts_ = 0;
};

TEST_F(MatchViewTest, ARecordMadeAheadShowsTwiceItsWaitingBonusThenItsMultiplier) {
  auto match = std::make_shared<MatchData>();
  // No cards exist yet, so the bonus waits on the record: 1 for each of two cards gives the 2 that
  // the view shows.
  match->money_bonus_add_to_each_card(1, "c010");
  MatchView& view = view_add(match);
  EXPECT_EQ(view.money_shown(), 2);
  EXPECT_TRUE(has(payout(view), "[color=#43baff]" + RichText::get_money_str(2) + "[/color]"));
  // Looks for a bare "x" anywhere in the text, so it relies on neither the colour tag nor the
  // money string containing one.
  EXPECT_FALSE(has(payout(view), "x"));
  // The first source sets the multiplier to its own amount, so adding 2 gives x2 and not x3.
  match->multiplier_add(2, "h040");
  match->updated.emit();
  EXPECT_TRUE(has(payout(view), "[color=#eb4034]x2[/color]"));
}

TEST_F(MatchViewTest, PayoutsOfAThousandOrMoreAreWrittenSmaller) {
  struct Case {
    Money waiting_per_card;  // shown twice over
    int size;
  };
  // The shown sums are 998, 1000 and 5,000,000,000. The first two sit on either side of the size
  // change; the last does not fit in 32 bits, so the amount must stay wide all the way to the
  // text.
  for (const Case& c : {Case{499, 35}, Case{500, 24}, Case{2'500'000'000, 24}}) {
    auto match = std::make_shared<MatchData>();
    // Set before the view receives the record, so the view has to pick the amount up when the
    // record is set, without an update signal.
    match->money_add_pending = c.waiting_per_card;
    MatchView& view = view_add(match);
    EXPECT_EQ(view.parts().payout->get_font_size(), c.size) << c.waiting_per_card;
    EXPECT_TRUE(has(payout(view), RichText::get_money_str(2 * c.waiting_per_card)));
  }
}

TEST_F(MatchViewTest, TheStreakLineIsLeftOutOfTheTooltipsAtOne) {
  for (const int streak : {1, 2}) {
    auto [match, view] = matched("c001");
    // Adds 0 on the first pass and 1 on the second, on top of the 1 that matched() gave, for
    // streaks of 1 and 2.
    match->multiplier_add(streak - 1, "MULTI_BAR_SOURCE");
    match->updated.emit();
    view->hover_on();
    const std::vector<engine::Json>& boxes = view->tooltips().data;
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front()["title"], engine::translation_server().tr("c001"));
    // The streak line belongs to the last box, while the first one carries the card's translated
    // name.
    const std::string last = boxes.back()["body"].get<std::string>();
    EXPECT_EQ(has(last, "Streak multiplier"), streak > 1) << last;
    view->hover_off();
  }
}

TEST_F(MatchViewTest, HoveringAViewWithoutCardsOpensOnlyItsTooltips) {
  auto match = std::make_shared<MatchData>();
  match->money_bonus_add_to_each_card(3, "c010");
  MatchView& view = view_add(match);
  view.hover_on();
  EXPECT_TRUE(view.tooltips().enabled);
  EXPECT_FALSE(view.expanded);
  // Without cards there is nothing to fan out, so the payout stays up and the detail stays hidden;
  // with cards the two change places.
  EXPECT_TRUE(view.parts().payout->is_visible());
  EXPECT_FALSE(view.parts().detail->is_visible());
  // The waiting bonus is listed times the set size.
  EXPECT_TRUE(has(view.tooltips().data.back()["body"].get<std::string>(), "6"));
}

TEST_F(MatchViewTest, HoveringAViewWithItsCardsFansThemOutWithTheDetail) {
  auto [match, view] = matched("c002");
  view->hover_on();
  EXPECT_TRUE(view->sound_expand().is_playing());
  // The fan is animated, so the positions are checked only after it has had 0.3 s to finish.
  run_for(0.3);
  EXPECT_TRUE(view->expanded);
  EXPECT_FALSE(view->parts().payout->is_visible());
  EXPECT_TRUE(view->parts().detail->is_visible());
  // y grows downwards: card_1 ends more than 100 px below card_2. Once collapsed, both are back at
  // the same height.
  EXPECT_GT(view->card_1->get_position().y, view->card_2->get_position().y + 100.0f);
  EXPECT_TRUE(has(view->parts().total_value->get_text(), RichText::get_money_str(4)));
  view->hover_off();
  run_for(0.3);
  EXPECT_FALSE(view->expanded);
  EXPECT_NEAR(view->card_1->get_position().y, view->card_2->get_position().y, 0.5f);
  EXPECT_TRUE(view->parts().payout->is_visible());
}

TEST_F(MatchViewTest, TakingTheCardsMovesTheirCoinSignalsToTheView) {
  auto match = std::make_shared<MatchData>();
  CardList cards{CardData::from_key("c001"), CardData::from_key("c001")};
  MatchView& view = view_add(match);
  Card* first = card_add(cards[0]);
  Card* second = card_add(cards[1]);
  view.take_cards({first});  // only pairs are taken
  // A list of one card is ignored as a whole, leaving the view without cards, so the full pair can
  // still be taken afterwards.
  EXPECT_EQ(view.card_1, nullptr);
  view.take_cards({first, second});
  EXPECT_EQ(first->get_parent(), view.parts().cards);
  // The bonus goes from the data to the card as before, but the card's own handler must no longer
  // hear of it, or one bonus would show two texts.
  cards[0]->money_bonus_add(2, "c010");
  EXPECT_EQ(card_coin_texts_, 0);
  // No frame has run since the bonus, so the text is still waiting in the view's queue and is
  // counted there.
  EXPECT_EQ(view.floating_text_count, 1);
}

TEST_F(MatchViewTest, CoinTextsAndMultiplierPopsWaitTheirTurn) {
  auto [match, view] = matched("c001");
  std::vector<double> coin_times;
  std::vector<std::pair<double, float>> pops;
  view->fx_coin_floating_text.connect([&](Money, engine::Vec2) { coin_times.push_back(now_); });
  view->fx_multi.connect([&](int, engine::Vec2 at) { pops.emplace_back(now_, at.y); });
  // Restarts the clock so that the recorded times count from the moment the effects are queued.
  now_ = 0.0;
  for (int i = 0; i < 3; ++i) view->fx_coin(1);
  for (int i = 0; i < 3; ++i) view->fx_multi_add(1);
  run_for(2.0);
  ASSERT_EQ(coin_times.size(), 3u);
  ASSERT_EQ(pops.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    // Coin texts come at 0.1, 0.3 and 0.5 s. The tolerance of one and a half frames covers effects
    // firing only on frame steps and the handlers reading the time at the start of a frame.
    EXPECT_NEAR(coin_times[k], 0.1 + 0.2 * static_cast<double>(k), 1.5 * FRAME) << k;
    // The pops run on their own timing, at 0.25, 0.5 and 0.75 s, so neither queue holds up the
    // other.
    EXPECT_NEAR(pops[k].first, 0.25 + 0.25 * static_cast<double>(k), 1.5 * FRAME) << k;
    // Each pop is placed 25 px below the one before, so pops close together in time do not cover
    // each other.
    EXPECT_NEAR(pops[k].second - pops[0].second, 25.0f * static_cast<float>(k), 0.01f) << k;
  }
  // Both counts must fall back to 0 when the queues have run out.
  EXPECT_EQ(view->floating_text_count, 0);
  EXPECT_EQ(view->fx_multi_added_count, 0);
  // Out of the row's window nothing shows.
  view->in_view = false;
  // The calls are still made, but the totals stay at three each even after the full 2 s in which
  // queued effects would have shown.
  view->fx_coin(1);
  view->fx_multi_add(1);
  run_for(2.0);
  EXPECT_EQ(coin_times.size(), 3u);
  EXPECT_EQ(pops.size(), 3u);
}

TEST_F(MatchViewTest, AViewWithoutCardsShowsNoCoinText) {
  MatchView& view = view_add(std::make_shared<MatchData>());
  view.fx_coin(5);
  // The request is dropped at once and not queued, so nothing is left waiting for cards that come
  // later.
  EXPECT_EQ(view.floating_text_count, 0);
}

TEST_F(MatchViewTest, AFrozenViewKeepsTheScoredPayout) {
  auto [match, view] = matched("c002");
  const std::string scored = payout(*view);
  view->match_view_stop_updates();
  // Tries a payout on a card, a changed amount on the record and the update signal in turn. None
  // of them may alter the text or queue a coin text once the view is frozen.
  match->card_data_list[0]->money_payout_add(50);
  match->money = 999;
  match->updated.emit();
  EXPECT_EQ(payout(*view), scored);
  EXPECT_EQ(view->floating_text_count, 0);
}

// --- The row ---

class MatchRowTest : public MatchViewTest {
 protected:
  MatchRowTest() {
    row_ = holder_->add_child(std::make_unique<MatchRow>(stage_, app_.context().audio_server()));
    // The size is passed by hand, so that the row is laid out before the tests read its geometry.
    row_->parent_resized({1920.0f, 1080.0f});
    frame();
  }
  // The views added here have no record, which is enough for tests of the row's layout and
  // scrolling.
  MatchView* row_add() {
    return row_->match_view_add(
        std::make_unique<MatchView>(stage_, app_.context().audio_server(), TooltipsServices{}));
  }
  MatchRow* row_ = nullptr;
};

TEST_F(MatchRowTest, FourViewsFitWithoutButtonsTheFifthBringsThemAndScrolls) {
  for (int i = 0; i < 4; ++i) row_add();
  run_for(1.0);
  EXPECT_FALSE(row_->parts().scroll_left->is_visible());
  // The panel is 40 px plus 160 px for each view, so 680 px for four.
  EXPECT_FLOAT_EQ(row_->parts().inner->get_size().x, 40.0f + 160.0f * 4);
  // With all views in the window there is nowhere to scroll to, so the index stays at 0.
  row_->scroll_right();
  EXPECT_EQ(row_->scroll_leftmost_i, 0);

  row_add();
  EXPECT_TRUE(row_->parts().scroll_left->is_visible());
  EXPECT_TRUE(row_->parts().scroll_right->is_visible());
  run_for(0.15);
  EXPECT_EQ(row_->scroll_leftmost_i, 0);  // the scroll waits 0.2 s
  run_for(0.1);
  EXPECT_EQ(row_->scroll_leftmost_i, 1);
  run_for(1.0);
  // A fifth view does not add another 160 px, which would make 840: the panel stops at 720 and
  // scrolls instead.
  EXPECT_FLOAT_EQ(row_->parts().inner->get_size().x, 720.0f);
  EXPECT_FALSE(row_->views()[0]->in_view);
  EXPECT_TRUE(row_->views()[4]->in_view);
  // The offset comes to rest on a whole pixel.
  EXPECT_EQ(row_->scroll_offset, std::round(row_->scroll_offset));
  // Back left: view 0 sits 10 px inside the window.
  row_->scroll_left();
  run_for(0.5);
  EXPECT_FLOAT_EQ(row_->scroll_offset, row_->views()[0]->get_position().x - 10.0f);
  EXPECT_TRUE(row_->views()[0]->in_view);
}

TEST_F(MatchRowTest, TheTiltFollowsThePointerClampedAndEased) {
  const engine::Rect2 inner = row_->parts().inner->get_rect();
  const engine::Vec2 centre = inner.position + inner.size * 0.5f;
  // An offset of 350 px is 0.5 of the range, so the full range is 700 px to a side. The 5000 px
  // downwards goes far beyond its limit and must count as 1.
  row_->pointer_set(centre + engine::Vec2(350.0f, 5000.0f));  // half the range right, far down
  const engine::Vec2 before = row_->tilt_current;
  frame();
  // The share of the remaining way covered in one frame, about 0.13 at 1/60 s. Starting from a
  // level row, x would reach about 0.5 * 0.13 * 15 = 1 after the first frame.
  const float follow = 1.0f - static_cast<float>(std::exp(-8.6 * FRAME));
  const engine::Vec2 tilt = row_->material().get_vec2("tilt");
  EXPECT_NEAR(tilt.x, (before.x + (0.5f - before.x) * follow) * 15.0f, 0.01f);
  EXPECT_NEAR(tilt.y, (before.y + (1.0f - before.y) * follow) * 15.0f, 0.01f);
  run_for(3.0);
  // After 3 s the easing has all but arrived: 0.5 * 15 = 7.5 across, and the clamped 1 * 15 = 15
  // down.
  EXPECT_NEAR(row_->material().get_vec2("tilt").x, 7.5f, 0.05f);
  EXPECT_NEAR(row_->material().get_vec2("tilt").y, 15.0f, 0.05f);
  EXPECT_EQ(row_->material().get_vec2("rect_size"), row_->get_size());
}

TEST_F(MatchRowTest, TheRowOpensGrowsThenShrinksToOneViewsSize) {
  engine::Panel& inner = *row_->parts().inner;
  row_->animation_round_start();
  frame();
  EXPECT_LT(inner.get_scale().x, 0.1f);
  EXPECT_LT(inner.get_position().y, -150.0f);
  run_for(1.0);
  EXPECT_NEAR(inner.get_scale().x, 1.0f, 0.01f);
  // At full scale the panel's bottom edge rests at y = 200, whatever its height.
  EXPECT_NEAR(inner.get_position().y, 200.0f - inner.get_size().y, 0.5f);
  run_for(2.0);
  // 200 px is the 40 + 160 px width for a single view, although the row holds none here.
  EXPECT_EQ(inner.get_size(), engine::Vec2(200.0f, 160.0f));
  EXPECT_NEAR(inner.get_position().x, (row_->get_size().x - 200.0f) / 2.0f, 0.5f);
}

TEST_F(MatchRowTest, TheTutorialRaisesTheRowAboveTheDimming) {
  row_->tutorial_display_on();
  EXPECT_EQ(row_->get_z_index(), 101);
  row_->tutorial_display_off();
  EXPECT_EQ(row_->get_z_index(), 0);
}

TEST_F(MatchRowTest, MatchCardsFlyToTheLastShownPlace) {
  // The scroll area lies on the row's nested canvas; the point goes out through the picture.
  const engine::Rect2 scroll = row_->parts().scroll->get_global_rect();
  // This point is in the coordinates of the nested canvas, which do not include the row's own
  // place; that is why row_at is added separately below.
  const engine::Vec2 centre = scroll.position + scroll.size * 0.5f;
  const auto expect_at = [](engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  };
  // Flat, it is the row's place plus the scroll area's centre, 80 px per match up to the last
  // shown place.
  row_->material().set_parameter("tilt", engine::Vec2{});
  // No frame is stepped between setting a tilt and asking for the target, since the row writes the
  // tilt itself as frames run and would replace the value set here.
  const engine::Vec2 row_at = row_->get_global_position();
  expect_at(row_->animation_get_cards_target_position(2),
            row_at + centre + engine::Vec2(160.0f, 0.0f));
  // Index 9 is held at the fourth place, index 3: 3 * 80 = 240 px. Index 2 above is within the
  // limit and gives 160 px.
  expect_at(row_->animation_get_cards_target_position(9),
            row_at + centre + engine::Vec2(240.0f, 0.0f));
  // Tilted, it is where the tilt shows that point.
  row_->material().set_parameter("tilt", engine::Vec2(9.0f, -4.0f));
  // The picture starts at the origin because the tilt is applied in the row's own coordinates,
  // before the row's place is added.
  const engine::Rect2 picture({}, row_->get_size());
  expect_at(
      row_->animation_get_cards_target_position(2),
      row_at + engine::tilt_point(row_->material(), picture, centre + engine::Vec2(160.0f, 0.0f)));
}

// --- The pointer through the row's tilted picture ---

class MatchRowPointerTest : public MatchRowTest {
 protected:
  // Each event gets a frame of its own, so the press and the release of a click are handled one
  // after the other in separate frames.
  void send(engine::InputEvent event) {
    stage_.input().parse_input_event(std::move(event));
    frame();
  }
  void move_to(engine::Vec2 point) {
    send(engine::MouseMotionEvent{{point.x, point.y}, {0, 0}, 0, false});
  }
  void click_at(engine::Vec2 point) {
    send(engine::MouseButtonEvent{
        engine::MOUSE_BUTTON_LEFT, true, false, false, {point.x, point.y}});
    send(engine::MouseButtonEvent{
        engine::MOUSE_BUTTON_LEFT, false, false, false, {point.x, point.y}});
  }
  // Where a point of a control on the row's nested canvas shows on the screen.
  static engine::Vec2 shown(const engine::Control& control, engine::Vec2 local) {
    // The result holds only for the tilt at the time of the call, so the point has to be worked
    // out again after the picture has moved.
    return engine::SubViewportContainer::point_out(control, control.to_global(local));
  }
  // Like matched(), but the view stands in the row, and therefore inside the picture, and its
  // record has no multiplier source.
  MatchView* matched_view() {
    auto match = std::make_shared<MatchData>();
    CardList cards{CardData::from_key("c002"), CardData::from_key("c002")};
    match->cards_add(cards);
    match->cards_updated();
    MatchView* view = row_add();
    view->match_data_set(match);
    Card* card_1 = card_add(cards[0]);
    Card* card_2 = card_add(cards[1]);
    for (Card* card : {card_1, card_2}) card->disable();  // as the room does when they fly
    view->take_cards({card_1, card_2});
    return view;
  }
};

TEST_F(MatchRowPointerTest, AHoverOnAViewSeenThroughThePictureExpandsItAndLiftsItsCardsInPlace) {
  MatchView* view = matched_view();
  engine::SubViewportContainer* picture = row_->parts().picture;
  run_for(1.5);
  ASSERT_EQ(engine::SubViewportContainer::showing(*view), picture);
  move_to(row_->to_global({10.0f, 250.0f}));  // below the panel: the pointer tilts it
  run_for(1.0);
  // A precondition for the position checks: on a flat picture the cards would stay in place even
  // if the lift ignored the tilt.
  ASSERT_GT(row_->material().get_vec2("tilt").length(), 1.0f);

  // Taken before the hover, while the cards are still drawn through the picture, as the place
  // where they must appear once lifted.
  const engine::Vec2 cards_at = shown(*view, view->parts().cards->get_position());
  move_to(shown(*view, view->get_size() * 0.5f));
  EXPECT_TRUE(view->hovering);
  EXPECT_EQ(picture->get_hovered(), view);
  // The cards and the detail panel left the picture for its lift layer, where they showed.
  EXPECT_EQ(engine::SubViewportContainer::showing(*view->card_1), nullptr);
  EXPECT_TRUE(picture->lift_layer().is_ancestor_of(view->parts().detail));
  // After the lift the cards are outside the nested canvas, so their global origin can be compared
  // directly with the screen point. One pixel is allowed because the hover itself ran a frame.
  const engine::Vec2 lifted_at = view->parts().cards->get_global_transform().origin;
  EXPECT_NEAR(lifted_at.x, cards_at.x, 1.0f);
  EXPECT_NEAR(lifted_at.y, cards_at.y, 1.0f);
  run_for(0.3);
  EXPECT_TRUE(view->expanded);
  EXPECT_TRUE(view->parts().detail->is_visible());
  // The top of card_1 lies below the bottom of card_2, so the fanned cards do not overlap.
  EXPECT_GT(view->card_1->get_global_rect().position.y, view->card_2->get_global_rect().end().y);
  EXPECT_NEAR(view->card_2->layout().visual->get_scale().x, 1.25f, 0.05f);

  // Off the panel the view collapses and takes its cards back, at their resting scale.
  move_to(row_->to_global({10.0f, 250.0f}));
  // Hovering ends with the pointer's move, but the collapse takes time, so the return of the cards
  // is checked only after a further 0.4 s.
  EXPECT_FALSE(view->hovering);
  run_for(0.4);
  EXPECT_FALSE(view->expanded);
  EXPECT_EQ(engine::SubViewportContainer::showing(*view->card_1), picture);
  EXPECT_TRUE(view->is_ancestor_of(view->parts().detail));
  // The cards and the detail both have to go back, with nothing left behind in the lift layer.
  EXPECT_EQ(picture->lift_layer().get_child_count(), 0);
  EXPECT_NEAR(view->card_2->layout().visual->get_scale().x, 0.9f, 0.01f);
}

TEST_F(MatchRowPointerTest, TheScrollButtonsWorkThroughThePicture) {
  for (int i = 0; i < 5; ++i) row_add();
  run_for(1.5);
  // Adding the fifth view has already scrolled the row by one, which gives the left button
  // somewhere to go.
  ASSERT_EQ(row_->scroll_leftmost_i, 1);
  const engine::Button& left = *row_->parts().scroll_left;
  click_at(shown(left, left.get_size() * 0.5f));
  run_for(0.5);
  EXPECT_EQ(row_->scroll_leftmost_i, 0);
  EXPECT_TRUE(row_->views()[0]->in_view);
  const engine::Button& right = *row_->parts().scroll_right;
  // The point is worked out afresh for this click, as the tilt may have changed since the first
  // one.
  click_at(shown(right, right.get_size() * 0.5f));
  // A click moves the index within the frames of the click itself, without the 0.2 s wait of the
  // scroll that follows a new view.
  EXPECT_EQ(row_->scroll_leftmost_i, 1);
}

TEST_F(MatchRowPointerTest, TheDirectionActionsStayOutOfThePicture) {
  const auto event = [](const char* action) {
    return engine::InputEvent(engine::ActionEvent{action, true});
  };
  // False means that the picture does not take the event in. Only the four directions are held
  // back; accepting and pointer movement still have to get through to the views and buttons.
  for (const char* action : {"ui_up", "ui_down", "ui_left", "ui_right"})
    EXPECT_FALSE(row_->parts().picture->input_filter(event(action))) << action;
  EXPECT_TRUE(row_->parts().picture->input_filter(event("ui_accept")));
  EXPECT_TRUE(row_->parts().picture->input_filter(
      engine::MouseMotionEvent{{1.0f, 1.0f}, {0, 0}, 0, false}));
}

}  // namespace
