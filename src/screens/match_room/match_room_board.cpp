// The match room's board and effects as its rules report them: slots, card views dealt,
// moved and flown into the match row, the labels, the goal hat, floating texts and coins.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"
#include "screens/deck/deck_button.h"
#include "screens/match_room/match_room.h"
#include "views/cards/card.h"
#include "views/cards/card_layout.h"
#include "views/cards/card_slot.h"
#include "views/decor/floating_text.h"
#include "views/hats/hat.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"
#include "views/match/multi_bar.h"
#include "views/match/round_complete.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr double kDealSeconds = 0.3;
constexpr double kMoveSeconds = 0.3;
constexpr double kMatchFlySeconds = 0.5;
constexpr double kSwellSeconds = 0.2;
constexpr double kSettleSeconds = 0.3;
// The tilt of the outermost cards of a match when they land; match_animate spreads the others
// evenly between minus and plus this angle.
constexpr float kFanDegrees = 8.0f;
constexpr double kSlotRiseMax = 0.4;
constexpr double kSlotRiseSeconds = 0.3;
constexpr float kSlotRise = 60.0f;
constexpr double kFallSeconds = 1.0;
constexpr float kFall = 900.0f;
// Longer than the fall of the board, which ends at the latest after 0.4 s of delay plus 1.0 s of
// movement, so the panel comes up over an empty board.
constexpr double kPanelShowDelay = 3.0;
constexpr engine::Vec2 kCardNormalScale{1.0f, 1.0f};
constexpr engine::Vec2 kCardHoverScale{1.12f, 1.12f};

float radians(float degrees) {
  return degrees * 3.14159265f / 180.0f;
}

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

}  // namespace

// --- Places ---

engine::Vec2 MatchRoom::slot_position(int position) const {
  // Row by row, four to a row: position 6 is column 6 % 4 = 2 and row 6 / 4 = 1, so its slot
  // starts at (440, 320) in the board's own units, which is (264, 192) on screen after the 0.6
  // scale.
  const engine::Vec2 local{kSlotPitch.x * static_cast<float>(position % 4),
                           kSlotPitch.y * static_cast<float>(position / 4)};
  const engine::Vec2 centre =
      parts_.board->get_position() + (local + CardLayout::kSize * 0.5f) * kBoardScale;
  return centre - CardLayout::kSize * 0.5f;
}

void MatchRoom::card_fly(Card& card, engine::Vec2 to, double seconds) {
  engine::Tween* tween = card.create_tween();
  // Without a tween the card jumps to its place, so it still ends where the rules put it.
  if (!tween) {
    card.set_position(to);
    return;
  }
  tween
      ->tween_property(&card, &engine::Control::get_position, &engine::Control::set_position, to,
                       seconds)
      .set_trans(engine::Trans::QUAD)
      .set_ease(engine::Ease::OUT);
}

// --- The board ---

void MatchRoom::board_setup() {
  engine::RandomNumberGenerator& rng = engine::global_rng();
  for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) {
    auto* slot = parts_.board->add_child(std::make_unique<CardSlot>(*services_.audio));
    // Not scaled here, because the slot is a child of the board, which carries the scale itself.
    const engine::Vec2 rest{kSlotPitch.x * static_cast<float>(i % 4),
                            kSlotPitch.y * static_cast<float>(i / 4)};
    slot->set_position(rest);
    slots_.push_back(slot);
    engine::Panel& visual = slot->visual();
    opacity_set(visual, 0.0f);
    // Only the panel inside the slot drops and rises. The slot itself stands at its final place
    // from the start, so nothing that reads its position sees the intro.
    visual.set_position({0.0f, kSlotRise});
    const double delay = rng.randf_range(0.0, kSlotRiseMax);
    engine::Tween* tween = slot->create_tween();
    if (!tween) continue;
    tween->tween_interval(delay);
    tween->tween_callback([slot, delay] { slot->build_in_start(delay); });
    tween
        ->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                         engine::Vec2{}, kSlotRiseSeconds)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    // Joins the fade to the rise before it. Without this call the fade would wait for the rise to
    // end, and build_in_finished would come later still; as it is, the last slot is done by 0.4 +
    // 0.3 = 0.7 s.
    tween->parallel();
    tween_opacity(*tween, &visual, 1.0f, kSlotRiseSeconds);
    tween->tween_callback([slot, delay] { slot->build_in_finished(delay); });
  }
}

void MatchRoom::card_view_make(CardData& card_data) {
  // The rules hand over a plain reference, but the view takes a shared pointer, so the owner is
  // looked up in the run's deck by address.
  CardDataPtr data;
  for (const CardDataPtr& card : services_.run->deck) {
    if (card.get() == &card_data) data = card;
  }
  // A card outside the deck gets no view, and a card that already has one keeps it, so a repeated
  // call adds no second view and no second set of connections.
  if (!data || card_views_.contains(&card_data)) return;
  auto* card = parts_.cards_layer->add_child(
      std::make_unique<Card>(*services_.stage, *services_.audio, services_.cards));
  card->normal_scale = kCardNormalScale;
  card->hover_scale = kCardHoverScale;
  card->card_data_set(data);
  // Pivot in the middle and the board's scale: slot_position relies on both to lay a card exactly
  // over its slot.
  card->set_pivot_offset(CardLayout::kSize * 0.5f);
  card->set_scale({kBoardScale, kBoardScale});
  card->set_position({get_size().x + 200.0f, get_size().y - 200.0f});  // off screen, by the deck
  // Hidden until card_deal or match_animate shows it; cards_fall also skips hidden cards, so
  // undealt ones stay out of the fall.
  card->hide();
  card_views_[&card_data] = card;
  // The data is read from the view at the moment of the press, and a view without data does
  // nothing.
  card->pressed.connect(this, [this](Card& pressed) {
    if (const CardDataPtr& pressed_data = pressed.card_data()) game_->card_pressed(*pressed_data);
  });
  // The card's coins rise from the card until a match view takes it.
  card_data.money_bonus_added.connect(
      card, [card](Money amount) { card->fx_coin_floating_text_propagate_up(amount); });
  card_data.money_payout_added.connect(
      card, [card](Money amount) { card->fx_coin_floating_text_propagate_up(amount); });
  // The text is not drawn here: it goes to the rules first, and the room draws one when they call
  // coin_text.
  card->fx_coin_floating_text.connect(this, [this](Money amount, engine::Vec2 position) {
    game_->fx_coin_floating_text(amount, position);
  });
}

void MatchRoom::card_deal(CardData& card_data, int position) {
  Card* card = card_view(card_data);
  if (!card) return;
  card->show();
  // The flight starts at the panel's left edge, level with the deck label 640 units down, as if
  // the card came from the deck. The panel's current position is read, so this follows it even
  // during its intro.
  card->set_position(
      {parts_.bottom_panel->get_position().x, parts_.bottom_panel->get_position().y + 640.0f});
  engine::Tween* tween = card->create_tween();
  const engine::Vec2 to = slot_position(position);
  if (!tween) {
    card->set_position(to);
    return;
  }
  tween
      ->tween_property(card, &engine::Control::get_position, &engine::Control::set_position, to,
                       kDealSeconds)
      .set_trans(engine::Trans::QUAD)
      .set_ease(engine::Ease::OUT);
  // A scramble while it flew: it lands where the card lies now.
  CardData* data = &card_data;
  // A matched or removed card with a board_i outside 0 to 15 is left where it is. The check
  // matters because slot_position would work out a place off the board for such an index.
  tween->tween_callback([this, card, data] {
    if (data->board_i >= 0 && data->board_i < MatchGame::BOARD_SIZE)
      card->set_position(slot_position(data->board_i));
  });
}

void MatchRoom::card_move(CardData& card_data, int position) {
  if (Card* card = card_view(card_data)) card_fly(*card, slot_position(position), kMoveSeconds);
}

// Flies the cards of a match into the row, then hands them to the match's view. match_view_add
// must have run for this match before, since match_number is used as the index into match_views_;
// with no view at that index the cards stay where they are.
void MatchRoom::match_animate(MatchData& match_data) {
  const int index = match_data.match_number;
  parts_.match_row->scroll_to_rightmost_i(index);
  if (index < 0 || index >= static_cast<int>(match_views_.size())) return;
  MatchView* view = match_views_[static_cast<std::size_t>(index)];
  view->match_view_update();
  std::vector<Card*> cards;
  for (const CardDataPtr& data : match_data.card_data_list) {
    if (Card* card = card_view(*data)) cards.push_back(card);
  }
  // The row answers in global coordinates, while the cards are moved within the cards layer, so
  // the layer's own origin is taken off. The target is asked for after the scroll call above,
  // which can move the views.
  const engine::Vec2 target = parts_.match_row->animation_get_cards_target_position(index) -
                              parts_.cards_layer->get_global_position();
  const auto count = static_cast<int>(cards.size());
  // Each card has its own tween, so a shared counter tells which one lands last. It outlives this
  // call because every callback holds a copy of the pointer.
  auto arrived = std::make_shared<int>(0);
  for (int i = 0; i < count; ++i) {
    Card& card = *cards[static_cast<std::size_t>(i)];
    card.show();
    card.fx_confetti();
    // Also the mark by which cards_fall knows a card in flight and leaves it alone if the round
    // ends now.
    card.disable();
    // As the last child, the card is drawn over the rest of the layer, and later cards of the
    // match lie over earlier ones.
    if (engine::Node* parent = card.get_parent())
      parent->move_child(&card, parent->get_child_count() - 1);
    // Spreads the cards from -1 to 1: two cards get -1 and 1, three get -1, 0 and 1. A single card
    // gets 0, which also avoids dividing by zero.
    const float t =
        count > 1 ? -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    engine::Tween* tween = card.create_tween();
    if (!tween) continue;
    tween->set_parallel(true);
    tween
        ->tween_property(&card, &engine::Control::get_position, &engine::Control::set_position,
                         target - CardLayout::kSize * 0.5f, kMatchFlySeconds)
        .set_trans(engine::Trans::QUAD)
        .set_ease(engine::Ease::OUT);
    engine::Control* visual = card.layout().visual;
    // One full turn plus the fan angle: in a pair, the cards turn by 352 and 368 degrees and so
    // come to rest tilted by -8 and 8. The visual turns, not the card, so the card's own rotation
    // stays untouched.
    tween->tween_property(visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                          visual->get_rotation() + radians(360.0f + kFanDegrees * t),
                          kMatchFlySeconds);
    // Read before the tween starts, so that the settle returns to exactly this scale; from 0.6 the
    // card swells to 1.8 and comes back.
    const engine::Vec2 scale = card.get_scale();
    tween->tween_property(&card, &engine::Control::get_scale, &engine::Control::set_scale,
                          scale * 3.0f, kSwellSeconds);
    tween->chain()->tween_property(&card, &engine::Control::get_scale, &engine::Control::set_scale,
                                   scale, kSettleSeconds);
    // Chained again, as the tween is still parallel and would otherwise run this beside the
    // settle. The view takes all the cards at once, when the last has settled; count covers just
    // the cards that have a view, so one without cannot hold it up.
    tween->chain()->tween_callback([view, cards, arrived, count] {
      if (++*arrived == count) view->take_cards(cards);
    });
  }
}

// The match must already be in the rules' list, where its shared pointer is found by address.
// Views are appended in the order of the calls, which has to follow match_number, because
// match_animate and score_tick index by it.
void MatchRoom::match_view_add(MatchData& match_data) {
  std::shared_ptr<MatchData> record;
  for (const MatchDataPtr& match : game_->matches) {
    if (match.get() == &match_data) record = match;
  }
  auto* view = parts_.match_row->match_view_add(std::make_unique<MatchView>(
      *services_.stage, *services_.audio, services_.tooltips, game_->cards_per_match));
  match_views_.push_back(view);
  view->match_data_set(record);
  view->fx_coin_floating_text.connect(this, [this](Money amount, engine::Vec2 position) {
    game_->fx_coin_floating_text(amount, position);
  });
  // Unlike the text, the particles need no word from the rules and burst directly. The signal
  // gives the position first and the amount second.
  view->fx_coin_particles.connect(
      this, [this](engine::Vec2 position, Money amount) { coin_burst(position, amount); });
  view->fx_multi.connect(this, [this](int add, engine::Vec2 position) {
    floating_text(Utils::placeholder_fill(tr("MULTI_BAR_INCREASE"), std::to_string(add)), position,
                  1.2, 40, false);
  });
}

// --- Labels and bars ---

void MatchRoom::turns_update(int turns_remaining, int turns) {
  // The inner call fills in the turns left and the outer one the total, so swapping them would
  // swap the two numbers on the label.
  const std::string text = Utils::placeholder_fill(
      Utils::placeholder_fill(tr("GAME_TURNS"), std::to_string(turns_remaining)),
      std::to_string(turns));
  parts_.turns->set_text("[center]" + RichText::process_all(text) + "[/center]");
}

void MatchRoom::money_update(Money total_money) {
  parts_.money->set_text("[center]" + RichText::get_money_str(total_money) + "[/center]");
}

// The two numbers go to different places: the button shows the size of the whole deck, while the
// label shows both, such as 12/40 after 28 of 40 cards were dealt.
void MatchRoom::deck_count_update(int left, int deck_size) {
  parts_.deck_button->set_deck_count(deck_size);
  parts_.deck_remaining->set_text("[center]" + RichText::get_icon("deck") + " " +
                                  std::to_string(left) + "/" + std::to_string(deck_size) +
                                  "[/center]");
}

void MatchRoom::multi_bar_set(Money xp) {
  parts_.multi_bar->bar_xp_update(xp);
}

void MatchRoom::hat_goal_show(HatData& hat_data, Money price) {
  // The hat view wants a shared pointer, which the run holds. Any hat other than the run's current
  // goal is ignored, and its price with it.
  const std::shared_ptr<HatData>& goal = services_.run->hat_goal;
  if (!goal || goal.get() != &hat_data) return;
  parts_.hat->hat_data_set(goal);
  parts_.hat->price_set(price);
}

// --- Effects ---

void MatchRoom::floating_text(const std::string& text, engine::Vec2 position, double lifetime,
                              int size, bool diamond) {
  // Outside the tree the layer has nothing to show, so the text is dropped instead of being kept
  // for later.
  if (!parts_.fx_layer->is_inside_tree()) return;
  auto* floating =
      parts_.fx_layer->add_child(std::make_unique<FloatingText>(services_.stage->text_services()));
  floating->setup(text, position, lifetime, size, 17, true, diamond);
}

void MatchRoom::multi_increase_text(int rise) {
  const engine::Rect2 bar = parts_.multi_bar->get_global_rect();
  floating_text(Utils::placeholder_fill(tr("MULTI_BAR_INCREASE"), std::to_string(rise)),
                {bar.position.x + bar.size.x / 2.0f - 20.0f, bar.position.y}, 2.0, 40, true);
}

void MatchRoom::turns_increase_text(int turns) {
  const engine::Rect2 label = parts_.turns->get_global_rect();
  floating_text(Utils::placeholder_fill(tr("GAME_TURNS_INCREASE"), std::to_string(turns)),
                {label.position.x + label.size.x / 2.0f - 20.0f, label.position.y}, 2.0, 40, true);
}

void MatchRoom::coin_text(Money amount, engine::Vec2 position, bool diamond) {
  // A negative amount brings its own minus sign from to_string: 5 gives +5, 0 gives +0 and -5
  // stays -5.
  const std::string sign = amount >= 0 ? "+" : "";
  floating_text(sign + std::to_string(amount) + ":coin:", position, 1.2, 40, diamond);
}

void MatchRoom::coin_particles(Money amount) {
  const engine::Rect2 label = parts_.money->get_global_rect();
  coin_burst(label.position + label.size * 0.5f, amount);
}

void MatchRoom::coin_burst(engine::Vec2 position, Money amount) {
  if (!parts_.fx_layer->is_inside_tree()) return;
  auto* coins = parts_.fx_layer->add_child(std::make_unique<engine::ParticleEmitter>("Coins"));
  // Callers give a global position, and the emitter is placed within the effects layer.
  coins->set_position(position - parts_.fx_layer->get_global_position());
  engine::ParticleSettings& settings = coins->settings();
  settings.one_shot = true;
  // One particle per coin, within limits: 250 coins give 100 particles, and zero or a loss still
  // gives one. Clamping comes before the cast, so a huge amount cannot overflow the int.
  settings.amount = static_cast<int>(std::clamp<Money>(amount, 1, 100));
  settings.explosiveness = 0.9f;
  settings.lifetime = 0.7;
  settings.direction = {0.0f, -1.0f};
  settings.spread_degrees = 80.0f;
  settings.speed_min = 200.0f;
  settings.speed_max = 420.0f;
  settings.gravity = {0.0f, 900.0f};
  settings.scale_min = 1.0f;
  settings.scale_max = 1.8f;
  settings.color = engine::Color::from_rgba8(0xff, 0xc8, 0x2e);
  coins->restart();
  // A one-shot emitter reports its end once, and then removes itself; without this each burst
  // would leave a node in the layer.
  coins->finished.connect(coins, [coins] { coins->queue_free(); });
}

// --- The end of the round ---

void MatchRoom::cards_fall() {
  std::vector<engine::Control*> falling;
  // A matched pair still flying into the row is no longer the board's: it lands in its view.
  for (const auto& [data, card] : card_views_) {
    // Three tests pick out the cards still on the board: one already taken by a match view has
    // another parent, an undealt one is hidden, and one in flight is disabled.
    if (card->get_parent() == parts_.cards_layer && card->is_visible() && !card->disabled())
      falling.push_back(card);
  }
  for (CardSlot* slot : slots_) falling.push_back(slot);
  engine::RandomNumberGenerator& rng = engine::global_rng();
  for (engine::Control* item : falling) {
    engine::Tween* tween = item->create_tween();
    if (!tween) continue;
    tween->set_parallel(true);
    // Drawn once per item and used for both the move and the fade, which keeps them in step while
    // the items fall at different times.
    const double delay = rng.randf_range(0.0, 0.4);
    tween
        ->tween_property(item, &engine::Control::get_position, &engine::Control::set_position,
                         item->get_position() + engine::Vec2(0.0f, kFall), kFallSeconds)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::IN)
        .set_delay(delay);
    tween_opacity(*tween, item, 0.0f, kFallSeconds).set_delay(delay);
  }
}

// Fills the panel at once but shows it later: the fields go in before text_setup, which prepares
// the texts, then the board falls, and animate() comes after the delay.
void MatchRoom::round_complete_show(const RoundCompleteFields& fields) {
  RoundComplete& panel = *parts_.round_complete;
  panel.victory = fields.victory;
  panel.run_victory = fields.run_victory;
  panel.hat_cost = fields.hat_cost;
  panel.hat_data = services_.run->hat_goal;
  panel.money_start = fields.money_start;
  panel.money_after_matches = fields.money_after_matches;
  panel.money_end = fields.money_end;
  panel.best_tile_value = fields.best_tile_value;
  // A round without a best tile leaves the key empty, and the panel is then given this fixed card
  // key in its place.
  panel.best_tile_key = fields.best_tile_key.empty() ? "c001" : fields.best_tile_key;
  panel.snacks_start = fields.snacks_start;
  panel.snacks_end = fields.snacks_end;
  panel.total_turns = fields.total_turns;
  panel.total_matches = fields.total_matches;
  panel.text_setup();
  cards_fall();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->tween_interval(kPanelShowDelay);
  tween->tween_callback([this] { parts_.round_complete->animate(); });
}

void MatchRoom::score_tick(MatchData& match_data, int tick, double pitch_step) {
  const int index = match_data.match_number;
  // Only the effect depends on the view. The money below is added on every call, also when no view
  // has this index, so the panel's sum does not depend on what is shown in the row.
  if (index >= 0 && index < static_cast<int>(match_views_.size()))
    match_views_[static_cast<std::size_t>(index)]->fx_score(tick, pitch_step);
  parts_.round_complete->money_display_add(match_data.money);
}

void MatchRoom::scoring_complete() {
  parts_.round_complete->scoring_complete();
}

void MatchRoom::match_views_stop_updates() {
  for (MatchView* view : match_views_) view->match_view_stop_updates();
}
