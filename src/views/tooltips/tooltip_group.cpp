#include "views/tooltips/tooltip_group.h"

TooltipGroup::TooltipGroup() : VBoxContainer("TooltipGroup") {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_custom_minimum_size({kWidth, 0.0f});
  set_size({kWidth, 0.0f});
  // A new stack stays see-through until it is placed and faded in.
  set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

std::unique_ptr<TooltipGroup> TooltipGroup::duplicate() const {
  auto copy = std::make_unique<TooltipGroup>();
  copy->set_custom_minimum_size(get_custom_minimum_size());
  copy->set_size({get_size().x, 0.0f});
  copy->set_separation(get_separation());
  copy->set_alignment(get_alignment());
  copy->set_modulate(get_modulate());
  copy->set_visible(is_visible());
  copy->set_mouse_filter(get_mouse_filter());
  return copy;
}

void TooltipGroup::layout_children() {
  set_size({get_size().x, 0.0f});  // grows back to what the boxes need
  VBoxContainer::layout_children();
}
