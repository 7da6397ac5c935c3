/*
 * Builds a match view from code-made child nodes and drives it by signals, hover and per-frame
 * work. A bound record's update signal rewrites all the labels from one money and multiplier
 * reading, and marks the tooltips stale for the next hover. Hovering with two cards held lifts the
 * cards and the detail panel to where they can cover the screen, then fans them out; leaving plays
 * the same steps back and returns them at the end. The fan tween, payout fade and score pulse each
 * have a stored tween, which is killed before its successor starts. Coin and multiplier effects
 * queue through counters and go out as signals with canvas positions.
 */
#include "views/match/match_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/sub_viewport_container.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/core/timings.h"
#include "rules/text/rich_text.h"
#include "views/cards/card.h"
#include "views/cards/card_layout.h"
#include "views/match/match_view_tooltips.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr const char* kSoundExpand = "audio/sfx/view_expand.wav";
constexpr const char* kSoundCollapse = "audio/sfx/view_collapse.wav";
constexpr const char* kSoundCoin = "audio/sfx/coin.wav";
constexpr engine::Vec2 kDetailSize{230.0f, 150.0f};
constexpr engine::Vec2 kPayoutSize{220.0f, 50.0f};
// Added to the centred place of the detail panel to give its rest position. kDetailOpen is a
// further offset from that rest, reached when the fan is open.
constexpr float kDetailDrop = 120.0f;
constexpr engine::Vec2 kDetailOpen{0.0f, 210.0f};
constexpr engine::Vec2 kTotalClosed{0.0f, -30.0f};
// In the view's own pixels, not in the units of the scaled cards holder; fan_step converts it.
constexpr float kCard1Drop = 160.0f;
constexpr float kCard1Degrees = -5.0f;
constexpr float kCard2Degrees = 10.0f;
constexpr float kHeldScale = 0.9f;
constexpr float kCard1OpenScale = 1.1f;
constexpr float kCard2OpenScale = 1.25f;
constexpr double kTakeSeconds = 0.2;
constexpr int kLiftedZ = 60;
// Compared with the money alone, before the multiplier: 999 at x5 still gets the 35 font, 1000 at
// x1 gets the 24 one.
constexpr int kPayoutLargeFrom = 1000;
constexpr int kPayoutFontSmall = 24;
constexpr int kPayoutFont = 35;
constexpr double kPayoutFadeSeconds = 0.1;
constexpr float kScorePulse = 1.3f;
// A coin text waits 0.1 s plus 0.2 s for each one still counted. With two already counted, the
// third appears after 0.1 + 0.2 * 2 = 0.5 s, and leaves the count 1.0 s later.
constexpr double kCoinTextWait = 0.1;
constexpr double kCoinTextStep = 0.2;
constexpr double kCoinTextHold = 1.0;
// Lower bounds for the amount sent with the particle signal, so that a small gain still makes a
// visible burst: a coin gain of 2 sends 5, a gain of 12 sends 12.
constexpr Money kCoinTextParticlesMin = 5;
constexpr Money kScoreParticlesMin = 15;
constexpr double kMultiWait = 0.25;
constexpr double kMultiStep = 0.25;
constexpr double kMultiHold = 0.5;
constexpr float kMultiDrop = 25.0f;
constexpr double kScorePitchBase = 0.95;

float radians(float degrees) {
  return degrees * 3.14159265f / 180.0f;
}

RichTextLabelCustomFX* label_add(engine::Node& parent, Stage& stage, const char* name,
                                 engine::Rect2 rect, int font_size) {
  return outlined_label_add(parent, stage.text_services(),
                            {.font_size = font_size, .outline_size = 8}, rect, name);
}

}  // namespace

// The set size is clamped to at least 1, because money_shown multiplies by it and zero would blank
// a waiting bonus. The tooltips object is created before the view has any parts, so its two
// markers can be assigned only after parts_make has run.
MatchView::MatchView(Stage& stage, engine::AudioServer& audio, const TooltipsServices& tooltips,
                     int cards_per_match)
    : Control("MatchView"),
      cards_per_match_(std::max(cards_per_match, 1)),
      tooltips_(std::make_unique<Tooltips>(*this, tooltips)),
      sound_expand_(sound_player_make(audio, kSoundExpand)),
      sound_collapse_(sound_player_make(audio, kSoundCollapse)),
      sound_coin_(sound_player_make(audio, kSoundCoin)) {
  set_size(kSize);
  set_custom_minimum_size(kSize);
  set_mouse_filter(engine::MouseFilter::STOP);
  parts_make(stage);
  tooltips_->marker = parts_.marker_right;
  tooltips_->marker_alt = parts_.marker_left;
  mouse_entered.connect(this, &MatchView::hover_on);
  mouse_exited.connect(this, &MatchView::hover_off);
}

MatchView::~MatchView() {
  // Lifted parts are this view's: they go with it.
  if (engine::Control* holder = lifted_.get()) {
    // While lifted, the holder is a child of the picture's lift layer, so destroying the view
    // would not destroy it. remove_child hands back ownership, and dropping that result deletes
    // the holder with the cards and detail panel inside it.
    if (engine::Node* parent = holder->get_parent()) parent->remove_child(holder);
  }
}

// Creates the parts once, from the constructor. The order of the children matters: lift_end puts
// the cards back right after the slot and the detail panel right after the payout, so a change of
// order here must be matched there.
void MatchView::parts_make(Stage& stage) {
  parts_.slot = add_child(std::make_unique<engine::Panel>("Slot"));
  parts_.slot->set_size(kSize);
  parts_.slot->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.slot->style().bg_color = engine::Color(0.0f, 0.0f, 0.0f, 0.25f);
  parts_.slot->style().corner_radius = {14, 14, 14, 14};
  parts_.slot->style().border_color = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
  parts_.slot->style().set_border_width_all(3.0f);

  parts_.cards = add_child(std::make_unique<engine::Control>("Cards"));
  // The holder's origin is the centre of the view, (75, 70). A card placed at minus half its own
  // size is therefore centred in the view whatever the holder's scale.
  parts_.cards->set_position(kSize * 0.5f);
  parts_.cards->set_scale({kCardsScale, kCardsScale});
  parts_.cards->set_mouse_filter(engine::MouseFilter::IGNORE);

  parts_.confetti = add_child(std::make_unique<engine::ParticleEmitter>("Confetti"));
  parts_.confetti->set_position(kSize * 0.5f);
  engine::ParticleSettings& confetti = parts_.confetti->settings();
  confetti.one_shot = true;
  confetti.amount = 20;
  confetti.explosiveness = 1.0f;
  confetti.direction = {0.0f, -1.0f};
  confetti.spread_degrees = 70.0f;
  confetti.speed_min = 150.0f;
  confetti.speed_max = 320.0f;
  confetti.gravity = {0.0f, 500.0f};
  confetti.scale_min = 0.8f;
  confetti.scale_max = 1.5f;
  confetti.color = engine::Color::from_rgba8(0xff, 0xd2, 0x3f);
  parts_.confetti->set_emitting(false);

  parts_.payout = label_add(*this, stage, "Payout", {{0.0f, 0.0f}, kPayoutSize}, kPayoutFont);

  parts_.detail = add_child(std::make_unique<engine::Panel>("Detail"));
  parts_.detail->set_size(kDetailSize);
  parts_.detail->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.detail->style().bg_color = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a, 0xf0);
  parts_.detail->style().corner_radius = {14, 14, 14, 14};
  parts_.detail->style().border_color = engine::BLACK;
  parts_.detail->style().set_border_width_all(3.0f);
  parts_.detail->style().shadow_size = 8.0f;
  // With the present sizes this is x = (150 - 230) / 2 = -40 and y = (140 - 150) / 2 + 120 = 115.
  // The panel is wider than the view and overhangs it by 40 px on both sides.
  detail_rest_ = {(kSize.x - kDetailSize.x) / 2.0f, (kSize.y - kDetailSize.y) / 2.0f + kDetailDrop};
  parts_.detail->set_position(detail_rest_);
  parts_.payout_value =
      label_add(*parts_.detail, stage, "PayoutValue", {{14.0f, 8.0f}, {130.0f, 44.0f}}, 32);
  parts_.multi_value =
      label_add(*parts_.detail, stage, "MultiValue", {{150.0f, 8.0f}, {70.0f, 44.0f}}, 32);
  parts_.multi_value->set_default_color(engine::Color::from_rgba8(0xeb, 0x40, 0x34));
  parts_.total = parts_.detail->add_child(std::make_unique<engine::Control>("Total"));
  parts_.total->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Starts at y = 70 - 30 = 40, so the row slides down 30 px when expand moves it to 70.
  parts_.total->set_position(engine::Vec2(0.0f, 70.0f) + kTotalClosed);
  parts_.total->set_size({kDetailSize.x, 70.0f});
  parts_.total_value =
      label_add(*parts_.total, stage, "TotalValue", {{14.0f, 10.0f}, {200.0f, 50.0f}}, 40);
  // Raised above its siblings while it is a child of the view. lift sets this to 0 because the
  // holder carries the same value, and lift_end restores it.
  parts_.detail->set_z_index(kLiftedZ);
  parts_.detail->hide();

  parts_.marker_right = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerRight"));
  parts_.marker_right->set_position({kSize.x + 10.0f, 0.0f});
  parts_.marker_left = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerLeft"));
  parts_.marker_left->set_position({-10.0f, 0.0f});
}

// Entering the tree makes the payout fade in from nothing: the opacity is forced to 0 first, then
// fx_payout_alpha takes it to 1, at once if no tween can be made.
void MatchView::on_enter_tree() {
  tooltips_->anchor = Anchor::TOP_AUTO;
  parts_.detail->hide();
  opacity_set(*parts_.payout, 0.0f);
  fx_payout_alpha(1.0f);
}

void MatchView::process(double delta) {
  tooltips_->process(delta);
  // Runs every frame, since scrolling and tilting move the view without telling it. It does
  // nothing when no holder is up.
  lift_follow();
  parts_.slot->set_visible(!(card_1 && card_2));
  if (parts_.payout->is_visible()) {
    // Centred from the label's current width: at 220 px it stands at x = (150 - 220) / 2 = -35.
    const engine::Vec2 size = parts_.payout->get_size();
    parts_.payout->set_position({(kSize.x - size.x) / 2.0f, kPayoutDrop});
  }
}

// --- Binding and texts ---

void MatchView::match_data_set(std::shared_ptr<MatchData> new_match_data) {
  // The old handle is cut before match_data changes, so the previous record can no longer trigger
  // match_view_update. With a null record the function ends early and the labels keep their last
  // text.
  updated_connection_.disconnect();
  match_data = std::move(new_match_data);
  if (!match_data) return;
  updated_connection_ = match_data->updated.connect(this, &MatchView::match_view_update);
  match_data->money_bonus_added.connect(this, &MatchView::fx_coin);
  match_data->multi_add.connect(this, &MatchView::fx_multi_add);
  match_view_update();
}

Money MatchView::money_shown() const {
  if (!match_data) return 0;
  // A waiting bonus of 3 with a set size of 2 shows 6. Once the record lists a card, its own money
  // is shown instead and the pending amount is ignored.
  if (match_data->card_data_list.empty())
    return money_mul(match_data->money_add_pending, cards_per_match_);
  return match_data->money;
}

void MatchView::match_view_update() {
  // Only marks the tooltips; hover_on rebuilds their data when they are needed, so a run of
  // updates costs one rebuild.
  tooltips_dirty = true;
  if (!match_data) return;
  const Money money = money_shown();
  const int multiplier = match_data->multiplier;
  std::string text =
      Utils::placeholder_fill("[color=#43baff]%s[/color]", RichText::get_money_str(money));
  // The payout line leaves out a multiplier of 1, while the detail panel below writes it as x1.
  // For money 30 and multiplier 4 the total row shows 120.
  if (multiplier > 1)
    text += Utils::placeholder_fill("[color=#eb4034]x%d[/color]", std::to_string(multiplier));
  parts_.payout->set_font_size(money >= kPayoutLargeFrom ? kPayoutFontSmall : kPayoutFont);
  parts_.payout->set_text("[center]" + text + "[/center]");
  parts_.payout_value->set_text(RichText::get_money_str(money));
  parts_.multi_value->set_text("x" + std::to_string(multiplier));
  parts_.total_value->set_text("[center]" + RichText::get_money_str(money_mul(money, multiplier)) +
                               "[/center]");
}

// --- Cards ---

void MatchView::take_cards(const std::vector<Card*>& cards) {
  if (cards.size() != 2 || !cards[0] || !cards[1]) return;
  card_1 = cards[0];
  card_2 = cards[1];
  for (Card* card : {card_1, card_2}) {
    if (CardData* data = card->card_data().get()) {
      // The card's coins now rise from this view, not from the card.
      data->money_bonus_added.disconnect(card);
      data->money_payout_added.disconnect(card);
      // The handles are kept so that match_view_stop_updates can cut these links without touching
      // other listeners of the card's data.
      card_coin_connections_.push_back(
          data->money_bonus_added.connect(this, [this](Money amount) { fx_coin(amount); }));
      card_coin_connections_.push_back(
          data->money_payout_added.connect(this, [this](Money amount) { fx_coin(amount); }));
    }
    if (engine::Node* parent = card->get_parent()) {
      // Ownership moves from the old parent to the cards holder; the object stays the same, so
      // card_1 and card_2 remain valid pointers.
      std::unique_ptr<engine::Node> owned = parent->remove_child(card);
      parts_.cards->add_child(std::move(owned));
    }
    // The card arrives with whatever transform its flight left, so it is reset to upright, full
    // scale and centred on the holder's origin. The pivot at its middle makes later scaling, such
    // as the pulse in fx_score, grow evenly to all sides.
    card->set_rotation(0.0f);
    card->set_scale({1.0f, 1.0f});
    card->set_pivot_offset(CardLayout::kSize * 0.5f);
    card->set_position(CardLayout::kSize * -0.5f);
    card->layout().visual->set_rotation(0.0f);
  }
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  engine::Control* visual_1 = card_1->layout().visual;
  engine::Control* visual_2 = card_2->layout().visual;
  tween->tween_property(visual_1, &engine::Control::get_rotation, &engine::Control::set_rotation,
                        radians(kCard1Degrees), kTakeSeconds);
  tween->tween_property(visual_2, &engine::Control::get_rotation, &engine::Control::set_rotation,
                        radians(kCard2Degrees), kTakeSeconds);
  for (engine::Control* visual : {visual_1, visual_2}) {
    tween
        ->tween_property(visual, &engine::Control::get_scale, &engine::Control::set_scale,
                         engine::Vec2(kHeldScale, kHeldScale), kTakeSeconds)
        .set_trans(engine::Trans::SPRING);
  }
  // Stored as the fan tween so that a hover during these 0.2 s kills it, instead of both animating
  // the same rotation and scale.
  expand_tween_ = tween;
  tooltips_dirty = true;
}

void MatchView::match_view_stop_updates() {
  updated_connection_.disconnect();
  // Either pointer may still be null, as updates can be stopped before any cards were taken.
  for (Card* card : {card_1, card_2}) {
    if (card) card->card_stop_updates();
  }
  for (engine::Connection& connection : card_coin_connections_) connection.disconnect();
  card_coin_connections_.clear();
}

// --- Hover ---

void MatchView::hover_on() {
  hovering = true;
  if (tooltips_dirty && match_data) {
    tooltips_->data = match_view_tooltips_data(*match_data, cards_per_match_);
    tooltips_dirty = false;
  }
  tooltips_->enabled = true;
  // An empty slot gets its tooltips only; the fan and the detail panel need both cards.
  if (!(card_1 && card_2)) return;
  expand();
  parts_.detail->show();
  // The panel starts invisible, and the fan tween begun in expand brings its opacity up to 1.
  opacity_set(*parts_.detail, 0.0f);
  parts_.payout->hide();
}

void MatchView::hover_off() {
  hovering = false;
  tooltips_->enabled = false;
  // The panel disappears at once, so during the collapse only the cards are seen moving. Its
  // opacity and offset are still tweened back to their closed values.
  parts_.detail->hide();
  parts_.payout->show();
  if (card_1 && card_2) collapse();
}

void MatchView::detail_offset_set(engine::Vec2 offset) {
  // Remembered so that a collapse begun halfway through the opening starts from the offset reached
  // so far, not from the fully open one.
  detail_offset_ = offset;
  parts_.detail->set_position(detail_rest_ + offset);
}

engine::Tween* MatchView::fan_tween() {
  // Killing a running collapse also drops its closing callback, so the parts are not put back
  // while the view opens again. In that case lift finds the holder still up and keeps it.
  if (engine::Tween* running = expand_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) return nullptr;
  tween->set_parallel(true);
  expand_tween_ = tween;
  return tween;
}

// Shared by both directions; the caller passes the end values. Scale and rotation are applied to
// each card's visual, not to the card itself, which leaves the card's own scale free for the pulse
// in fx_score. Only card_1 changes position.
void MatchView::fan_step(engine::Tween& tween, float card_1_drop,
                         const std::array<engine::Vec2, 2>& looks, float detail_opacity,
                         engine::Vec2 detail_offset) {
  const double seconds = Timings::match_view_expand;
  const engine::Vec2 rest = CardLayout::kSize * -0.5f;
  // The card sits in a holder scaled by 0.42, so the drop is divided by that: 160 px becomes about
  // 381 local units, which show as 160 again.
  tween.tween_property(card_1, &engine::Control::get_position, &engine::Control::set_position,
                       rest + engine::Vec2(0.0f, card_1_drop / kCardsScale), seconds);
  const Card* cards[] = {card_1, card_2};
  for (std::size_t k = 0; k < 2; ++k) {
    engine::Control* visual = cards[k]->layout().visual;
    const float scale = looks[k].x;
    tween
        .tween_property(visual, &engine::Control::get_scale, &engine::Control::set_scale,
                        engine::Vec2(scale, scale), seconds)
        .set_trans(engine::Trans::SPRING);
    tween.tween_property(visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                         radians(looks[k].y), seconds);
  }
  tween_opacity(tween, parts_.detail, detail_opacity, seconds);
  tween.tween_method<engine::Vec2>([this](engine::Vec2 o) { detail_offset_set(o); }, detail_offset_,
                                   detail_offset, seconds);
}

void MatchView::expand() {
  expanded = true;
  // Must come before the tween is built: moving the cards to another parent disturbs their scales,
  // and lift saves and restores them around the move.
  lift();
  detail_offset_set({});
  sound_expand_->play();
  engine::Tween* tween = fan_tween();
  if (!tween) return;
  fan_step(*tween, kCard1Drop,
           {engine::Vec2(kCard1OpenScale, 0.0f), engine::Vec2(kCard2OpenScale, 0.0f)}, 1.0f,
           kDetailOpen);
  tween->tween_property(parts_.total, &engine::Control::get_position,
                        &engine::Control::set_position, engine::Vec2(0.0f, 70.0f),
                        Timings::match_view_expand);
}

void MatchView::collapse() {
  expanded = false;
  sound_collapse_->play();
  engine::Tween* tween = fan_tween();
  if (!tween) {
    // Without a tween there is no callback to wait for, so the parts go home immediately.
    lift_end();
    return;
  }
  fan_step(*tween, 0.0f,
           {engine::Vec2(kHeldScale, kCard1Degrees), engine::Vec2(kHeldScale, kCard2Degrees)}, 0.0f,
           engine::Vec2{});
  // chain makes the callback wait for all the parallel steps. Both cards are then set exactly to
  // their rest position before lift_end moves them back into the view.
  tween->chain()->tween_callback([this] {
    for (Card* card : {card_1, card_2}) card->set_position(CardLayout::kSize * -0.5f);
    lift_end();
  });
}

// A card entering the tree again takes its normal scale; the fan's scales must stay.
MatchView::CardScales MatchView::card_scales() const {
  return {card_1->layout().visual->get_scale(), card_2->layout().visual->get_scale()};
}

void MatchView::card_scales_set(const CardScales& scales) {
  card_1->layout().visual->set_scale(scales[0]);
  card_2->layout().visual->set_scale(scales[1]);
}

// Needs both cards set, as it reads their visuals. Calling it while already lifted changes
// nothing.
void MatchView::lift() {
  if (lifted_.get()) return;
  engine::SubViewportContainer* picture = engine::SubViewportContainer::showing(*this);
  if (!picture) {
    // Not drawn inside a picture, so nothing clips or tilts the view: raising the cards is enough
    // and they keep their parent. lift_end recognises this case by the missing holder and sets
    // them back to 0.
    for (Card* card : {card_1, card_2}) card->set_z_index(kLiftedZ);
    return;
  }
  auto* holder = picture->lift_layer().add_child(std::make_unique<engine::Control>("Lifted"));
  holder->set_mouse_filter(engine::MouseFilter::IGNORE);
  holder->set_z_index(kLiftedZ);
  const CardScales scales = card_scales();
  // remove_child returns ownership and the holder takes it, so from here until lift_end the cards
  // and the detail panel no longer belong to the view's own subtree.
  for (engine::Control* part : {parts_.cards, static_cast<engine::Control*>(parts_.detail)})
    holder->add_child(remove_child(part));
  card_scales_set(scales);
  parts_.detail->set_z_index(0);  // the holder is raised already
  lifted_ = holder;
  // Places the holder at once; waiting for the next process call could show the parts at the
  // layer's origin for a frame.
  lift_follow();
}

// The holder stands where the view shows in the picture, so that the cards' centre lands
// exactly where the player saw it (scrolling and the tilt move it every frame). The lifted
// parts are drawn flat, at their own size: the tilt's few per cent of scale are not followed.
void MatchView::lift_follow() {
  engine::Control* holder = lifted_.get();
  engine::SubViewportContainer* picture = engine::SubViewportContainer::showing(*this);
  if (!holder || !picture) return;
  const engine::Vec2 anchor = parts_.cards->get_position();
  const engine::Vec2 shown = picture->from_sub_canvas(get_global_transform().xform(anchor));
  // The cards keep their local position, the anchor, inside the holder. If the anchor (75, 70)
  // shows at (400, 120), the holder goes to (325, 50), and the cards land on (400, 120) again.
  holder->set_position(shown - anchor);
  holder->set_visible(is_visible_in_tree());  // scrolled out of the window: gone with the view
}

void MatchView::lift_end() {
  engine::Control* holder = lifted_.get();
  if (!holder) {
    for (Card* card : {card_1, card_2}) card->set_z_index(0);
    return;
  }
  // Back in their places among the view's parts: the cards under the payout and detail.
  engine::Control* cards = parts_.cards;
  engine::Control* detail = parts_.detail;
  const CardScales scales = card_scales();
  // The same handover as in lift, in reverse. add_child appends at the end, so each part is then
  // moved to its proper index; otherwise the cards would follow the payout in the child order.
  add_child(holder->remove_child(cards));
  card_scales_set(scales);
  move_child(cards, parts_.slot->get_index() + 1);
  add_child(holder->remove_child(detail));
  move_child(detail, parts_.payout->get_index() + 1);
  detail->set_z_index(kLiftedZ);
  // The reference is cleared first, so lift and lift_follow see the view as not lifted. Dropping
  // the result of remove_child then deletes the emptied holder.
  lifted_ = engine::ObjectRef<engine::Control>();
  if (engine::Node* parent = holder->get_parent()) parent->remove_child(holder);
}

// --- Effects ---

// Out of the row's picture, where the player sees it.
engine::Vec2 MatchView::centre_on_canvas(const engine::Control& control) const {
  const engine::Rect2 rect = control.get_global_rect();
  return engine::SubViewportContainer::point_out(control, rect.position + rect.size * 0.5f);
}

void MatchView::fx_payout_alpha(float alpha) {
  // Two fades running together would both write the payout's opacity, so the older one is stopped
  // and the new request wins.
  if (engine::Tween* running = payout_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) {
    opacity_set(*parts_.payout, alpha);
    return;
  }
  tween_opacity(*tween, parts_.payout, alpha, kPayoutFadeSeconds).set_ease(engine::Ease::OUT);
  payout_tween_ = tween;
}

void MatchView::fx_score(int fx_count, double pitch_increase) {
  if (!card_2) return;
  parts_.confetti->restart();
  const Money money = match_data ? match_data->money : 0;
  // The confetti and the sound play even for a match worth nothing, but particles need money above
  // 0. Money 3 sends the minimum of 15, money 40 sends 40.
  if (money > 0)
    fx_coin_particles.emit(centre_on_canvas(*card_2), std::max(kScoreParticlesMin, money));
  // The pitch climbs with the count: at the default step of 0.04, a count of 5 gives 0.95 + 5 *
  // 0.04 = 1.15.
  sound_coin_->set_pitch_scale(static_cast<float>(kScorePitchBase + fx_count * pitch_increase));
  sound_coin_->play();
  // Ticks can come faster than a pulse lasts. The new pulse takes over from the interrupted one
  // and again ends at scale 1, so the card is not left enlarged.
  if (engine::Tween* running = pulse_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  const double seconds = Timings::match_view_score;
  Card* card = card_2;
  // The tween is not parallel, so these steps run in turn: up to 1.3 in the first third of the
  // time, back to 1 in the other two.
  tween
      ->tween_property(card, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(kScorePulse, kScorePulse), seconds / 3.0)
      .set_ease(engine::Ease::OUT);
  tween
      ->tween_property(card, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.0f, 1.0f), seconds * 2.0 / 3.0)
      .set_ease(engine::Ease::OUT);
  pulse_tween_ = tween;
}

void MatchView::fx_coin(Money amount) {
  if (!card_1) return;
  // The old count is this text's place in the queue, and the increment reserves it for the next
  // one. The last callback of the tween gives the place back.
  const int waiting = floating_text_count++;
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->tween_interval(kCoinTextWait + kCoinTextStep * waiting);
  tween->tween_callback([this, amount] {
    // Checked when the text is due, since the view may have left the window during the wait.
    // Returning here skips only the signals; the hold and the count's decrease still follow.
    if (!in_view || !card_1) return;
    engine::RandomNumberGenerator& rng = engine::global_rng();
    const engine::Vec2 half = get_size() * 0.5f;
    // Scattered over the whole view, up to 75 px sideways and 70 px up or down from its centre, so
    // that successive texts rarely cover each other.
    const engine::Vec2 offset{static_cast<float>(rng.randf_range(-half.x, half.x)),
                              static_cast<float>(rng.randf_range(-half.y, half.y))};
    fx_coin_floating_text.emit(amount, centre_on_canvas(*this) + offset);
    fx_coin_particles.emit(centre_on_canvas(*card_1), std::max(kCoinTextParticlesMin, amount));
  });
  tween->tween_interval(kCoinTextHold);
  tween->tween_callback([this] { --floating_text_count; });
}

void MatchView::fx_multi_add(int add) {
  const int waiting = fx_multi_added_count++;
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->tween_interval(kMultiWait + kMultiStep * waiting);
  // The place in the queue is captured because it sets the height as well as the delay: with two
  // already counted, the third rise appears after 0.25 + 0.25 * 2 = 0.75 s, 50 px below the
  // centre.
  tween->tween_callback([this, add, waiting] {
    if (!in_view || !card_2) return;
    fx_multi.emit(add, centre_on_canvas(*this) + engine::Vec2(0.0f, kMultiDrop * waiting));
  });
  tween->tween_interval(kMultiHold);
  tween->tween_callback([this] { --fx_multi_added_count; });
}
