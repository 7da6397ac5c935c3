// ShowcaseScreen: the one screen the game shows until its first real screen lands, and only
// until then: it stands in for the screens and goes away with the first of them.
//
// It puts the engine's services on show: a warm backdrop, cards of the trash group and of the
// cats' starting decks face up and a few face down, a styled panel, and a click anywhere
// bursts sparks under the pointer and plays the click sound. A rich-text label on the panel
// shows every markup tag and every glyph effect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Node2D;
class Panel;
class ParticleEmitter;
}  // namespace engine
class GameData;
class RichTextLabelCustomFX;
class ShowcaseCard;
class Stage;

// The showcase's parts, made once when it is built.
struct ShowcaseParts {
  engine::Panel* text_panel = nullptr;
  RichTextLabelCustomFX* label = nullptr;
  engine::Node2D* bursts = nullptr;
};

class ShowcaseScreen : public engine::Control {
 public:
  static constexpr const char* kClickSound = "audio/ui_button_click_2.wav";

  // Reads the cards from `data` and plays on `audio`; everything given must outlive the screen.
  ShowcaseScreen(Stage& stage, engine::AudioServer& audio, const GameData& data);
  ~ShowcaseScreen() override;

  // What it shows, for tests
  const std::vector<ShowcaseCard*>& cards() const { return cards_; }
  const ShowcaseParts& parts() const { return parts_; }
  // The bursts running now, one emitter each, in the order of the clicks.
  const engine::AudioPlayer& click_sound() const { return *click_sound_; }

  void gui_input(const engine::InputEvent& event) override;

 private:
  void backdrop_add(Stage& stage);
  void cards_add(Stage& stage, const GameData& data, engine::Control& table);
  void text_panel_add(Stage& stage, engine::Control& table);
  void burst_template_make(Stage& stage);
  void burst_at(engine::Vec2 point);

  std::vector<ShowcaseCard*> cards_;
  ShowcaseParts parts_;
  std::unique_ptr<engine::ParticleEmitter> burst_template_;
  std::unique_ptr<engine::AudioPlayer> click_sound_;
};

// The cards it shows face up, in order: the trash group, then each cat's starting deck (each
// card once), as the content registry has them.
std::vector<std::string> showcase_card_keys(const GameData& data);
