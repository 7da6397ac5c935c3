// The card view on a headless stage: its turn, hover, presses, refreshes, effects and the
// signals of its card; and the board's empty slot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/view_services.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/core/assets_folder.h"
#include "rules/text/rich_text.h"
#include "support/app_fixture.h"
#include "support/test_context.h"
#include "views/cards/card.h"
#include "views/cards/card_slot.h"
#include "views/cards/card_sounds.h"
#include "views/decor/floating_text.h"
#include "views/paints/paint_looks.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltips.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

// Seconds per step. A full turn takes 0.3 s, so three steps of this length complete it; the step
// counts in the tests below depend on this value.
constexpr double kFrame = 0.1;

// Carries no position, because the tests hand it straight to the card's gui_input and skip the
// stage's search for the control under the pointer.
engine::InputEvent left_click() {
  engine::MouseButtonEvent mouse;
  mouse.button = engine::MOUSE_BUTTON_LEFT;
  mouse.pressed = true;
  return mouse;
}

engine::InputEvent finger_down() {
  engine::TouchEvent touch;
  touch.pressed = true;
  return touch;
}

// Puts one card on a stage that shares the context's scene tree, so stepping that tree also
// advances the card. Tests change `card_data_` and then look at the view, with the two counters
// recording the tooltip signals.
class CardViewTest : public AppTest {
 protected:
  // The card's services must point at a tooltips layer on this stage before show() builds a card
  // from them. A fresh CardData is face up, so the fixture turns it down explicitly.
  CardViewTest() {
    services_.tooltips.layer =
        stage_.viewport().add_child(std::make_unique<TooltipsLayer>(stage_.text_services()));
    card_data_->key = "c001";
    card_data_->money_payout = 4;
    card_data_->revealed = false;
  }

  // A view of `card_data_`, bound and put on the stage.
  Card& show(bool reveal_always = false) {
    // `reveal_always` is set before the data is bound and the card is added, so that the view can
    // start on the right face without a turn.
    auto card = std::make_unique<Card>(stage_, app_.context().audio_server(), services_);
    card->reveal_always = reveal_always;
    card->card_data_set(card_data_);
    // The viewport owns the card from here on. `card_` is only a pointer to the card shown last
    // and dangles once that view is freed.
    card_ = stage_.viewport().add_child(std::move(card));
    card_->set_position({300.0f, 300.0f});
    card_->tooltip_on.connect([this] { ++tooltips_on_; });
    card_->tooltip_off.connect([this] { ++tooltips_off_; });
    return *card_;
  }
  void step(int frames = 1, double delta = kFrame) {
    for (int i = 0; i < frames; ++i) app_.context().scene_tree().step(delta);
  }
  // The fallback of -1 lies outside the range of an alpha, so a parameter that is not set cannot
  // pass for 0 or 1.
  float back_alpha() const {
    return card_->layout().back_image->get_material()->get_float("alpha", -1.0f);
  }
  engine::Vec2 visual_scale() const { return card_->layout().visual->get_scale(); }

  // Declared ahead of the other members because the constructor body needs both the stage and the
  // services ready.
  Stage stage_{app_.context().scene_tree(), StageOptions{.assets_dir = assets_folder()}};
  CardServices services_ = card_services(app_.context());
  std::shared_ptr<CardData> card_data_ = std::make_shared<CardData>();
  Card* card_ = nullptr;
  int tooltips_on_ = 0;
  int tooltips_off_ = 0;
};

TEST_F(CardViewTest, ACardTurnsOverItsRevealTimeAndAFaceUpCardStartsFaceUp) {
  Card& card = show();
  EXPECT_EQ(card.reveal_progress(), 0.0);
  EXPECT_TRUE(card.layout().back->is_visible());
  EXPECT_FALSE(card.layout().front->is_visible());

  card_data_->reveal();
  step();  // 1/3 of the way: the back narrows
  EXPECT_NEAR(card.reveal_progress(), 1.0 / 3.0, 1e-9);
  // The back shrinks over the first half of the turn: at progress 1/3 its width is 1 - 2 * 1/3 =
  // 1/3.
  EXPECT_NEAR(card.layout().back->get_scale().x, 1.0f / 3.0f, 1e-5);
  step();  // 2/3: the front widens
  EXPECT_FALSE(card.layout().back->is_visible());
  EXPECT_TRUE(card.layout().front->is_visible());
  // The front grows over the second half: at progress 2/3 its width is 2 * 2/3 - 1 = 1/3.
  EXPECT_NEAR(card.layout().front->get_scale().x, 1.0f / 3.0f, 1e-5);
  step();
  // Compared exactly, since the progress has to stop at 1 and not merely come close to it.
  EXPECT_EQ(card.reveal_progress(), 1.0);
  EXPECT_EQ(card.layout().front->get_scale().x, 1.0f);

  card_data_->hide();
  step(3);
  EXPECT_EQ(card.reveal_progress(), 0.0);
  EXPECT_TRUE(card.layout().back->is_visible());

  auto face_up = std::make_shared<CardData>();
  face_up->key = "c002";
  auto view = std::make_unique<Card>(stage_, app_.context().audio_server(), services_);
  view->card_data_set(face_up);
  Card* second = stage_.viewport().add_child(std::move(view));
  // No step has run since the view was added, so the finished state must come from binding and
  // adding alone.
  EXPECT_EQ(second->reveal_progress(), 1.0) << "no turn for a card that is already face up";
  EXPECT_EQ(second->layout().front->get_scale().x, 1.0f);
  EXPECT_EQ(second->layout().visual->get_scale(), second->normal_scale);
}

TEST_F(CardViewTest, AlwaysRevealedViewsShowTheFrontOfAFaceDownCard) {
  Card& card = show(true);
  EXPECT_EQ(card.reveal_progress(), 1.0);
  step();
  EXPECT_TRUE(card.layout().front->is_visible());
}

TEST_F(CardViewTest, HoveringAFaceDownCardHighlightsItsBackButShowsNoTooltip) {
  Card& card = show();
  step();
  card.hover_on();
  EXPECT_TRUE(card.hovering());
  EXPECT_EQ(back_alpha(), 1.0f);
  EXPECT_EQ(tooltips_on_, 0);
  EXPECT_FALSE(card.tooltips().enabled);
  EXPECT_TRUE(card.sounds().hover->is_playing());
  // Only a range is tested for the volume, not one value.
  const float volume = card.sounds().hover->get_volume_db();
  EXPECT_GE(volume, -20.0f);
  EXPECT_LE(volume, -10.0f);

  // The hover grows past its target and settles back: after 0.12 s the scale is 1.3 * 1.1 = 1.43,
  // and at 0.2 s in total it rests at 1.3.
  step(1, 0.12);  // overshoot first
  EXPECT_NEAR(visual_scale().x, 1.3f * 1.1f, 1e-4);
  step(1, 0.08);
  EXPECT_NEAR(visual_scale().x, 1.3f, 1e-4);

  card.hover_off();
  EXPECT_EQ(back_alpha(), 0.0f);
  EXPECT_FALSE(card.hovering());
  // The off signal is sent even though this hover showed no tooltip, so listeners must accept an
  // off without an on.
  EXPECT_EQ(tooltips_off_, 1);
  step(1, 0.12);
  EXPECT_NEAR(visual_scale().x, 1.16f, 1e-4);
}

TEST_F(CardViewTest, HoveringAFaceUpCardRebuildsItsMarkedTooltipsAndShowsThem) {
  card_data_->revealed = true;
  Card& card = show();
  step();
  EXPECT_TRUE(card.tooltips_dirty());
  card.hover_on();
  EXPECT_FALSE(card.tooltips_dirty());
  EXPECT_EQ(card.tooltips().data.size(), 1u);
  EXPECT_TRUE(card.tooltips().enabled);
  EXPECT_EQ(tooltips_on_, 1);
  card.hover_off();

  // A change marks the list; it is rebuilt only when the next hover begins.
  card_data_->money_payout_add(2, "c002");
  card_data_->updated.emit();
  EXPECT_TRUE(card.tooltips_dirty());
  EXPECT_EQ(card.tooltips().data.size(), 1u);
  card.hover_on();
  EXPECT_EQ(card.tooltips().data.size(), 2u) << "the sources box joins";
}

// No step runs between the calls to reveal() and hide() and their checks: sound and tooltips must
// react to the card's signals at once, not at the next frame.
TEST_F(CardViewTest, TurningFaceUpUnderThePointerTurnsTheTooltipsOnAndFaceDownOff) {
  Card& card = show();
  step();
  card.hover_on();
  EXPECT_FALSE(card.tooltips().enabled);
  card_data_->reveal();
  EXPECT_TRUE(card.sounds().reveal->is_playing());
  EXPECT_TRUE(card.tooltips().enabled);
  EXPECT_FALSE(card.tooltips().data.empty()) << "an unbuilt list would show nothing";
  card_data_->hide();
  EXPECT_FALSE(card.tooltips().enabled);
}

TEST_F(CardViewTest, TheCoinsBackAndIdentifiedOverlayFollowTheCard) {
  Card& card = show();
  const CardLayout& layout = card.layout();
  EXPECT_EQ(layout.money_text->get_text(), "[center]" + RichText::get_money_str(4) + "[/center]");
  EXPECT_FALSE(layout.money_bonus_text->is_visible()) << "a bonus of 0";
  EXPECT_EQ(layout.back_image->get_texture(), stage_.textures().get("cards/back/back_004.png"));

  card_data_->money_bonus = 3;
  card_data_->back = 1;
  card_data_->updated.emit();
  EXPECT_TRUE(layout.money_bonus_text->is_visible());
  EXPECT_NE(layout.money_bonus_text->get_text().find("[color=#ffb12f]3[/color]"),
            std::string::npos);
  EXPECT_EQ(layout.back_image->get_texture(), stage_.textures().get("cards/back/back_001.png"));

  // A negative bonus is hidden just like 0. The back's number is not simply the picture's number:
  // 1 shows back_001, while 2 shows back_004, as the untouched card did.
  card_data_->money_bonus = -2;
  card_data_->back = 2;
  card_data_->updated.emit();
  EXPECT_FALSE(layout.money_bonus_text->is_visible());
  EXPECT_EQ(layout.back_image->get_texture(), stage_.textures().get("cards/back/back_004.png"));

  card_data_->identify();
  engine::TextureRect& overlay = *layout.identified_image;
  EXPECT_TRUE(overlay.is_visible());
  EXPECT_EQ(overlay.get_modulate().a, 0.0f);
  // The overlay is visible but still transparent after 0.25 s; four more steps bring the time to
  // 0.65 s, when the fade is complete.
  step(1, 0.25);
  EXPECT_EQ(overlay.get_modulate().a, 0.0f) << "still waiting out its delay";
  step(4);
  EXPECT_EQ(overlay.get_modulate().a, 1.0f);
  card_data_->updated.emit();
  EXPECT_EQ(overlay.get_modulate().a, 1.0f) << "a refresh does not fade it in again";
}

// The identify signal is not sent here, as the flag is set before the view exists; the view has to
// pick up the state and start the fade itself.
TEST_F(CardViewTest, ACardIdentifiedBeforeItsViewIsShownFadesInOnceShown) {
  card_data_->identified = true;
  Card& card = show();
  const engine::TextureRect& overlay = *card.layout().identified_image;
  EXPECT_TRUE(overlay.is_visible());
  // Seven steps are 0.7 s, enough for both the delay and the fade.
  step(7);
  EXPECT_EQ(overlay.get_modulate().a, 1.0f);
}

TEST_F(CardViewTest, TheRarityColoursTheFrameAndTheDarkerEdge) {
  card_data_->rarity = Rarity::RARE;
  Card& card = show();
  const engine::Color colour = Utils::rarity_to_color(Rarity::RARE);
  EXPECT_EQ(card.layout().rarity_border->get_style().border_color, colour);
  EXPECT_EQ(card.layout().thickness->get_style().bg_color, colour.darkened(0.5f));
}

// The click sent to gui_input leaves the card without focus, which is why the touch after it still
// counts as the first. Once focused, touches and the Enter key press the card.
TEST_F(CardViewTest, AClickPressesAndATouchFocusesFirst) {
  Card& card = show();
  std::vector<Card*> pressed;
  card.pressed.connect([&](Card& by) { pressed.push_back(&by); });
  card.gui_input(left_click());
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], &card);

  card.gui_input(finger_down());
  EXPECT_EQ(pressed.size(), 1u) << "the first touch only focuses";
  EXPECT_TRUE(card.has_focus());
  card.gui_input(finger_down());
  EXPECT_EQ(pressed.size(), 2u);

  engine::KeyEvent enter;
  enter.keycode = engine::KEY_ENTER;
  enter.pressed = true;
  card.gui_input(enter);
  EXPECT_EQ(pressed.size(), 3u);
}

// Through the stage's input, as the player's pointer comes: over the card, a click, away.
TEST_F(CardViewTest, ThePointerHoversAndPressesTheCardUnlessItIsDisabled) {
  Card& card = show();
  int presses = 0;
  card.pressed.connect([&](Card&) { ++presses; });
  // The step after each event gives the stage a frame in which to settle the hover before the test
  // looks at it.
  auto move_to = [&](float x, float y) {
    engine::MouseMotionEvent motion;
    motion.position = {x, y};
    stage_.input().parse_input_event(motion);
    step();
  };
  auto click_at = [&](float x, float y) {
    engine::MouseButtonEvent mouse;
    mouse.button = engine::MOUSE_BUTTON_LEFT;
    mouse.position = {x, y};
    // Press and release arrive in the same frame and must count as one press together.
    for (const bool down : {true, false}) {
      mouse.pressed = down;
      stage_.input().parse_input_event(mouse);
    }
    step();
  };
  // This is the middle of the card: its corner is at (300, 300) and its centre lies 100 to the
  // right and 150 down.
  move_to(400.0f, 450.0f);
  EXPECT_TRUE(card.hovering());
  click_at(400.0f, 450.0f);
  EXPECT_EQ(presses, 1);
  move_to(50.0f, 50.0f);
  EXPECT_FALSE(card.hovering());

  // Disabled while the pointer is away, so this checks that a new hover cannot begin; the next
  // test covers disabling during a hover.
  card.disable();
  move_to(400.0f, 450.0f);
  click_at(400.0f, 450.0f);
  EXPECT_FALSE(card.hovering());
  EXPECT_EQ(presses, 1);
}

TEST_F(CardViewTest, ADisabledViewIgnoresHoverAndThePointerUntilEnabled) {
  card_data_->revealed = true;
  Card& card = show();
  card.hover_on();
  card.disable();
  EXPECT_FALSE(card.hovering()) << "disabling ends the hover";
  EXPECT_EQ(tooltips_off_, 1);
  EXPECT_EQ(card.get_mouse_filter(), engine::MouseFilter::IGNORE);
  EXPECT_EQ(card.get_focus_mode(), engine::FocusMode::NONE);
  card.hover_on();
  EXPECT_FALSE(card.hovering());
  // Still 1 from the first hover: the refused hover sent no signal.
  EXPECT_EQ(tooltips_on_, 1);

  card.enable();
  EXPECT_EQ(card.get_mouse_filter(), engine::MouseFilter::STOP);
  EXPECT_EQ(card.get_focus_mode(), engine::FocusMode::ALL);
  card.hover_on();
  EXPECT_TRUE(card.hovering());
}

TEST_F(CardViewTest, AnIgnitedCardBurnsOnlyWhileFaceDown) {
  Card& card = show();
  card_data_->ignite(2);
  step();
  EXPECT_TRUE(card.fire_on());
  EXPECT_TRUE(card.layout().ignite[0]->is_emitting());
  EXPECT_TRUE(card.layout().ignite[1]->is_emitting());

  card_data_->reveal();
  // Two steps bring the turn to 2/3, past the middle, where the front is showing and the flames
  // have to be out. Two steps back after hide() return it to 0.
  step(2);
  EXPECT_FALSE(card.fire_on());
  EXPECT_FALSE(card.layout().ignite[0]->is_emitting());

  card_data_->hide();
  step(2);
  EXPECT_TRUE(card.fire_on());
  EXPECT_TRUE(card.layout().ignite[1]->is_emitting());

  // The fields are changed without a signal, so the fire can go out only if the view reads them
  // again in its frame step.
  card_data_->ignited_turns = 0;
  card_data_->ignited_this_turn = false;
  step();
  EXPECT_FALSE(card.fire_on());
}

// Stopped updates leave the old amount on the view: the payout is 9 by then, but the text still
// shows 4. The data outlives the view, so signals sent after the view is freed must no longer
// reach it.
TEST_F(CardViewTest, RemovingTheCardInTheShopFreesTheViewAndStoppedUpdatesFreezeIt) {
  Card& card = show();
  card.card_stop_updates();
  card_data_->money_payout = 9;
  card_data_->updated.emit();
  EXPECT_EQ(card.layout().money_text->get_text(),
            "[center]" + RichText::get_money_str(4) + "[/center]");

  // The reference turns null when the view is freed, whereas `card` must not be touched after the
  // step below.
  engine::ObjectRef<Card> view(&card);
  card_data_->shop_removed.emit();
  step();
  EXPECT_EQ(view.get(), nullptr);
  card_data_->reveal();  // a freed view hears nothing
  card_data_->identify();
}

TEST_F(CardViewTest, CoinTextsGoToTheOwnerOrOntoTheEffectsLayer) {
  Card& card = show();
  std::vector<std::pair<Money, engine::Vec2>> asked;
  card.fx_coin_floating_text.connect([&](Money amount, engine::Vec2 at) {
    asked.push_back({amount, at});
  });
  // The position varies from call to call, so twenty are collected and each is checked against the
  // middle half of the card, from a quarter to three quarters of its width and height.
  for (int i = 0; i < 20; ++i) card.fx_coin_floating_text_propagate_up(5);
  ASSERT_EQ(asked.size(), 20u);
  for (const auto& [amount, at] : asked) {
    EXPECT_EQ(amount, 5);
    EXPECT_GE(at.x, 300.0f + 50.0f);
    EXPECT_LE(at.x, 300.0f + 150.0f);
    EXPECT_GE(at.y, 300.0f + 75.0f);
    EXPECT_LE(at.y, 300.0f + 225.0f);
  }

  card.fx_coin_floating_text_spawn(-3);
  engine::CanvasLayer& fx = *card.layout().fx_layer;
  ASSERT_EQ(fx.get_child_count(), 1);
  auto* floating = dynamic_cast<FloatingText*>(fx.get_child(0));
  ASSERT_NE(floating, nullptr);
  // A position of 0 means that the text begins with the signed amount; the icon follows it.
  EXPECT_EQ(floating->label()->get_text().find("-3"), 0u);
  EXPECT_NE(floating->label()->get_text().find("icon_coin"), std::string::npos);
  step(14);
  EXPECT_EQ(fx.get_child_count(), 0) << "the text frees itself";
}

TEST_F(CardViewTest, PaintEffectsSoundTwiceAndBurstInThePaintsColours) {
  Card& card = show();
  card.fx_paintapplied();
  EXPECT_TRUE(card.sounds().paint_applied->is_playing());
  EXPECT_FALSE(card.sounds().paint_applied_post->is_playing());
  // The second sound starts between 0.15 s and 0.2 s after the first, and these two steps land on
  // either side of that moment.
  step(1, 0.15);
  EXPECT_FALSE(card.sounds().paint_applied_post->is_playing());
  step(1, 0.05);
  EXPECT_TRUE(card.sounds().paint_applied_post->is_playing());

  const engine::Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
  card.fx_paint(red, green, blue);
  EXPECT_EQ(card.layout().paint_particles->settings().initial_color_ramp.point_count(), 9);
  EXPECT_TRUE(card.layout().paint_particles->is_emitting());
}

TEST_F(CardViewTest, APaintedCardDressesItsPaintLayersAtTheEndOfTheFrameAndSwirls) {
  // The look is found by the paint's key, so it is registered under the same "ptest" before the
  // card is shown.
  paint_looks().add("ptest", std::make_shared<PaintVisual>());
  card_data_->paint = std::make_shared<PaintData>();
  card_data_->paint->key = "ptest";
  card_data_->revealed = true;
  Card& card = show();
  // Binding the data does not build the material yet; it is there only after the first frame.
  EXPECT_EQ(card.paint_material(), nullptr);
  step();
  ASSERT_NE(card.paint_material(), nullptr);
  EXPECT_EQ(card.layout().paint_preview->get_modulate().a, 1.0f);
  EXPECT_EQ(card.layout().paint_shine->get_modulate().a, 1.0f);
  EXPECT_EQ(card.tooltips().data.size(), 2u) << "the paint box";
  step();
  const double t = app_.context().scene_tree().get_elapsed();
  // The zoom swings around 3 by 0.2. It changes by at most 0.2 * 0.5 * 0.1 = 0.01 in one step, so
  // the tolerance of 0.03 allows for a frame's difference in the time used.
  EXPECT_NEAR(card.paint_material()->get_float("paint_zoom"), 3.0 + 0.2 * std::sin(0.5 * t), 0.03);
}

TEST_F(CardViewTest, CodexLooksDarkenTheFaceAndOnlyALockedCardShowsTheLock) {
  for (const bool locked : {true, false}) {
    // The second round adds another view of the same data next to the first in the viewport, and
    // `card_` moves on to the new one.
    Card& card = show(true);
    card.locked = locked;
    card.mystery = !locked;
    // Called after both flags are set, because the look and the tooltip depend on them.
    card.codex_set();
    const CardLayout& layout = card.layout();
    EXPECT_EQ(layout.front_image->get_self_modulate(), engine::BLACK);
    EXPECT_EQ(layout.front_image->get_position().y, 10.0f);
    EXPECT_EQ(layout.background->get_style().bg_color,
              *engine::Color::from_hex(locked ? "0b1113ff" : "45494fff"));
    EXPECT_FALSE(layout.money_text->is_visible());
    EXPECT_EQ(layout.locked->is_visible(), locked);
    card.hover_on();
    EXPECT_EQ(card.tooltips().data.size(), 1u);
    EXPECT_EQ(card.tooltips().data[0]["title"],
              engine::translation_server().tr(locked ? "LOCKED" : "UNDISCOVERED"));
  }
}

TEST_F(CardViewTest, TheIntroDropsTheCardInAndSoundsWhenTheWaitIsOver) {
  Card& card = show(true);
  const engine::Vec2 rest = card.layout().visual->get_position();
  card.fx_intro(2);
  // The start position and the transparency apply at once, before a frame has run.
  EXPECT_EQ(card.layout().visual->get_position().y, rest.y - 300.0f);
  EXPECT_EQ(card.layout().visual->get_modulate().a, 0.0f);
  // For an argument of 2 the sound is still silent after 0.4 s and plays at 0.5 s. The card itself
  // stays transparent for a further 0.2 s and then drops to its place.
  step(4);
  EXPECT_FALSE(card.sounds().intro->is_playing());
  step(1);
  EXPECT_TRUE(card.sounds().intro->is_playing());
  EXPECT_NEAR(card.sounds().intro->get_pitch_scale(), 0.7f, 1e-5);
  step(1);
  EXPECT_EQ(card.layout().visual->get_modulate().a, 0.0f) << "held by its 0.2 s delay";
  step(12);
  EXPECT_EQ(card.layout().visual->get_position(), rest);
  EXPECT_EQ(card.layout().visual->get_modulate().a, 1.0f);
}

TEST_F(CardViewTest, TheSlotTintsUnderFocusAndPitchesItsSoundsByItsDelay) {
  CardSlot* slot =
      stage_.viewport().add_child(std::make_unique<CardSlot>(app_.context().audio_server()));
  slot->focus_on();
  EXPECT_EQ(slot->get_modulate(), *engine::Color::from_hex("ccaaff"));
  slot->focus_off();
  EXPECT_EQ(slot->get_modulate(), engine::WHITE);
  slot->build_in_start(0.15);
  EXPECT_TRUE(slot->sound_start().is_playing());
  // Both pitches equal 0.8 plus the delay: 0.15 gives 0.95 here, and 0.1 gives 0.9 for the closing
  // sound.
  EXPECT_NEAR(slot->sound_start().get_pitch_scale(), 0.95f, 1e-5);
  slot->build_in_finished(0.1);
  EXPECT_TRUE(slot->sound_end().is_playing());
  EXPECT_NEAR(slot->sound_end().get_pitch_scale(), 0.9f, 1e-5);
}

}  // namespace
