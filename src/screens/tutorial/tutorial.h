// Tutorial: the overlay that explains a screen the first time the player meets it. It dims
// the screen, shows its slides one after the other in a box (text, an optional card picture,
// a continue button), lets each slide raise a part of the screen above the dimming, and after
// the last slide records in the settings that this tutorial is finished.
//
// The room decides when a tutorial is due (its key missing from the settings' `tutorials`),
// builds the slides, adds the overlay to its screen, places the box and frees the overlay on
// `tutorial_done`:
//
//   auto* tutorial = screen->add_child(
//       std::make_unique<Tutorial>(stage, settings, input_ext, audio));
//   tutorial->content().set_position({560, 620});
//   tutorial->tutorial_done.connect(this, [this, tutorial] { tutorial->queue_free(); ... });
//   tutorial->start("shop", std::move(slides));
//
// A game quit in the middle of a tutorial shows it again next time: it is recorded only when
// its last slide is left.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/signal.h"
#include "screens/tutorial/slide.h"

namespace engine {
class AudioServer;
class ColorRect;
class Panel;
class TextureRect;
}  // namespace engine
class ButtonExt;
class InputExt;
class PlayerSettings;
class RichTextLabelCustomFX;
class Stage;

// The tutorial box's parts, made once when it is built.
struct TutorialParts {
  engine::ColorRect* backdrop = nullptr;
  engine::Panel* content = nullptr;
  RichTextLabelCustomFX* label = nullptr;
  engine::TextureRect* card_image = nullptr;
  ButtonExt* continue_button = nullptr;
  RichTextLabelCustomFX* button_label = nullptr;
};

// What the overlay reaches; everything given outlives it.
struct TutorialServices {
  PlayerSettings& settings;  // the tutorials seen, where it marks its own when it ends
  InputExt& input_ext;       // its button's look follows the device in use
  engine::AudioServer& audio;
};

class Tutorial : public engine::Control {
 public:
  static constexpr const char* kCardKey = "c001";     // the card the box shows
  static constexpr float kBackdropOverhang = 100.0f;  // past every edge of the canvas
  static constexpr float kLabelDrop = 600.0f;
  static constexpr float kLabelTurnDegrees = 15.0f;

  // Everything given must outlive the overlay; the continue button needs the input layer and
  // the sound server.
  Tutorial(Stage& stage, const TutorialServices& services);
  ~Tutorial() override;

  // Begins the tutorial `key` with its slides (at least one).
  void start(std::string key, std::vector<Slide> slides);
  // The continue button's press. Presses while a slide is leaving are ignored.
  void button_pressed();

  // Emitted once the last slide has been left and the dimming has faded out.
  engine::Signal<> tutorial_done;

  // Fields
  std::string key;
  std::vector<Slide> slides;
  int slide_i = 0;

  // Parts: the box (callers place it before start) and what it holds.
  const TutorialParts& parts() const { return parts_; }

  void on_enter_tree() override;

 private:
  void parts_make(Stage& stage, InputExt& input_ext, engine::AudioServer& audio);
  void box_fit();
  void button_label_set(const std::string& text);
  void backdrop_fit();
  void slide_show();
  void slide_left();  // the label has dropped away
  void finish();

  Stage& stage_;
  PlayerSettings& settings_;
  TutorialParts parts_;
  bool card_image_shown_ = false;
  bool leaving_ = true;  // no slide to leave before start, nor while one is leaving
};
