// Feedback: the layer above every screen that holds the in-game feedback form: a text box,
// a box to attach a screenshot, a box to attach the save files, and Send. F7 opens it
// anywhere (the pause menu opens it too); the screenshot is taken as it opens, so it shows
// the game and not the form. Send posts one report to the makers' service and shows whether
// it arrived. After a success the form empties and closes; after a failure it stays as it
// was, so the player can send again. The text and ticks stay across closing and reopening.
//
// A build without a service address reports a failure at once and sends nothing.
//
//   stage.overlays().add_child(std::make_unique<Feedback>(stage, services));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_layer.h"
#include "engine/gfx/image.h"
#include "engine/input/input_listener.h"

namespace engine {
class AudioServer;
class CheckButton;
class ColorRect;
class Control;
class HttpClient;
class Panel;
class RichTextLabel;
class TextEdit;
struct HttpResponse;
}  // namespace engine
class ButtonExt;
class InputExt;
class Platform;
class PlayerProfile;
class PlayerRun;
class PlayerSettings;
class Stage;

// Everything given must outlive the form.
struct FeedbackServices {
  engine::HttpClient* http = nullptr;
  const PlayerProfile* profile = nullptr;  // its file
  const PlayerRun* run = nullptr;          // its file, when a run is loaded
  Platform* platform = nullptr;            // the community invitation
  const PlayerSettings* settings = nullptr;
  InputExt* input_ext = nullptr;
  engine::AudioServer* audio = nullptr;
  std::string service_url;  // the service's base address; empty: nothing is ever sent
  std::string version_text;
  // The game's view as it shows now; none: the stage's view drawn once more.
  std::function<engine::Image()> capture;
};

// The screenshot as it is sent: at most 1920 pixels wide, as JPEG.
std::vector<std::uint8_t> feedback_screenshot_encode(const engine::Image& picture);

// The feedback screen's parts, made once when it is built: the form and the popup that
// answers a sending.
struct FeedbackParts {
  engine::Control* form = nullptr;
  engine::ColorRect* blur = nullptr;
  engine::ColorRect* backdrop = nullptr;
  engine::Panel* panel = nullptr;
  engine::TextEdit* text_edit = nullptr;
  engine::RichTextLabel* text_label = nullptr;
  engine::CheckButton* screenshot_box = nullptr;
  engine::CheckButton* save_files_box = nullptr;
  ButtonExt* send = nullptr;
  ButtonExt* close_button = nullptr;
  ButtonExt* community_button = nullptr;
  engine::Panel* feedback_popup = nullptr;
  engine::RichTextLabel* title = nullptr;
  engine::RichTextLabel* body = nullptr;
  ButtonExt* popup_confirm_button = nullptr;
};

class Feedback : public engine::CanvasLayer, public engine::InputListener {
 public:
  static constexpr int kLayer = 90;  // above the tooltips, below the transition's white
  static constexpr int kScreenshotMaxWidth = 1920;
  static constexpr float kBackdropOverhang = 100.0f;

  Feedback(Stage& stage, FeedbackServices services);
  ~Feedback() override;

  // Operations
  void display();
  void text_changed();
  void feedback_send();
  void popup_confirm();
  void close();
  void social_invite();

  // Fields
  std::string url;
  std::vector<std::string> request_headers;
  std::vector<std::uint8_t> screenshot;
  bool success = false;

  bool is_shown() const;
  bool is_sending() const { return sending_; }

  // Parts
  const FeedbackParts& parts() const { return parts_; }

  void on_enter_tree() override;
  void unhandled_input(const engine::InputEvent& event) override;

 private:
  void parts_make();
  engine::RichTextLabel* label_add(engine::Control& parent, engine::Vec2 position,
                                   engine::Vec2 size, const std::string& text);
  ButtonExt* button_add(engine::Control& parent, const std::string& name, engine::Vec2 position,
                        const std::string& text_key);
  engine::CheckButton* box_add(const std::string& name, engine::Vec2 position,
                               const std::string& text_key);
  void backdrop_fit();
  void screenshot_take();
  void controls_enable(bool enabled);
  void request_completed(const engine::HttpResponse& response);

  Stage& stage_;
  FeedbackServices services_;
  bool sending_ = false;
  FeedbackParts parts_;
};
