/*
 * Sets the thickness of both scroll bars on entering the tree.
 */
#include "views/widgets/scroll_container_ext.h"

#include <utility>

#include "engine/canvas/scroll_bar.h"

ScrollContainerExt::ScrollContainerExt(std::string name)
    : engine::ScrollContainer(std::move(name)) {}

void ScrollContainerExt::on_enter_tree() {
  // Only the thickness gets a minimum; the 0 puts none on the bar's length.
  get_h_scroll_bar()->set_custom_minimum_size({0.0f, kBarThickness});
  get_v_scroll_bar()->set_custom_minimum_size({kBarThickness, 0.0f});
}
