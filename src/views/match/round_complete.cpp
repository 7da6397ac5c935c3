/*
 * Builds and runs the panel shown at the end of a round. reset hides it and stops a running count,
 * text_setup reads the result fields and decides which details and buttons show, and animate fades
 * the coins in. scoring_complete then runs a timeline that counts off the hat's price and calls
 * animate_labels for the heading, figures and buttons. text_setup has to come before that, because
 * animate_labels picks what to bring in by the visibility set there. The buttons' presses are
 * passed on as signals once they have faded in.
 */
#include "views/match/round_complete.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"
#include "views/decor/background.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

constexpr const char* kSoundCountdown = "audio/sfx/countdown.wav";
constexpr const char* kSoundWoosh = "audio/sfx/woosh.wav";
constexpr const char* kSoundRunWin = "audio/sfx/run_win.wav";
constexpr const char* kSoundVictory = "audio/sfx/victory.wav";
constexpr const char* kSoundDefeat = "audio/sfx/defeat.wav";
constexpr double kCountdownGap = 0.06;
constexpr double kShareSeconds = 0.2;
constexpr double kPauseBeforeCount = 1.0;
constexpr double kCountSeconds = 0.8;
constexpr double kPauseAfterCount = 0.5;
constexpr double kPauseAfterLabels = 0.3;
constexpr double kCoinsFadeSeconds = 0.5;
constexpr double kHeadingSpringSeconds = 0.4;
constexpr engine::Vec2 kHeadingSquash{1.4f, 0.6f};
constexpr double kItemsDelay = 0.15;
constexpr double kItemsStep = 0.1;
constexpr double kItemMoveSeconds = 0.25;
constexpr double kItemFadeSeconds = 0.4;
constexpr float kRowDrop = 50.0f;
constexpr float kPressableFrom = 0.95f;
constexpr Money kShortFrom = 1000;
constexpr engine::Vec2 kButtonSize{320.0f, 90.0f};
constexpr float kHatColumnWidth = 260.0f;
constexpr float kRowHeight = 56.0f;
// animate_labels draws an index from 0 to 4, so the number of colours and that range must change
// together.
const std::array<engine::Color, 5> kBackdropColours{
    *engine::Color::from_hex("FF4FA3"), *engine::Color::from_hex("3EC1F0"),
    *engine::Color::from_hex("FFD23F"), *engine::Color::from_hex("00A57D"),
    *engine::Color::from_hex("B57EDC")};

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

std::string fill(const std::string& key, const std::string& value) {
  return Utils::placeholder_fill(tr(key), value);
}

// The rounded value of a count, held inside the coins' range.
Money money_of(double value) {
  // llround returns a long long, which ends near 9.223e18; values from 9.2e18 on are clamped
  // first, because rounding one past that end has no defined result.
  constexpr double kLimit = 9.2e18;
  if (value >= kLimit) return std::numeric_limits<Money>::max();
  if (value <= -kLimit) return std::numeric_limits<Money>::min();
  return static_cast<Money>(std::llround(value));
}

RichTextLabelCustomFX* label_add(engine::Node& parent, Stage& stage, const char* name,
                                 engine::Rect2 rect, int font_size) {
  return outlined_label_add(parent, stage.text_services(),
                            {.font_size = font_size, .outline_size = 10}, rect, name);
}

engine::Control* control_add(engine::Node& parent, const char* name, engine::Rect2 rect) {
  auto* control = parent.add_child(std::make_unique<engine::Control>(name));
  control->set_position(rect.position);
  control->set_size(rect.size);
  control->set_mouse_filter(engine::MouseFilter::IGNORE);
  return control;
}

}  // namespace

RoundComplete::RoundComplete(const RoundCompleteServices& services)
    : Control("RoundComplete"),
      services_(services),
      sound_countdown_(sound_player_make(services.audio, kSoundCountdown)),
      sound_woosh_(sound_player_make(services.audio, kSoundWoosh)),
      sound_run_win_(sound_player_make(services.audio, kSoundRunWin)),
      sound_victory_(sound_player_make(services.audio, kSoundVictory)),
      sound_defeat_(sound_player_make(services.audio, kSoundDefeat)) {
  set_size(kSize);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make();
  ready();
}

RoundComplete::~RoundComplete() = default;

// Makes a button and hands its label back through the reference. The label is a child of the
// button, so it moves and fades with it, and the pivot in the middle keeps scaling centred.
ButtonExt* RoundComplete::button_make(const char* name, engine::Vec2 position,
                                      RichTextLabelCustomFX*& label) {
  Stage& stage = services_.stage;
  auto* button = add_child(
      std::make_unique<ButtonExt>(services_.input_ext, services_.audio, stage.textures(), name));
  button->set_position(position);
  button->set_size(kButtonSize);
  button->set_pivot_offset(kButtonSize * 0.5f);
  button->set_focus_mode(engine::FocusMode::ALL);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  label = label_add(*button, stage, "Label", {{0.0f, 22.0f}, {kButtonSize.x, 60.0f}}, 38);
  return button;
}

void RoundComplete::parts_make() {
  Stage& stage = services_.stage;
  auto* backing = add_child(std::make_unique<engine::Panel>("Backing"));
  backing->set_size(kSize);
  backing->set_mouse_filter(engine::MouseFilter::IGNORE);
  backing->set_style(menu_box_style(engine::Color::from_rgba8(0x2b, 0x1d, 0x3a, 0xe8)));
  backing->style().shadow_size = 16.0f;
  backing->style().border_color = engine::BLACK;
  backing->style().set_border_width_all(4.0f);

  parts_.heading = label_add(*this, stage, "Heading", {{0.0f, 30.0f}, {kSize.x, 100.0f}}, 72);
  // The pivot is the middle of the 100-high label, so the squash and spring in animate_labels work
  // from the centre and not from a corner.
  parts_.heading->set_pivot_offset({kSize.x / 2.0f, 50.0f});

  // MoneyText and the hat's column are children of Money, so fading Money in shows the coins while
  // the column still waits on its own share. SnacksText hangs on the panel itself and is shown
  // through snacks_share_set.
  parts_.money = control_add(*this, "Money", {{0.0f, 150.0f}, {kSize.x, 110.0f}});
  parts_.money_text =
      label_add(*parts_.money, stage, "MoneyText", {{40.0f, 10.0f}, {520.0f, 80.0f}}, 64);
  parts_.hat_cost_node =
      control_add(*parts_.money, "HatCostNode",
                  {{kSize.x - 40.0f - kHatColumnWidth, 10.0f}, {kHatColumnWidth, 80.0f}});
  parts_.hat_text = label_add(*parts_.hat_cost_node, stage, "HatText",
                              {{0.0f, 0.0f}, {kHatColumnWidth, 80.0f}}, 56);
  parts_.hat_text->set_default_color(engine::Color::from_rgba8(0xff, 0x9a, 0x8a));
  parts_.snacks_text =
      label_add(*this, stage, "SnacksText", {{40.0f, 262.0f}, {kSize.x - 80.0f, 70.0f}}, 52);

  // RoundDetails and RunDetails use the same rectangle, so text_setup must hide one when it shows
  // the other.
  parts_.round_details =
      control_add(*this, "RoundDetails", {{60.0f, 340.0f}, {kSize.x - 120.0f, 240.0f}});
  const char* row_names[] = {"MoneyContainer", "BestContainer", "TurnsContainer",
                             "MatchesContainer"};
  const char* label_names[] = {"MoneyEarnt", "HighestTile", "TotalTurns", "TotalMatches"};
  std::array<RichTextLabelCustomFX*, 4> round_labels{};
  for (std::size_t i = 0; i < 4; ++i) {
    // Four rows of 56 start at 0, 56, 112 and 168 and end at 224, inside the holder's 240.
    parts_.round_rows[i] =
        control_add(*parts_.round_details, row_names[i],
                    {{0.0f, kRowHeight * static_cast<float>(i)}, {kSize.x - 120.0f, kRowHeight}});
    round_labels[i] = label_add(*parts_.round_rows[i], stage, label_names[i],
                                {{0.0f, 0.0f}, {kSize.x - 120.0f, kRowHeight}}, 38);
  }
  parts_.money_earnt = round_labels[0];
  parts_.highest_tile = round_labels[1];
  parts_.total_turns = round_labels[2];
  parts_.total_matches = round_labels[3];

  parts_.run_details =
      control_add(*this, "RunDetails", {{60.0f, 340.0f}, {kSize.x - 120.0f, 240.0f}});
  // These labels sit straight in the holder, without row controls, and their order must match the
  // indexes 0 to 3 that animate_labels fills.
  const char* figure_names[] = {"TotalHats", "TotalMoney", "TotalMatchesMade", "BestMatch"};
  for (std::size_t i = 0; i < 4; ++i) {
    parts_.run_figures[i] =
        label_add(*parts_.run_details, stage, figure_names[i],
                  {{0.0f, kRowHeight * static_cast<float>(i)}, {kSize.x - 120.0f, kRowHeight}}, 38);
  }

  // Kept for the count's single amounts; the panel's layout does not show them.
  parts_.remaining_value =
      label_add(*this, stage, "RemainingValue", {{0.0f, 0.0f}, {200.0f, 40.0f}}, 28);
  parts_.income_value = label_add(*this, stage, "IncomeValue", {{0.0f, 0.0f}, {200.0f, 40.0f}}, 28);
  parts_.score_value = label_add(*this, stage, "ScoreValue", {{0.0f, 0.0f}, {200.0f, 40.0f}}, 28);
  for (RichTextLabelCustomFX* hidden :
       {parts_.remaining_value, parts_.income_value, parts_.score_value})
    hidden->hide();

  // The x positions given below hold until buttons_place centres the visible buttons; it keeps the
  // height set here.
  const float buttons_top = kSize.y - kButtonSize.y - 40.0f;
  parts_.continue_button =
      button_make("Continue", {kSize.x / 2.0f + 20.0f, buttons_top}, parts_.continue_label);
  parts_.main_menu_button = button_make(
      "MainMenu", {kSize.x / 2.0f - 20.0f - kButtonSize.x, buttons_top}, parts_.main_menu_label);
  parts_.continue_label->set_text("[center]" + RichText::process_all(tr("CONTINUE")) + "[/center]");
  parts_.main_menu_label->set_text("[center]" + RichText::process_all(tr("MAIN_MENU")) +
                                   "[/center]");
  parts_.continue_button->pressed.connect(this, &RoundComplete::on_continue_pressed);
  parts_.main_menu_button->pressed.connect(this, &RoundComplete::on_main_menu_pressed);
  parts_.main_menu_button->hide();
}

void RoundComplete::ready() {
  parts_.heading->set_text("[center][wave]" + tr("ROUND_COMPLETE") + "[/wave][/center]");
}

// --- Filling ---

void RoundComplete::reset() {
  // A timeline still running would go on writing the amounts and shares that are cleared here.
  if (engine::Tween* running = scoring_tween_.get()) running->kill();
  for (engine::CanvasItem* item : {static_cast<engine::CanvasItem*>(parts_.continue_button),
                                   static_cast<engine::CanvasItem*>(parts_.main_menu_button),
                                   static_cast<engine::CanvasItem*>(parts_.money),
                                   static_cast<engine::CanvasItem*>(parts_.heading)})
    opacity_set(*item, 0.0f);
  for (RichTextLabelCustomFX* figure : parts_.run_figures) opacity_set(*figure, 0.0f);
  for (std::size_t i = 0; i < parts_.round_rows.size(); ++i) {
    opacity_set(*parts_.round_rows[i], 0.0f);
    // Rows start 50 below their place so that animate_labels can lift them: the third goes from
    // 162 to 112. The run figures are faded without being moved.
    parts_.round_rows[i]->set_position({0.0f, kRowHeight * static_cast<float>(i) + kRowDrop});
  }
  hat_cost_share_set(0.0f);
  snacks_share_set(0.0f);
  hide();
}

void RoundComplete::text_setup() {
  // Writes the starting amounts and seeds money_display, the running sum that money_display_add
  // builds on, so the fields must be filled before this call.
  money_value_set(money_start);
  snacks_value_set(snacks_start);
  money_display = money_start;
  const auto heading = [this](const std::string& key) {
    parts_.heading->set_text("[center][wave]" + tr(key) + "[/wave][/center]");
  };
  // run_victory is tested before victory, here and in animate_labels, so a round with both set
  // gets the run's heading and figures.
  if (run_victory) {
    parts_.continue_label->set_text("[center]" + tr("CONTINUE_IN_ENDLESS") + "[/center]");
    heading("RUN_VICTORY");
    parts_.round_details->hide();
    parts_.run_details->show();
    parts_.continue_button->show();
    parts_.main_menu_button->show();
  } else if (victory) {
    heading("ROUND_COMPLETE");
    parts_.round_details->show();
    parts_.run_details->hide();
    parts_.continue_button->show();
    parts_.main_menu_button->hide();
  } else {
    parts_.main_menu_label->set_text("[center]" + tr("GAME_OVER") + "[/center]");
    heading("GAME_OVER");
    parts_.round_details->hide();
    parts_.run_details->show();
    parts_.continue_button->hide();
    parts_.main_menu_button->show();
  }
  // Comes after the branches because it places the buttons they left visible.
  buttons_place();
}

// The buttons that show stand side by side, centred under the figures.
void RoundComplete::buttons_place() {
  std::vector<ButtonExt*> shown;
  for (ButtonExt* button : {parts_.main_menu_button, parts_.continue_button}) {
    if (button->is_visible()) shown.push_back(button);
  }
  const float gap = 40.0f;
  // Two buttons take 2 * 320 + 40 = 680 and one takes 320. The subtraction is guarded because
  // size() is unsigned, and with no buttons it would wrap to a huge number.
  const float width = static_cast<float>(shown.size()) * kButtonSize.x +
                      static_cast<float>(shown.size() > 1 ? shown.size() - 1 : 0) * gap;
  float x = (kSize.x - width) / 2.0f;
  for (ButtonExt* button : shown) {
    button->set_position({x, button->get_position().y});
    x += kButtonSize.x + gap;
  }
}

void RoundComplete::animate() {
  // The coins alone fade in here; the heading, details and buttons keep the opacity 0 from reset
  // until animate_labels. Without a tween the coins are shown at once.
  show();
  engine::Tween* tween = create_tween();
  if (!tween) {
    opacity_set(*parts_.money, 1.0f);
    return;
  }
  tween_opacity(*tween, parts_.money, 1.0f, kCoinsFadeSeconds);
}

void RoundComplete::money_display_add(Money add) {
  // Adds to the sum on display, so 120 with gains of 30 and then 50 reads 150 and then 200.
  money_display = money_add(money_display, add);
  parts_.money_text->set_text(
      "[bubble_once]" + RichText::get_money_str(money_display, kAbbreviateFrom) + "[/bubble_once]");
}

// --- Amounts ---

void RoundComplete::hat_display_set(Money value) {
  // The minus is part of the text, so the price is passed as a positive amount.
  parts_.hat_text->set_text("[center]-" + RichText::get_money_str(value, kAbbreviateFrom) +
                            "[/center]");
}

void RoundComplete::money_display_set(Money value) {
  // Colours an amount below zero, which a count passes into when the price is more than the coins.
  // It writes the label and leaves the money_display sum alone.
  const std::string amount = RichText::get_money_str(value, kAbbreviateFrom);
  parts_.money_text->set_text(
      value < 0 ? std::string("[color=") + kNegativeColour + "]" + amount + "[/color]" : amount);
}

void RoundComplete::money_value_set(Money value) {
  parts_.money_text->set_text(RichText::get_money_str(value, kAbbreviateFrom));
}

void RoundComplete::snacks_value_set(Money value) {
  parts_.snacks_text->set_text(RichText::get_snacks_str(value, kAbbreviateFrom));
}

void RoundComplete::update_remain_value(Money value) {
  parts_.remaining_value->set_text(RichText::get_money_str(value, kShortFrom));
}

void RoundComplete::update_income_value(Money value) {
  parts_.income_value->set_text(RichText::get_money_str(value, kShortFrom));
}

void RoundComplete::update_score_value(Money value) {
  parts_.score_value->set_text(" " + std::to_string(value));
}

void RoundComplete::sound_coutdown_repeat(int repeat_count) {
  engine::Tween* tween = create_tween();
  if (!tween) return;
  // In parallel each delay runs from the start, so three repeats sound at 0, 0.06 and 0.12
  // seconds; in sequence the delays would add up.
  tween->set_parallel(true);
  for (int i = 0; i < repeat_count; ++i) {
    tween
        ->tween_callback([this] {
          sound_countdown_->play();
          ++countdowns_played_;
        })
        .set_delay(kCountdownGap * i);
  }
}

void RoundComplete::hat_cost_share_set(float share) {
  // One share drives both width and opacity, so 0 is a closed, unseen column and 1 an open one.
  hat_cost_share_ = share;
  parts_.hat_cost_node->set_scale({share, 1.0f});
  opacity_set(*parts_.hat_cost_node, share);
}

void RoundComplete::snacks_share_set(float share) {
  snacks_share_ = share;
  parts_.snacks_text->set_scale({1.0f, share});
  opacity_set(*parts_.snacks_text, share);
}

// --- The count at the end ---

void RoundComplete::count_add(engine::Tween& tween, Money from, Money to,
                              void (RoundComplete::*write)(Money)) {
  // Works in doubles, so the span cannot overflow Money; from 500 to 200, a weight of 0.5 gives
  // 350. The last step writes the end amount itself, because a double holds whole numbers exactly
  // only up to 2^53 and a very large total could otherwise end a little off.
  const double start = static_cast<double>(from);
  const double span = static_cast<double>(to) - start;
  tween
      .tween_method<double>(
          [this, write, start, span, to](double weight) {
            (this->*write)(weight >= 1.0 ? to : money_of(start + span * weight));
          },
          0.0, 1.0, kCountSeconds)
      .set_trans(engine::Trans::QUAD)
      .set_ease(engine::Ease::OUT);
}

// Lays out the timeline in one go. The amounts handed to count_add are copied now, while the
// callbacks read the fields when they run, so the results must be final before this call. The
// column opens for 0.2 s, waits 1.0, counts for 0.8, waits 0.5 and closes in 0.2, which puts
// animate_labels at about 2.7 s.
void RoundComplete::scoring_complete() {
  if (engine::Tween* running = scoring_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_trans(engine::Trans::QUAD)->set_ease(engine::Ease::OUT);
  const auto share = [this](void (RoundComplete::*set)(float)) {
    return [this, set](float s) { (this->*set)(s); };
  };
  // The hat's price takes its column: abbreviated at first, then counted in full.
  tween->tween_callback([this] {
    parts_.hat_text->set_text("[center]-" + RichText::get_money_str(hat_cost, kShortFrom) +
                              "[/center]");
    sound_woosh_->play();
  });
  tween->tween_method<float>(share(&RoundComplete::hat_cost_share_set), 0.0f, 1.0f, kShareSeconds);
  tween->tween_interval(kPauseBeforeCount);
  tween->tween_callback([this] { sound_coutdown_repeat(); });
  count_add(*tween, money_after_matches, money_end, &RoundComplete::money_display_set);
  // Joins the next count to the one before, so coins and price fall together: with a price of 500
  // and an end amount of 300, 800 drops to 300 while 500 drops to 0.
  tween->parallel();
  count_add(*tween, hat_cost, 0, &RoundComplete::hat_display_set);
  tween->tween_interval(kPauseAfterCount);
  tween->tween_method<float>(share(&RoundComplete::hat_cost_share_set), 1.0f, 0.0f, kShareSeconds);
  tween->tween_callback([this] {
    // The hat is announced once its column has closed, and not when the round was lost or there is
    // no hat_data.
    if ((victory || run_victory) && hat_data) animate_hat.emit(*hat_data);
    animate_labels();
  });
  tween->tween_interval(kPauseAfterLabels);
  // Decided while the timeline is built. On a victory the coins left over run to 0 while the
  // snacks count to their new total, both over the same 0.8 s.
  if (victory) {
    tween->tween_callback([this] { sound_woosh_->play(); });
    tween->tween_method<float>(share(&RoundComplete::snacks_share_set), 0.0f, 1.0f, kShareSeconds);
    tween->tween_interval(kPauseBeforeCount);
    tween->tween_callback([this] { sound_coutdown_repeat(); });
    count_add(*tween, snacks_start, snacks_end, &RoundComplete::snacks_value_set);
    tween->parallel();
    count_add(*tween, money_end, 0, &RoundComplete::money_display_set);
  }
  // Kept so that reset or a second call can stop it. The countdown sounds and the label animations
  // have tweens of their own.
  scoring_tween_ = tween;
}

// Fills both sets of figures whichever is visible, then brings in the visible set and the buttons
// one after another.
void RoundComplete::animate_labels() {
  opacity_set(*parts_.heading, 1.0f);
  std::string heading;
  if (run_victory) {
    heading = "[pop_in]" + tr("RUN_VICTORY") + "[/pop_in]";
    sound_run_win_->play();
  } else if (victory) {
    heading = "[pop_in]" + tr("ROUND_COMPLETE") + "[/pop_in]";
    sound_victory_->play();
  } else {
    heading = "[defeat]" + tr("GAME_OVER") + "[/defeat]";
    sound_defeat_->play();
  }
  parts_.heading->set_text("[center]" + heading + "[/center]");
  parts_.heading->set_scale(kHeadingSquash);
  backdrop_colour_i_ = static_cast<int>(engine::global_rng().randi_range(0, 4));
  if (services_.background)
    services_.background->paint_background(
        kBackdropColours[static_cast<std::size_t>(backdrop_colour_i_)]);

  parts_.money_earnt->set_text(RichText::process_all(
      fill("ROUND_COMPLETE_MONEY", RichText::get_money_str(money_after_matches))));
  // The text has two blanks: fill puts in the tile's key and the outer call the amount.
  parts_.highest_tile->set_text(RichText::process_all(Utils::placeholder_fill(
      fill("ROUND_COMPLETE_BEST_MATCH", best_tile_key), RichText::get_money_str(best_tile_value))));
  parts_.total_turns->set_text(
      RichText::process_all(fill("ROUND_COMPLETE_TURNS", std::to_string(total_turns))));
  parts_.total_matches->set_text(fill("ROUND_COMPLETE_MATCHES", std::to_string(total_matches)));
  // The run may be null, and its figures then read 0.
  const PlayerRun* run = services_.run;
  parts_.run_figures[0]->set_text(fill("RUN_TOTAL_HATS", std::to_string(run ? run->level : 0)));
  parts_.run_figures[1]->set_text(RichText::process_all(
      fill("RUN_TOTAL_MONEY", RichText::get_money_str(run ? run->run_stats.money : 0))));
  parts_.run_figures[2]->set_text(
      fill("RUN_TOTAL_MATCHES", std::to_string(run ? run->run_stats.matches : 0)));
  parts_.run_figures[3]->set_text(RichText::process_all(
      fill("RUN_BEST_MATCH", RichText::get_money_str(run ? run->run_stats.best_turn : 0))));

  // The order here is the order of appearance and also gives the rows their places below, so the
  // details must go in before the buttons.
  std::vector<engine::Control*> items;
  if (parts_.round_details->is_visible()) {
    items.assign(parts_.round_rows.begin(), parts_.round_rows.end());
  } else {
    items.assign(parts_.run_figures.begin(), parts_.run_figures.end());
  }
  if (parts_.continue_button->is_visible()) items.push_back(parts_.continue_button);
  if (parts_.main_menu_button->is_visible()) items.push_back(parts_.main_menu_button);
  // Focus can land on a button that has not faded in yet; its handler holds presses back until it
  // has. Continue is preferred when both show.
  if (services_.input_ext.gui_focus()) {
    if (parts_.continue_button->is_visible()) {
      parts_.continue_button->grab_focus();
    } else if (parts_.main_menu_button->is_visible()) {
      parts_.main_menu_button->grab_focus();
    }
  }

  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_property(parts_.heading, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.0f, 1.0f), kHeadingSpringSeconds)
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::OUT);
  for (std::size_t k = 0; k < items.size(); ++k) {
    engine::Control* item = items[k];
    // Delays rise by 0.1 from 0.15: the four details start between 0.15 and 0.45 and the first
    // button at 0.55, fully shown by 0.95.
    const double delay = kItemsDelay + kItemsStep * static_cast<double>(k);
    engine::Vec2 place = item->get_position();
    const bool row = item->get_parent() == parts_.round_details;
    // Rows return from the drop made in reset, and k equals the row's index because rows stand
    // first in the list. Other items keep the position they have, so their move covers no distance
    // and just the fade shows.
    if (row) place.y = kRowHeight * static_cast<float>(k);
    tween
        ->tween_property(item, &engine::Control::get_position, &engine::Control::set_position,
                         place, kItemMoveSeconds)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT)
        .set_delay(delay);
    tween_opacity(*tween, item, 1.0f, kItemFadeSeconds)
        .set_ease(engine::Ease::OUT)
        .set_delay(delay);
  }
}

// --- Buttons ---

void RoundComplete::on_continue_pressed() {
  // A press counts from an opacity above 0.95, so a button still fading in, or put back to 0 by
  // reset, passes nothing on.
  if (parts_.continue_button->is_visible_in_tree() &&
      opacity_of(*parts_.continue_button) > kPressableFrom)
    continue_pressed.emit();
}

void RoundComplete::on_main_menu_pressed() {
  if (parts_.main_menu_button->is_visible_in_tree() &&
      opacity_of(*parts_.main_menu_button) > kPressableFrom)
    main_menu_pressed.emit();
}
