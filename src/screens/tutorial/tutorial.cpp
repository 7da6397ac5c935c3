/*
 * Plays a list of slides in a box above a dimmed screen. start() stores the slides, fades the
 * backdrop in and calls slide_show(), which resets the box, runs the slides' actions and fits the
 * box to its text. A press of the button animates the label away, and slide_left() then shows the
 * next slide or calls finish(), which records the key and emits tutorial_done. The leaving_ flag
 * guards this loop, so that one press moves on by one slide only.
 */
#include "screens/tutorial/tutorial.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "views/cards/card_picture.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

// The box: text on the left, the card picture on the right, the button under them. Without
// the picture the text spans the box; the box is as tall as its text (or picture) needs.
constexpr engine::Vec2 kBoxSize{900.0f, 440.0f};
constexpr engine::Vec2 kLabelPosition{40.0f, 30.0f};
constexpr engine::Vec2 kLabelSize{580.0f, 290.0f};
// The margin on the left is repeated on the right: 900 - 2 * 40 = 820.
constexpr float kLabelWideWidth = kBoxSize.x - 2.0f * kLabelPosition.x;
constexpr engine::Rect2 kCardImageRect{660.0f, 30.0f, 200.0f, 300.0f};
constexpr engine::Vec2 kButtonSize{320.0f, 64.0f};
constexpr float kButtonGap = 30.0f;  // between the text and the button, and under the button
constexpr float kBoxMinHeight = 220.0f;
const engine::Color kDimming{0.0f, 0.0f, 0.0f, 0.6f};

constexpr double kBackdropFade = 0.1;
constexpr double kBoxFade = 0.3;
constexpr double kCardImageDelay = 0.2;
constexpr double kCardImageFade = 0.3;
constexpr double kLabelLeave = 0.5;
constexpr double kLabelFade = 0.375;

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

Tutorial::Tutorial(Stage& stage, const TutorialServices& services)
    : engine::Control("Tutorial"), stage_(stage), settings_(services.settings) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // The overlay itself lets the pointer through; blocking the screen below is left to the
  // backdrop.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make(stage, services.input_ext, services.audio);
  stage_.canvas_resized.connect(this, [this] { backdrop_fit(); });
}

Tutorial::~Tutorial() = default;

void Tutorial::parts_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio) {
  parts_.backdrop = add_child(std::make_unique<engine::ColorRect>("Backdrop"));
  parts_.backdrop->set_color(kDimming);  // it takes the clicks meant for the screen below
  opacity_set(*parts_.backdrop, 0.0f);

  parts_.content = add_child(std::make_unique<engine::Panel>("Content"));
  parts_.content->set_size(kBoxSize);
  parts_.content->style().bg_color = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a);
  parts_.content->style().set_corner_radius_all(24.0f);
  parts_.content->style().shadow_size = 12.0f;

  parts_.label = outlined_label_add(*parts_.content, stage.text_services(), {30},
                                    {kLabelPosition, kLabelSize}, "TutorialLabel");

  parts_.card_image = card_picture_add(*parts_.content, "CardImage", kCardImageRect,
                                       engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
  card_picture_set(*parts_.card_image, card_picture_paths(kCardKey), stage.textures());
  parts_.card_image->hide();

  parts_.continue_button = parts_.content->add_child(
      std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), "ContinueButton"));
  parts_.continue_button->set_size(kButtonSize);
  parts_.continue_button->set_pivot_offset(kButtonSize * 0.5f);
  // A starting place only: box_fit() moves the button once the height of the box is known.
  parts_.continue_button->set_position(
      {(kBoxSize.x - kButtonSize.x) / 2, kBoxSize.y - kButtonSize.y - 30.0f});
  parts_.continue_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                    menu_box_style(kMenuButtonColour));
  parts_.continue_button->pressed.connect(this, [this] { button_pressed(); });
  parts_.button_label =
      outlined_label_add(*parts_.continue_button, stage.text_services(), {32, 8}, "ButtonLabel");
  parts_.button_label->set_fit_content(true);
}

// The conversion to local coordinates depends on where the overlay sits in the tree, so the
// backdrop is first fitted here and not in the constructor.
void Tutorial::on_enter_tree() {
  backdrop_fit();
}

// The backdrop covers the whole canvas, wherever the tutorial's parent sits and however it is
// scaled (a room beside the cat's column, a shop scaled down to it).
void Tutorial::backdrop_fit() {
  const engine::Vec2 overhang{kBackdropOverhang, kBackdropOverhang};
  // Canvas corners are turned into local ones. For an unscaled overlay at (300, 0), the corner
  // (-100, -100) becomes (-400, -100).
  const engine::Vec2 top_left = to_local(-overhang);
  const engine::Vec2 bottom_right = to_local(stage_.viewport().get_size() + overhang);
  parts_.backdrop->set_position(top_left);
  parts_.backdrop->set_size(bottom_right - top_left);
}

void Tutorial::start(std::string tutorial_key, std::vector<Slide> tutorial_slides) {
  key = std::move(tutorial_key);
  slides = std::move(tutorial_slides);
  slide_i = 0;
  // The key and slides are already stored at this point, but a refused start shows nothing and
  // never emits tutorial_done, so a room waiting for that signal must not count on it here.
  if (slides.empty() || !is_inside_tree()) {
    engine::log_error("[tutorial] cannot start " + key + ": no slides, or not on a screen");
    return;
  }
  tween_opacity(*create_tween(), parts_.backdrop, 1.0f, kBackdropFade);
  slide_show();
}

// Undoes what button_pressed() did to the label and the button, since the same nodes serve every
// slide.
void Tutorial::slide_show() {
  opacity_set(*parts_.content, 0.0f);
  tween_opacity(*create_tween(), parts_.content, 1.0f, kBoxFade);
  opacity_set(*parts_.label, 1.0f);
  opacity_set(*parts_.continue_button, 1.0f);
  parts_.label->set_position(kLabelPosition);
  parts_.label->set_rotation(0.0f);

  // The slide before is put back before the new one acts. If both raise the same part of the
  // screen, it therefore ends up raised.
  if (slide_i > 0) {
    if (const auto& off = slides[slide_i - 1].slide_off) off();
  }
  const Slide& slide = slides[slide_i];
  if (slide.slide_on) slide.slide_on();

  // The flag is never cleared, so once a slide has shown the picture it stays for the slides after
  // it, and it fades in only the first time.
  if (slide.card_image_show && !card_image_shown_) {
    card_image_shown_ = true;
    parts_.card_image->show();
    opacity_set(*parts_.card_image, 0.0f);
    tween_opacity(*create_tween(), parts_.card_image, 1.0f, kCardImageFade)
        .set_delay(kCardImageDelay);
  }
  // By index again: a slide's action may have changed the list.
  parts_.label->set_text(RichText::process_all(slides[slide_i].text));
  button_label_set(slides[slide_i].button_text);
  box_fit();
  // Cleared last, when the slide is fully set up. From here a press counts, even while the box is
  // still fading in.
  leaving_ = false;
}

// The text takes the width the picture leaves it, and the box shrinks to what its text or
// picture needs, so a short slide is not a big empty panel. The box keeps its top-left corner,
// which is where the room placed it.
void Tutorial::box_fit() {
  const float width = card_image_shown_ ? kLabelSize.x : kLabelWideWidth;
  // The width is set before measuring, because the height of wrapped text depends on it.
  parts_.label->set_size({width, 0.0f});
  // At least 1, so that an empty text does not give the label a height of zero.
  const float text_height = std::max(parts_.label->get_content_size().y, 1.0f);
  parts_.label->set_size({width, text_height});
  float content_bottom = kLabelPosition.y + text_height;
  if (card_image_shown_) {
    content_bottom = std::max(content_bottom, kCardImageRect.position.y + kCardImageRect.size.y);
  }
  // Text 100 high without the picture gives 30 + 100 + 30 + 64 + 30 = 254. Text 50 high would give
  // 204 and is raised to 220. With the picture the content reaches at least 330, so the box is at
  // least 454 high.
  const float height =
      std::max(kBoxMinHeight, content_bottom + kButtonGap + kButtonSize.y + kButtonGap);
  parts_.content->set_size({kBoxSize.x, height});
  parts_.continue_button->set_position(
      {(kBoxSize.x - kButtonSize.x) / 2, height - kButtonSize.y - kButtonGap});
}

// The caption spans the button and sits in its middle.
void Tutorial::button_label_set(const std::string& text) {
  parts_.button_label->set_size({kButtonSize.x, 0.0f});
  parts_.button_label->set_text("[center]" + text + "[/center]");
  const float height = parts_.button_label->get_content_size().y;
  // A caption 40 high starts at (64 - 40) * 0.5 = 12.
  parts_.button_label->set_position({0.0f, (kButtonSize.y - height) * 0.5f});
  parts_.button_label->set_size({kButtonSize.x, height});
}

void Tutorial::button_pressed() {
  if (leaving_) return;
  leaving_ = true;
  opacity_set(*parts_.continue_button, 0.0f);
  engine::Tween* tween = create_tween();
  // The drop, the turn and the fade run together. The fade takes 0.375 s of the 0.5 s, so the
  // label is invisible before it stops moving.
  tween->set_parallel(true);
  tween->tween_property(parts_.label, &engine::Control::get_position,
                        &engine::Control::set_position,
                        kLabelPosition + engine::Vec2(0.0f, kLabelDrop), kLabelLeave);
  tween->tween_property(parts_.label, &engine::Control::get_rotation,
                        &engine::Control::set_rotation, radians(kLabelTurnDegrees), kLabelLeave);
  tween_opacity(*tween, parts_.label, 0.0f, kLabelFade);
  // chain() makes the callback wait for all the parallel steps, so the next slide does not reset
  // the label while it is still being moved.
  tween->chain()->tween_callback([this] { slide_left(); });
}

void Tutorial::slide_left() {
  ++slide_i;
  if (slide_i < static_cast<int>(slides.size())) {
    slide_show();
  } else {
    finish();
  }
}

// The last slide has no successor whose slide_show() would run its slide_off, so that happens
// here. back() is valid because start() refuses an empty list. leaving_ stays true, which keeps
// further presses from finishing twice.
void Tutorial::finish() {
  if (const auto& off = slides.back().slide_off) off();
  // Marked before the signal goes out, so a listener on tutorial_done already finds the tutorial
  // recorded.
  settings_.tutorials[key] = true;
  settings_.queue_save();
  engine::Tween* tween = create_tween();
  tween_opacity(*tween, parts_.backdrop, 0.0f, kBackdropFade);
  // Emitted as the last step of the tween, since the room may free the overlay in response.
  tween->tween_callback([this] { tutorial_done.emit(); });
}
