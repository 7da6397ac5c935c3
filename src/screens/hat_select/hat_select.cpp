/*
 * Runs one visit to the hat room, from the offer to the signal that ends it. A new visit rolls and
 * saves an offer, a continued one reads it back, and both meet in offer_show(), which turns
 * hat_data_list into tiles. The choice is written to the run at once; tweens and tutorials only
 * delay the end. hat_swap has to be set before a new offer is rolled, because the roll, the
 * heading and the effect of the choice read it.
 */
#include "screens/hat_select/hat_select.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/canvas/panel.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/analytics/analytics.h"
#include "rules/content/content_services.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/hat_select/hat_offer.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/deck/deck_button.h"
#include "screens/tutorial/slide.h"
#include "screens/tutorial/tutorial.h"
#include "views/progress/progress_track.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

using engine::Vec2;

constexpr float kHeadingHeight = 110.0f;
constexpr float kTrackHeight = 150.0f;
constexpr Vec2 kContinueSize{320.0f, 84.0f};
constexpr const char* kSwapHatKey = "h090";

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

std::string tr(const char* key) {
  return engine::translation_server().tr(key);
}

// Where a tutorial box of `box` size goes beside a tile so that it covers none of it and stays
// inside the room: to its right, its left, above or below it, the first that fits.
std::optional<Vec2> tutorial_box_beside(const engine::Rect2& tile, Vec2 box, Vec2 room) {
  constexpr float kGap = 20.0f;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A box of 400 in a span of 300 would give 300 - 400 - 20 = -120; the bound becomes 20
  // instead, and the inside test below rejects the spot.
  const auto clamped = [&](float value, float size, float span) {
    return std::clamp(value, kGap, std::max(kGap, span - size - kGap));
  };
  const float beside_y = clamped(tile.position.y, box.y, room.y);
  const float over_x = clamped(tile.center().x - box.x * 0.5f, box.x, room.x);
  // In a room 1000 wide with a box of 500, a tile from x 600 to 900 would push the box to 920 and
  // out of the room, so the left side is tried next: 600 - 20 - 500 = 80.
  const Vec2 candidates[] = {{tile.end().x + kGap, beside_y},
                             {tile.position.x - kGap - box.x, beside_y},
                             {over_x, tile.position.y - kGap - box.y},
                             {over_x, tile.end().y + kGap}};
  for (const Vec2& at : candidates) {
    const bool inside =
        at.x >= 0.0f && at.y >= 0.0f && at.x + box.x <= room.x && at.y + box.y <= room.y;
    const bool apart = at.x >= tile.end().x || at.x + box.x <= tile.position.x ||
                       at.y >= tile.end().y || at.y + box.y <= tile.position.y;
    if (inside && apart) return at;
  }
  return std::nullopt;
}

}  // namespace

// The parts are made before resized is connected, since layout() dereferences them without a
// check.
HatSelect::HatSelect(const HatSelectServices& services)
    : engine::Control("HatSelect"), services_(services) {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make();
  resized.connect(this, [this] { layout(); });
}

HatSelect::~HatSelect() = default;

void HatSelect::parts_make() {
  Stage& stage = services_.stage;
  parts_.heading = outlined_label_add(*this, stage.text_services(), {64, 12}, "HeadingLabel");
  parts_.progress_track = add_child(std::make_unique<ProgressTrack>(stage, services_.run));
  parts_.hats = add_child(std::make_unique<engine::Control>("Hats"));
  parts_.hats->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.tutorial_marker = add_child(std::make_unique<engine::Control>("TutorialMarker"));
  parts_.tutorial_marker->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.deck_button = add_child(std::make_unique<DeckButton>(stage));
  parts_.deck_button->set_name("DeckButton");
  parts_.deck_button->pressed.connect(this, [this] { deck_viewer_open.emit(); });

  parts_.continue_button = add_child(std::make_unique<ButtonExt>(
      services_.input_ext, services_.audio, stage.textures(), "ContinueButton"));
  parts_.continue_button->set_size(kContinueSize);
  parts_.continue_button->set_pivot_offset(kContinueSize * 0.5f);
  parts_.continue_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                    menu_box_style(kMenuButtonColour));
  auto* label = outlined_label_add(*parts_.continue_button, stage.text_services(), {38, 8});
  caption_set(*label, RichText::process_all(tr("GAME_CONTINUE")), kContinueSize);
  parts_.continue_button->set_visible(false);
  parts_.continue_button->pressed.connect(this, [this] {
    // Nothing to choose: the round goes on without a goal, and a swap swaps nothing.
    if (completing_) return;
    hat_goal_set(services_.run, nullptr, {});
    complete_after(0.0);
  });
}

void HatSelect::layout() {
  const Vec2 size = get_size();
  parts_.heading->set_position({0.0f, 10.0f});
  parts_.heading->set_size({size.x, kHeadingHeight});
  parts_.hats->set_position({0.0f, kHeadingHeight});
  parts_.hats->set_size({size.x, size.y - kHeadingHeight});
  // The track sits low in the middle, under the middle tile and clear of the lowered third.
  parts_.progress_track->set_position({size.x * 0.3f, size.y - kTrackHeight});
  parts_.progress_track->set_size({size.x * 0.4f, kTrackHeight});
  parts_.tutorial_marker->set_position({size.x * 0.5f - 400.0f, size.y * 0.55f});
  parts_.deck_button->set_position({24.0f, size.y - DeckButton::kSize.y - 24.0f});
  parts_.deck_button->set_size(DeckButton::kSize);
  parts_.continue_button->set_position((size - kContinueSize) * 0.5f);
  // Before the offer is shown there are no tiles, and hats_create_object() places them itself.
  if (!hats.empty()) hats_layout();
}

// The offer is saved before it is shown, so a run left in this room comes back to the same hats.
// The room is set first so that the queued save carries it together with room_data.
void HatSelect::hat_select_new() {
  services_.run.room = GameRoom::HAT_SELECT;
  rng = Utils::rng_new(services_.run.rng);
  hat_select_roll_hats(kOfferCount);
  hat_select_save();
  offer_show();
}

// Restores the offer without rolling or saving. The saved swap flag replaces whatever the caller
// set, and the generator's state is written after its seed so that the stored state is the one
// that stands.
void HatSelect::hat_select_continue() {
  HatOfferSaved saved = hat_offer_read(services_.run.room_data);
  rng.set_seed(saved.rng_seed);
  rng.set_state(saved.rng_state);
  hat_swap = saved.hat_swap;
  hat_data_list = std::move(saved.hats);
  offer_show();
}

void HatSelect::hat_select_roll_hats(int count) {
  hat_data_list = hat_offer_roll(services_.run, rng, count, hat_swap);
}

// The generator is stored as it stands after the roll, so a continued visit does not repeat the
// numbers already drawn.
void HatSelect::hat_select_save() {
  services_.run.room_data = hat_offer_room_data(rng, hat_data_list, hat_swap);
  services_.run.queue_save();
}

void HatSelect::offer_show() {
  std::string heading;
  if (hat_swap) {
    // The name is filled in before process_all() runs, so its colour tags are processed with the
    // rest of the heading.
    heading = Utils::placeholder_fill(tr("HAT_TRANSFORM"),
                                      "[color=#bb4ee6]" + tr(kSwapHatKey) + "[/color]");
  } else {
    heading = tr("HAT_SELECT");
  }
  parts_.heading->set_text("[center][wave]" + RichText::process_all(heading) + "[/wave][/center]");
  parts_.deck_button->set_deck_count(static_cast<int>(services_.run.deck.size()));
  // In a tree the tiles come with a deferred call, so hats is still empty when hat_select_new() or
  // hat_select_continue() returns. Outside a tree they are made at once.
  if (engine::SceneTree* tree = get_tree()) {
    tree->call_deferred(this, [this] { hats_create_object(); });
  } else {
    hats_create_object();
  }
}

void HatSelect::hats_create_object() {
  const HatGoalServices tile_services{services_.audio, services_.hats, services_.cards,
                                      services_.run.cards_per_match};
  for (const auto& hat_data : hat_data_list) {
    auto* tile = parts_.hats->add_child(std::make_unique<HatGoal>(services_.stage, tile_services));
    tile->hat_data_set(hat_data);
    tile->set_scale({kTileScale, kTileScale});
    tile->hat_selected.connect(this, [this](HatGoal& chosen) { hat_selected(chosen); });
    hats.push_back(tile);
  }
  parts_.continue_button->set_visible(hats.empty());
  hats_layout();
  for (HatGoal* tile : hats) {
    if (hat_swap) tile->hide_price();
    tile->fx_fly_in();
  }
  // The first tutorial leads on to the bundle one by itself. The second branch serves a player who
  // finished the first in a room where no tile brought cards.
  if (!tutorial_finished("hat_select")) {
    tutorial_first_open();
  } else if (!tutorial_finished("hat_select_3")) {
    tutorial_bundle_open();
  }
}

// Each tile gets the centre of its own column, then a fixed shift by index. In a room of 1920 by
// 1080 the area is 970 high and three columns centre on 320, 960 and 1600; the shifts put the
// tiles at about (302, 215), (910, 473) and (1582, 658).
void HatSelect::hats_layout() {
  const Vec2 area = parts_.hats->get_size();
  const float room_height = get_size().y;
  const auto n = static_cast<float>(hats.size());
  // A single hat on the last level, outside a swap, stays in the middle of the area instead of
  // moving up by a quarter of the room's height; it still gets the tilt of -5 degrees.
  const bool lone_last_offer = hats.size() == 1 && hat_level_last(services_.run) && !hat_swap;
  for (std::size_t i = 0; i < hats.size(); ++i) {
    HatGoal& tile = *hats[i];
    Vec2 place{area.x * (static_cast<float>(i) + 0.5f) / n, area.y * 0.5f};
    float tilt = 0.0f;
    if (i == 0) {
      if (!lone_last_offer) place += Vec2{-18.0f, -room_height * 0.25f};
      tilt = -5.0f;
    } else if (i == 1) {
      place += Vec2{-50.0f, -12.0f};
      tilt = 2.0f;
    } else if (i == 2) {
      place += Vec2{-18.0f, room_height * 0.16f};
      tilt = 6.0f;
    }
    tile.set_position(place);
    tile.rest_degrees = tilt;
    // The visual is turned, not the tile. rest_degrees holds degrees while set_rotation() takes
    // radians, so -5 becomes about -0.087.
    tile.parts().hat_visual->set_rotation(radians(tilt));
  }
}

bool HatSelect::tutorial_finished(const char* key) const {
  return services_.settings.tutorial_finished(key);
}

// Builds a tutorial of one slide and starts it. The text arrives translated and filled in, whereas
// button_key is translated here. Callers connect tutorial_done afterwards and free the tutorial in
// that handler.
Tutorial* HatSelect::tutorial_make(const char* key, std::string text, const char* button_key) {
  auto* made = add_child(std::make_unique<Tutorial>(
      services_.stage, TutorialServices{services_.settings, services_.input_ext, services_.audio}));
  // At 100 it covers the room, while a tile raised to kAboveOverlay, 101, stays above it.
  made->set_z_index(kAboveOverlay - 1);
  std::vector<Slide> slides(1);
  slides[0].text = RichText::process_all(text);
  slides[0].button_text = RichText::process_all(tr(button_key));
  made->parts().content->set_position(parts_.tutorial_marker->get_position());
  made->start(key, std::move(slides));
  tutorial_ = made;
  return made;
}

void HatSelect::tutorial_first_open() {
  Tutorial* made = tutorial_make("hat_select", tr("TUTORIAL_HAT_SELECT_1"), "TUTORIAL_BUTTON_1");
  made->tutorial_done.connect(this, [this, made] {
    made->queue_free();
    if (!tutorial_finished("hat_select_3")) tutorial_bundle_open();
  });
}

void HatSelect::tutorial_bundle_open() {
  std::size_t index = 0;
  while (index < hats.size() && hats[index]->hat_data->card_bundle_keys.empty()) ++index;
  if (index == hats.size()) return;  // no tile brings cards: it waits for a later room
  HatGoal* tile = hats[index];
  tile->set_z_index(kAboveOverlay);
  Tutorial* made = tutorial_make("hat_select_3", tr("TUTORIAL_HAT_SELECT_3"), "TUTORIAL_BUTTON_10");
  engine::Rect2 tile_rect = tile->footprint();
  // The footprint is relative to the tiles' area, but the box is placed in room coordinates: with
  // the area starting at 110, a top edge at 50 counts as 160.
  tile_rect.position += parts_.hats->get_position();
  made->parts().content->set_position(
      tutorial_box_beside(tile_rect, made->parts().content->get_size(), get_size())
          .value_or(parts_.tutorial_marker->get_position()));
  made->tutorial_done.connect(this, [this, made] {
    made->queue_free();
    for (HatGoal* each : hats) each->set_z_index(0);
  });
}

void HatSelect::tutorial_choice_open(HatGoal& tile) {
  const std::string name = tr(tile.hat_data->key.c_str());
  std::string text = Utils::placeholder_fill(tr("TUTORIAL_HAT_SELECT_2"), name);
  text = Utils::placeholder_fill(text, RichText::get_money_str(tile.hat_data->price));
  // Its tooltips would cover the tutorial: the chosen hat takes no more pointer.
  tile.parts().hat->hover_off();
  tile.parts().hat->set_pickable(false);
  tile.set_z_index(kAboveOverlay);
  // The marker is in room coordinates and the tile in those of its area, hence the subtraction. In
  // a room of 1920 by 1080 that is (560, 594) - (0, 110) - (200, 0) = (360, 484).
  tile.set_position(parts_.tutorial_marker->get_position() - parts_.hats->get_position() -
                    Vec2{200.0f, 0.0f});
  Tutorial* made = tutorial_make("hat_select_2", text, "TUTORIAL_BUTTON_8");
  made->tutorial_done.connect(this, [this, made] {
    made->queue_free();
    complete_after(kCompleteAfterTutorialDelay);
  });
}

void HatSelect::hat_selected(HatGoal& tile) {
  if (hat_goal_selected) return;  // one choice per visit
  hat_goal_selected = &tile;
  for (HatGoal* other : hats) {
    if (other != &tile) other->fx_fly_away();
  }
  PlayerRun& run = services_.run;
  // A swap in a run without hats has nothing to replace, so the hat is set as an ordinary goal
  // instead.
  if (hat_swap && !run.hats.empty()) {
    std::shared_ptr<HatData> old = hat_swap_apply(run, tile.hat_data, tile.card_data_in_bundle);
    hat_swap_visual.emit(old, tile.hat_data);
  } else {
    hat_goal_set(run, tile.hat_data, tile.card_data_in_bundle);
  }
  // The second tutorial names the goal and its cost: a swap has neither, so it waits.
  if (!hat_swap && !tutorial_finished("hat_select_2")) {
    tutorial_choice_open(tile);
  } else {
    complete_after(kCompleteDelay);
  }
}

// The continue button, the choice and the second tutorial all end here. completing_ is never
// reset, so the first caller wins and later ones do nothing. With zero seconds the interval is
// left out and the callback is the tween's only step.
void HatSelect::complete_after(double seconds) {
  if (completing_) return;
  completing_ = true;
  engine::Tween* wait = create_tween();
  if (seconds > 0.0) wait->tween_interval(seconds);
  wait->tween_callback([this] { hat_select_complete(); });
}

void HatSelect::hat_select_complete() {
  // After the continue button no tile is chosen, so there is no hat to report.
  if (services_.analytics && hat_goal_selected) {
    services_.analytics->send("hat_selected", hat_selected_event(services_.run, hat_data_list,
                                                                 *hat_goal_selected->hat_data));
  }
  hat_select_completed.emit();
}
