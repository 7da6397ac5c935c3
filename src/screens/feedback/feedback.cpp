/*
 * Builds the feedback form once, hidden, and then shows, sends and hides it. display takes the
 * screenshot and fades the blur and backdrop in; feedback_send locks the controls, gathers the
 * text and ticked files and posts them; request_completed shows the answer in a popup, and
 * popup_confirm unlocks the form again. sending_ spans the whole time from Send to that
 * confirmation, so one report is under way at a time. Closing merely hides the form.
 */
#include "screens/feedback/feedback.h"

#include <cmath>
#include <utility>

#include "engine/canvas/check_button.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/text_edit.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/net/http_client.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/feedback/feedback_report.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"

namespace {

constexpr engine::Vec2 kPanelSize{1000.0f, 760.0f};
// The text box spans x 40 to 960 and y 110 to 490 of the panel, which leaves 30 above the tick
// boxes at y 520.
constexpr engine::Vec2 kTextRect{40.0f, 110.0f};
constexpr engine::Vec2 kTextSize{920.0f, 380.0f};
constexpr engine::Vec2 kButtonSize{280.0f, 64.0f};
constexpr engine::Vec2 kBoxSize{48.0f, 48.0f};
constexpr engine::Vec2 kPopupSize{720.0f, 400.0f};
constexpr float kBlurLod = 3.0f;
constexpr double kBlurFade = 1.0;
constexpr float kBackdropOpacity = 0.8f;
constexpr double kBackdropFade = 0.5;
constexpr int kJpegQuality = 85;
constexpr int kFontSize = 30;

std::string tr(const std::string& key) {
  return RichText::process_all(engine::translation_server().tr(key));
}

// A player file as it is on disk now; nothing when it is missing or empty.
std::optional<std::string> file_bytes(const std::string& path) {
  if (!engine::path_exists(path)) return std::nullopt;
  std::optional<std::string> bytes = engine::file_read_all(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

// Needs a material on `blur`; parts_make sets one before the first call.
void blur_lod_set(engine::ColorRect& blur, float lod) {
  blur.get_material()->set_parameter("lod", lod);
}

}  // namespace

// An empty picture gives empty bytes, which feedback_send takes as no screenshot to attach.
std::vector<std::uint8_t> feedback_screenshot_encode(const engine::Image& picture) {
  if (picture.empty()) return {};
  return picture.fitted_to_width(Feedback::kScreenshotMaxWidth).encode_jpeg(kJpegQuality);
}

Feedback::Feedback(Stage& stage, FeedbackServices services)
    : engine::CanvasLayer("Feedback", kLayer), stage_(stage), services_(std::move(services)) {
  set_pause_mode(engine::PauseMode::ALWAYS);  // the pause menu opens it
  // Trailing slashes go first, so a base ending in two of them still gives a single one before
  // `feedback`. An empty base, or one of slashes alone, leaves url empty, and feedback_send reads
  // that as nowhere to send.
  std::string base = services_.service_url;
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (!base.empty()) url = base + "/feedback";
  request_headers.push_back("X-Client-Version: Verlomi-" + services_.version_text);
  parts_make();
  // Sets Send's first state: the text box is empty, so it starts disabled. The parts must exist by
  // now.
  text_changed();
  stage_.canvas_resized.connect(this, [this] { backdrop_fit(); });
}

Feedback::~Feedback() = default;

void Feedback::parts_make() {
  parts_.form = add_child(std::make_unique<engine::Control>("Form"));
  parts_.form->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  parts_.form->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.form->hide();

  parts_.blur = parts_.form->add_child(std::make_unique<engine::ColorRect>("Blur"));
  parts_.blur->set_material(std::make_shared<engine::Material>(engine::Material::Effect::BLUR));
  parts_.blur->set_mouse_filter(engine::MouseFilter::IGNORE);
  blur_lod_set(*parts_.blur, 0.0f);
  parts_.backdrop = parts_.form->add_child(std::make_unique<engine::ColorRect>("Backdrop"));
  parts_.backdrop->set_color(engine::BLACK);  // it takes the clicks meant for the screen below
  opacity_set(*parts_.backdrop, 0.0f);

  parts_.panel = parts_.form->add_child(std::make_unique<engine::Panel>("Panel"));
  parts_.panel->set_size(kPanelSize);
  parts_.panel->style().bg_color = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a);
  parts_.panel->style().set_corner_radius_all(24.0f);
  label_add(*parts_.panel, {40.0f, 30.0f}, {kPanelSize.x - 80.0f, 60.0f}, tr("FEEDBACK_TITLE"));

  parts_.text_edit = parts_.panel->add_child(std::make_unique<engine::TextEdit>("TextEdit"));
  parts_.text_edit->set_position(kTextRect);
  parts_.text_edit->set_size(kTextSize);
  parts_.text_edit->text_changed.connect(this, [this] { text_changed(); });
  // The label inside the text box shows what is typed; text_changed copies the text into it. It is
  // inset by 12 and 8, which makes it 896 by 364.
  parts_.text_label =
      label_add(*parts_.text_edit, {12.0f, 8.0f}, kTextSize - engine::Vec2(24.0f, 16.0f), "");

  parts_.screenshot_box = box_add("Screenshot", {40.0f, 520.0f}, "FEEDBACK_SCREENSHOT");
  parts_.save_files_box = box_add("SaveFiles", {520.0f, 520.0f}, "FEEDBACK_SAVE_FILES");

  // 760 - 64 - 40 puts the row at y 656. The three buttons are 280 wide and start at 40, 360 and
  // 680, so gaps and side margins are all 40.
  const float buttons_y = kPanelSize.y - kButtonSize.y - 40.0f;
  parts_.close_button = button_add(*parts_.panel, "Close", {40.0f, buttons_y}, "FEEDBACK_CLOSE");
  parts_.close_button->pressed.connect(this, [this] { close(); });
  parts_.community_button =
      button_add(*parts_.panel, "Community", {360.0f, buttons_y}, "FEEDBACK_COMMUNITY");
  parts_.community_button->pressed.connect(this, [this] { social_invite(); });
  parts_.send = button_add(*parts_.panel, "Send", {680.0f, buttons_y}, "FEEDBACK_SEND");
  parts_.send->pressed.connect(this, [this] { feedback_send(); });

  // The popup is a child of the form, so it hides and returns with it: an answer that arrives
  // after close waits there for the next display.
  parts_.feedback_popup = parts_.form->add_child(std::make_unique<engine::Panel>("FeedbackPopup"));
  parts_.feedback_popup->set_size(kPopupSize);
  parts_.feedback_popup->style().bg_color = engine::Color::from_rgba8(0x3b, 0x2a, 0x4f);
  parts_.feedback_popup->style().set_corner_radius_all(24.0f);
  parts_.feedback_popup->hide();
  parts_.title =
      label_add(*parts_.feedback_popup, {40.0f, 30.0f}, {kPopupSize.x - 80.0f, 60.0f}, "");
  parts_.body =
      label_add(*parts_.feedback_popup, {40.0f, 100.0f}, {kPopupSize.x - 80.0f, 180.0f}, "");
  parts_.popup_confirm_button =
      button_add(*parts_.feedback_popup, "Confirm", {(kPopupSize.x - kButtonSize.x) / 2, 300.0f},
                 "FEEDBACK_OK");
  parts_.popup_confirm_button->pressed.connect(this, [this] { popup_confirm(); });
}

engine::RichTextLabel* Feedback::label_add(engine::Control& parent, engine::Vec2 position,
                                           engine::Vec2 size, const std::string& text) {
  auto* label = outlined_label_add(parent, stage_.text_services(), {kFontSize}, {position, size});
  label->set_text(text);
  return label;
}

ButtonExt* Feedback::button_add(engine::Control& parent, const std::string& name,
                                engine::Vec2 position, const std::string& text_key) {
  auto* button = parent.add_child(
      std::make_unique<ButtonExt>(*services_.input_ext, *services_.audio, stage_.textures(), name));
  button->set_position(position);
  button->set_size(kButtonSize);
  button->set_pivot_offset(kButtonSize * 0.5f);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  caption_set(*label_add(*button, {}, kButtonSize, ""), tr(text_key), kButtonSize);
  return button;
}

engine::CheckButton* Feedback::box_add(const std::string& name, engine::Vec2 position,
                                       const std::string& text_key) {
  auto* box = parts_.panel->add_child(std::make_unique<engine::CheckButton>(name));
  box->set_position(position);
  box->set_size(kBoxSize);
  // The caption starts 64 right of the box's left edge and is 380 wide: for the box at 40 it runs
  // from 104 to 484, clear of the second box at 520.
  label_add(*parts_.panel, position + engine::Vec2(kBoxSize.x + 16.0f, 4.0f), {380.0f, kBoxSize.y},
            tr(text_key));
  return box;
}

void Feedback::on_enter_tree() {
  backdrop_fit();
}

// The dimming reaches past every edge, so that no edge shows while the canvas changes.
void Feedback::backdrop_fit() {
  // A canvas of 1920 by 1080 gives covers of 2120 by 1280 at (-100, -100), with the panel at (460,
  // 160) and the popup at (600, 340).
  const engine::Vec2 overhang{kBackdropOverhang, kBackdropOverhang};
  const engine::Vec2 size = stage_.viewport().get_size();
  for (engine::ColorRect* cover : {parts_.blur, parts_.backdrop}) {
    cover->set_position(-overhang);
    cover->set_size(size + overhang * 2.0f);
  }
  parts_.panel->set_position((size - kPanelSize) * 0.5f);
  parts_.feedback_popup->set_position((size - kPopupSize) * 0.5f);
}

bool Feedback::is_shown() const {
  return parts_.form->is_visible();
}

// Opens on the press of F7. While the form is shown the key is left unhandled, so pressing or
// holding it neither retakes the screenshot nor restarts the fade.
void Feedback::unhandled_input(const engine::InputEvent& event) {
  const auto* key = event.get_if<engine::KeyEvent>();
  if (!key || !key->pressed || key->keycode != engine::KEY_F7 || is_shown()) return;
  event.set_handled();
  display();
}

void Feedback::display() {
  screenshot_take();
  parts_.form->show();
  // An earlier opening left both at their end values, so they go back to zero before the fade
  // starts.
  blur_lod_set(*parts_.blur, 0.0f);
  opacity_set(*parts_.backdrop, 0.0f);
  engine::Tween* tween = create_tween();
  tween->set_parallel(true);
  engine::ColorRect* blur = parts_.blur;
  tween->tween_method<float>([blur](float lod) { blur_lod_set(*blur, lod); }, 0.0f, kBlurLod,
                             kBlurFade);
  tween_opacity(*tween, parts_.backdrop, kBackdropOpacity, kBackdropFade);
}

// Prefers the given capture, else draws the stage's viewport at the renderer's output size in
// whole pixels. The bytes replace those of the last opening, even when the new picture is empty.
void Feedback::screenshot_take() {
  engine::Image picture;
  if (services_.capture) {
    picture = services_.capture();
  } else {
    const engine::Vec2 pixels = stage_.renderer().output_size();
    picture = engine::capture_view(
        stage_.viewport(), stage_.renderer(),
        {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y))});
  }
  screenshot = feedback_screenshot_encode(picture);
}

// Runs on each edit and after the form is emptied. sending_ is part of the test so that a change
// of text cannot enable Send during a sending.
void Feedback::text_changed() {
  parts_.text_label->set_text(parts_.text_edit->get_text());
  parts_.send->set_disabled(sending_ || parts_.text_edit->get_text().empty());
}

// Leaves Close and Community alone, so the player can leave the form during a sending. Enabling
// still keeps Send off while there is no text.
void Feedback::controls_enable(bool enabled) {
  parts_.send->set_disabled(!enabled || parts_.text_edit->get_text().empty());
  parts_.text_edit->editable = enabled;
  parts_.screenshot_box->set_disabled(!enabled);
  parts_.save_files_box->set_disabled(!enabled);
}

void Feedback::feedback_send() {
  if (sending_ || parts_.text_edit->get_text().empty()) return;
  // Set before the post, and cleared in popup_confirm rather than on the answer, so a second
  // report cannot start until the popup is confirmed.
  sending_ = true;
  controls_enable(false);

  std::vector<FeedbackAttachment> attachments;
  if (parts_.screenshot_box->is_pressed() && !screenshot.empty()) {
    attachments.push_back(
        {"screenshot.jpg", "image/jpg", engine::http_body_from_bytes(screenshot)});
  }
  if (parts_.save_files_box->is_pressed()) {
    // The files are read from disk at this moment, so the report holds what was last saved, not
    // the state in memory.
    if (auto profile = file_bytes(services_.profile->profile_path())) {
      attachments.push_back({"profile.json", "application/octet-stream", std::move(*profile)});
    }
    if (services_.run->loaded) {
      if (auto run = file_bytes(services_.run->run_path)) {
        attachments.push_back({"run.json", "application/octet-stream", std::move(*run)});
      }
    }
  }
  const bool multipart = parts_.screenshot_box->is_pressed() || parts_.save_files_box->is_pressed();
  if (url.empty()) {
    // Nowhere to send to: the player hears at once.
    engine::HttpResponse nowhere;
    nowhere.result = engine::HttpResult::CANNOT_CONNECT;
    request_completed(nowhere);
    return;
  }
  services_.http->post(
      feedback_request(url, request_headers, parts_.text_edit->get_text(), multipart, attachments),
      [this](const engine::HttpResponse& response) { request_completed(response); }, this);
}

// Success needs both a completed exchange and a status from 200 to 299: 204 counts, 302 and 404 do
// not. The body's key is the title's key plus _DESC, so both need a translation.
void Feedback::request_completed(const engine::HttpResponse& response) {
  success = response.succeeded() && response.status >= 200 && response.status <= 299;
  const std::string key = success ? "FEEDBACK_SEND_SUCCESS" : "FEEDBACK_SEND_FAILURE";
  parts_.title->set_text("[center]" + tr(key) + "[/center]");
  parts_.body->set_text("[center]" + tr(key + "_DESC") + "[/center]");
  parts_.feedback_popup->show();
}

void Feedback::popup_confirm() {
  sending_ = false;
  parts_.feedback_popup->hide();
  if (success) {
    parts_.text_edit->set_text("");
    parts_.screenshot_box->set_pressed_no_signal(false);
    parts_.save_files_box->set_pressed_no_signal(false);
    success = false;
    text_changed();
    close();
  }
  // Runs after either outcome; after a success the text is empty by now, so Send stays disabled
  // while the boxes and the text box open up again.
  controls_enable(true);
}

void Feedback::close() {
  parts_.form->hide();
}

void Feedback::social_invite() {
  services_.platform->social_invite(services_.settings->locale);
}
