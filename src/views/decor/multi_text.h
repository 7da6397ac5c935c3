// MultiText: the "+N" popup of a multiplier gain. It grows, shrinks away, fades and frees
// itself; the match room keeps no reference to it. Its box is never smaller than
// kMinimumSize, and its text is drawn in the middle of the box.
//
//   auto* popup = effects->add_child(std::make_unique<MultiText>(stage.text_services()));
//   popup->setup(2, bar_centre);
//
// Of the game's own text effects it knows only "bonus".
#pragma once

#include "engine/core/color.h"
#include "engine/text/rich_text_label.h"

class MultiText : public engine::RichTextLabel {
 public:
  static constexpr engine::Vec2 kMinimumSize{100.0f, 80.0f};
  static constexpr engine::Color kTextColor = engine::Color::from_rgba8(0xeb, 0x40, 0x34);
  // The thick text look of the game's labels.
  static constexpr int kFontSize = 56;
  static constexpr int kOutlineSize = 16;

  explicit MultiText(engine::TextServices& services);

  // Shows "+multi" centred on the screen position `start_pos` and starts the animation.
  void setup(int multi, engine::Vec2 start_pos);

  void on_enter_tree() override;
  void draw(engine::CanvasDraw& canvas) override;

 private:
  bool set_up_ = false;
};
