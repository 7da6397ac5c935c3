/*
 * Shows the waiting unlocks full screen, one after another. Construction builds the parts and the
 * view factories, on_ready() sorts the notification list into the queue and starts the fade, and
 * the end of the fade calls next() for the first item. From then on the button calls next(), which
 * clears the old view, pops an item and hands it to the show function of its kind. current_ counts
 * the items taken and decides when dismiss() runs instead. The views hang under the content node,
 * and the two tween references let a running animation be stopped.
 */
#include "screens/unlocks/notification_popup.h"

#include <numbers>
#include <string>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/profile/player_profile.h"
#include "rules/text/rich_text.h"
#include "screens/unlocks/unlock_texts.h"
#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/hats/hat.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

// Canvas 1920 by 1080: the heading and counter on top, the item in the middle, its text and
// the way on below.
constexpr engine::Rect2 kTitleRect{0.0f, 60.0f, 1920.0f, 110.0f};
// The rows do not overlap: heading 60 to 170, counter 170 to 230, content 240 to 800, progress 820
// to 940, button 960 to 1040. Each is centred across the canvas, as in 460 + 1000 + 460 = 1920.
constexpr engine::Rect2 kCountRect{0.0f, 170.0f, 1920.0f, 60.0f};
constexpr engine::Rect2 kContentRect{460.0f, 240.0f, 1000.0f, 560.0f};
constexpr engine::Vec2 kStackSize{1000.0f, 340.0f};  // the cat stands at its bottom
constexpr engine::Rect2 kProgressRect{360.0f, 820.0f, 1200.0f, 120.0f};
constexpr engine::Rect2 kNextRect{810.0f, 960.0f, 300.0f, 80.0f};
// In radians. A view that ends its turn here looks as it did at 0, so its rotation needs no reset
// afterwards.
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

RichTextLabelCustomFX* label_make(engine::Node& parent, Stage& stage, const char* name,
                                  const engine::Rect2& rect, int font_size) {
  return outlined_label_add(parent, stage.text_services(), {font_size, 8}, rect, name);
}

std::string centred(const std::string& markup) {
  return "[center]" + markup + "[/center]";
}

}  // namespace

NotificationPopup::NotificationPopup(NotificationPopupServices services)
    : engine::Control("NotificationPopup"), services_(std::move(services)) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // The menu below gets no clicks, while the hats and the cat inside stay under the pointer.
  set_mouse_filter(engine::MouseFilter::PASS);
  // The factories run later, when an item is shown, and read services_ through this, so they are
  // valid only while the popup lives. A caller can replace them before then to show other views.
  card_scene = [this] {
    return std::make_unique<Card>(services_.stage, services_.audio, services_.cards);
  };
  hat_scene = [this] {
    return std::make_unique<Hat>(services_.stage, services_.audio, services_.hats);
  };
  hat_stack_scene = services_.hat_stack_scene;
  parts_make();
  services_.stage.canvas_resized.connect(this, [this] { backdrop_fit(); });
}

// Defined here because the header only declares AudioPlayer, and unique_ptr needs the full type to
// delete it.
NotificationPopup::~NotificationPopup() = default;

void NotificationPopup::parts_make() {
  Stage& stage = services_.stage;
  parts_.blur = add_child(overlay_blur_make());
  parts_.backdrop = add_child(overlay_backdrop_make());
  parts_.title = label_make(*this, stage, "Title", kTitleRect, 72);
  parts_.unlock_count = label_make(*this, stage, "UnlockCount", kCountRect, 36);
  parts_.unlock_content = add_child(std::make_unique<engine::Control>("UnlockContent"));
  parts_.unlock_content->set_position(kContentRect.position);
  parts_.unlock_content->set_size(kContentRect.size);
  parts_.unlock_content->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.unlock_progress = label_make(*this, stage, "UnlockProgress", kProgressRect, 36);

  parts_.next_button = add_child(std::make_unique<ButtonExt>(services_.input_ext, services_.audio,
                                                             stage.textures(), "NextButton"));
  parts_.next_button->set_position(kNextRect.position);
  parts_.next_button->set_size(kNextRect.size);
  parts_.next_button->set_pivot_offset(kNextRect.size * 0.5f);
  parts_.next_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                menu_box_style(kMenuButtonColour));
  // The label's rect is local to the button: top 14 plus height 66 ends at 80, the button's
  // height.
  RichTextLabelCustomFX* next_label =
      label_make(*parts_.next_button, stage, "Label", {0.0f, 14.0f, kNextRect.size.x, 66.0f}, 36);
  next_label->set_text(
      centred(RichText::process_all(engine::translation_server().tr("UNLOCKS_SCREEN_NEXT"))));
  // Before the first item has come in there is nothing to step past.
  parts_.next_button->pressed.connect(this, [this] {
    if (current_ > 0) next();
  });

  sound_unlock_ = std::make_unique<engine::AudioPlayer>(services_.audio);
  sound_unlock_->set_stream(kSoundUnlock);
  sound_unlock_->set_bus("Sound");
}

void NotificationPopup::on_ready() {
  backdrop_fit();
  // The queue must be filled before display(), which writes its total into the counter.
  queue_ = unlock_queue_make(services_.profile.notifications, services_.data);
  display();
}

void NotificationPopup::backdrop_fit() {
  const engine::Vec2 visible = services_.stage.viewport().get_size();
  overlay_cover_fit(*parts_.blur, visible);
  overlay_cover_fit(*parts_.backdrop, visible);
}

void NotificationPopup::display() {
  parts_.title->set_text(centred(unlocks_header_text()));
  count_update();
  // A fade still running would call next() at its end as well, and the first item would be
  // replaced too early.
  if (engine::Tween* running = fade_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  fade_tween_ = tween;
  if (!tween) return;
  // Blur and backdrop animate together. chain() makes the callback wait for the longer of them,
  // the blur with 1.0 second against 0.5; without it next() would run alongside the fade.
  tween->set_parallel(true);
  tween_blur_lod(*tween, *parts_.blur, kBlurLod, kFadeSeconds);
  tween_opacity(*tween, parts_.backdrop, kBackdropOpacity, kBackdropSeconds);
  tween->chain()->tween_callback([this] { next(); });
}

// With a total of 3, the first three calls show an item and leave current_ at 1, 2 and 3, and the
// fourth closes the screen. An empty queue has a total of 0, so the call from the fade closes it
// straight away.
void NotificationPopup::next() {
  if (current_ >= queue_.total) {
    dismiss();
    return;
  }
  content_clear();
  ++current_;
  count_update();
  shown_ = unlock_queue_pop(queue_);
  if (shown_) item_show(*shown_);
}

void NotificationPopup::dismiss() {
  services_.profile.notifications.clear();
  services_.profile.queue_save();
  queue_free();
}

void NotificationPopup::count_update() {
  parts_.unlock_count->set_text(centred(unlocks_count_text(current_, queue_.total)));
}

// The entrance is killed before the views are released, because its steps and callbacks hold raw
// pointers to them.
void NotificationPopup::content_clear() {
  if (engine::Tween* running = item_tween_.get()) running->kill();
  // Counting up relies on queue_free() leaving the child in the list for now. If it were removed
  // at once, the indices would shift and every second view would be passed over.
  for (int i = 0; i < parts_.unlock_content->get_child_count(); ++i)
    parts_.unlock_content->get_child(i)->queue_free();
}

// The text and the sound follow even when no view could be built, so an item with an unknown key
// still takes its turn.
void NotificationPopup::item_show(const UnlockItem& item) {
  switch (item.kind) {
    case UnlockKind::CAT:
      cat_show(item.key);
      break;
    case UnlockKind::HAT:
      hat_show(item.key);
      break;
    case UnlockKind::CARD:
      card_show(item.key);
      break;
  }
  parts_.unlock_progress->set_text(centred(unlock_progress_text(item, services_.data)));
  sound_unlock_->play();
}

void NotificationPopup::cat_show(const std::string& cat_key) {
  const CatData* cat = services_.data.cat_defs.get(cat_key);
  if (!cat || !hat_stack_scene) return;  // a cat this build does not know: its text alone
  HatStack* stack = parts_.unlock_content->add_child(hat_stack_scene());
  stack->scale_enabled = false;
  stack->hover_enabled = true;
  stack->set_size(kStackSize);
  stack->set_position({(kContentRect.size.x - kStackSize.x) * 0.5f, kCatDrop});
  stack->cat_data_set(cat);
  std::vector<std::shared_ptr<HatData>> hats;
  if (cat->hat) {
    // A hat key without data leaves the list empty, and the drop below then runs with no hats.
    if (std::shared_ptr<HatData> hat = HatData::from_key(cat->hat->key)) hats.push_back(hat);
  }
  // The stack takes its place in the layout first: its hat drops at the end of the frame.
  if (engine::SceneTree* tree = get_tree()) {
    // hats is captured by value, as the local list is gone by the time the call runs.
    tree->call_deferred(stack, [stack, hats] { stack->hats_initial_drop_set(hats); });
  }
}

void NotificationPopup::hat_show(const std::string& hat_key) {
  std::shared_ptr<HatData> hat_data = HatData::from_key(hat_key);
  auto* cell = parts_.unlock_content->add_child(std::make_unique<engine::Control>("HatCell"));
  const engine::Vec2 side{kHatCellSide, kHatCellSide};
  cell->set_custom_minimum_size(side);
  cell->set_size(side);
  cell->set_position((kContentRect.size - side) * 0.5f);
  // The pivot is the cell's middle, (150, 150), while the hat sits at (150, 120). The cell is what
  // turns, carrying the hat round a point 30 below its position.
  cell->set_pivot_offset(side * 0.5f);
  cell->set_mouse_filter(engine::MouseFilter::IGNORE);
  if (!hat_data || !hat_scene) return;  // an unknown hat: its text alone
  Hat* hat = cell->add_child(hat_scene());
  hat->my_scale = {kHatScale, kHatScale};
  hat->set_scale(hat->my_scale);
  hat->set_position({side.x * 0.5f, side.y * 0.4f});
  hat->hat_data_set(std::move(hat_data));

  engine::Tween* tween = cell->create_tween();
  item_tween_ = tween;
  if (!tween) return;
  // The turn and the burst are started together; the burst's own delay puts it 0.2 seconds into
  // the 1.0 second turn.
  tween->set_parallel(true);
  tween
      ->tween_property(cell, &engine::Control::get_rotation, &engine::Control::set_rotation,
                       kFullTurn, kHatTurnSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_callback([hat] { hat->particles_burst(kHatBurstAmount); }).set_delay(kHatBurstDelay);
}

void NotificationPopup::card_show(const std::string& card_key) {
  CardDataPtr card_data = CardData::from_key(card_key);
  if (!card_data || !card_scene) return;  // an unknown card: its text alone
  Card* card = parts_.unlock_content->add_child(card_scene());
  card->reveal_always = true;
  card->normal_scale = {kCardScale, kCardScale};
  card->hover_scale = {kCardHoverScale, kCardHoverScale};
  card->set_position((kContentRect.size - CardLayout::kSize) * 0.5f);
  card->card_data_set(std::move(card_data));

  engine::Control* visual = card->layout().visual;
  // Read before the visual is moved down by 400, because this is where the rise has to end.
  const engine::Vec2 rest = visual->get_position();
  visual->set_position(rest + engine::Vec2{0.0f, kCardRise});
  visual->set_rotation(0.0f);
  engine::Tween* tween = card->create_tween();
  item_tween_ = tween;
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_property(visual, &engine::Control::get_position, &engine::Control::set_position, rest,
                       kCardRiseSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween
      ->tween_property(visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                       kFullTurn, kCardRiseSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_callback([card] { card->fx_confetti(); }).set_delay(kCardConfettiDelay);
}
