// TooltipsLayer: the screen-wide layer above every screen that the tooltip stacks live on.
// It holds the template stack "TooltipGroup" (hidden) and receives the stacks that the
// views' Tooltips build, so a stack is never clipped, covered or scaled by its view.
//
// The game adds one above its screens and hands it to the views' Tooltips in their services:
//
//   stage.viewport().add_child(std::make_unique<TooltipsLayer>(stage.text_services()));
//
// It takes no pointer input (the views below it keep their hover), draws above the screens
// wherever it sits among them, and keeps running while the game is paused, so the views of
// the pause menu's deck viewer get their tooltips too.
#pragma once

#include <memory>

#include "engine/canvas/control.h"

namespace engine {
struct TextServices;
}
class TooltipGroup;

class TooltipsLayer : public engine::Control {
 public:
  static constexpr int kZIndex = 100;  // above the screens and their own raised views

  explicit TooltipsLayer(engine::TextServices& services);
  ~TooltipsLayer() override;

  // The template every stack is copied from.
  const TooltipGroup& group_template() const { return *template_; }
  // Adds a stack; gives it back.
  TooltipGroup* stack_add(std::unique_ptr<TooltipGroup> stack);
  // What the boxes' labels draw with.
  engine::TextServices& text_services() const { return services_; }

 private:
  engine::TextServices& services_;
  TooltipGroup* template_ = nullptr;
};
