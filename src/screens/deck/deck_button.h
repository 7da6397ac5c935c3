// DeckButton: the button that shows how many cards a deck holds (the hat room's and the match
// room's). It grows while the pointer is over it and shrinks while it is held down; only its
// drawing ("Visual") scales, so its place in the layout never moves. Its `pressed` signal
// tells the room to open the deck viewer.
//
//   auto* deck = bar->add_child(std::make_unique<DeckButton>(stage));
//   deck->set_deck_count(static_cast<int>(run.deck.size()));
//   deck->pressed.connect(this, [this] { deck_viewer_open(); });
#pragma once

#include "engine/canvas/base_button.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class TextureRect;
class Tween;
}  // namespace engine
class RichTextLabelCustomFX;
class Stage;

class DeckButton : public engine::BaseButton {
 public:
  static constexpr const char* kIconPath = "icons/icon_deck.png";
  static constexpr engine::Vec2 kSize{120.0f, 120.0f};
  static constexpr double kPressSeconds = 0.2;    // down, and up again
  static constexpr double kHoverInSeconds = 0.3;  // the pointer enters
  static constexpr double kHoverOutSeconds = 0.2;

  // Settings
  engine::Vec2 hover_scale{1.3f, 1.3f};
  engine::Vec2 press_scale{0.25f, 0.25f};

  // `stage` must outlive the button.
  explicit DeckButton(Stage& stage);
  ~DeckButton() override;

  void set_deck_count(int count);

  // Parts
  engine::Control& visual() { return *visual_; }
  RichTextLabelCustomFX& deck_size() { return *deck_size_; }

  void gui_input(const engine::InputEvent& event) override;

 private:
  // One scale animation: a new one replaces the running one.
  void scale_to(engine::Vec2 scale, double seconds);

  engine::Control* visual_ = nullptr;
  RichTextLabelCustomFX* deck_size_ = nullptr;
  engine::ObjectRef<engine::Tween> scale_tween_;
};
