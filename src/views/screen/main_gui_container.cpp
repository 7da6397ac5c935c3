/*
 * Keeps the four margins of a full-canvas container in step with the canvas, asking screen_margins
 * for them on entering the tree and at each canvas_resized signal.
 */
#include "views/screen/main_gui_container.h"

#include <array>

#include "engine/canvas/viewport.h"
#include "media/stage/stage.h"
#include "views/screen/screen_margins.h"

MainGUIContainer::MainGUIContainer(Stage& stage, std::string name)
    : engine::MarginContainer(std::move(name)), stage_(stage) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  stage_.canvas_resized.connect(this, [this] { resize(); });
}

void MainGUIContainer::on_enter_tree() {
  resize();
}

void MainGUIContainer::resize() {
  const std::array<int, 4> margins = screen_margins(
      stage_.screen_area(), stage_.viewport().get_size(), {min_aspect_ratio, max_aspect_ratio});
  // Relies on engine::Side counting left, top, right, bottom from 0, the order in which
  // screen_margins fills the array.
  for (int side = engine::SIDE_LEFT; side <= engine::SIDE_BOTTOM; ++side) {
    set_margin(static_cast<engine::Side>(side), static_cast<float>(margins[side]));
  }
}
