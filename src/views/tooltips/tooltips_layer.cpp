/*
 * Sets up a full-screen layer that ignores the mouse and owns both the hidden template and the
 * stacks added to it.
 */
#include "views/tooltips/tooltips_layer.h"

#include "views/tooltips/tooltip_group.h"

TooltipsLayer::TooltipsLayer(engine::TextServices& services)
    : Control("TooltipsLayer"), services_(services) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_z_index(kZIndex);
  // Makes the z index absolute, so the parent's own index does not shift it.
  set_z_as_relative(false);
  set_pause_mode(engine::PauseMode::ALWAYS);
  // The child list owns the template; `template_` only points to it.
  template_ = add_child(std::make_unique<TooltipGroup>());
  template_->set_visible(false);
}

TooltipsLayer::~TooltipsLayer() = default;

TooltipGroup* TooltipsLayer::stack_add(std::unique_ptr<TooltipGroup> stack) {
  return add_child(std::move(stack));
}
