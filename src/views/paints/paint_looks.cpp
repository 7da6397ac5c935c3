/*
 * Fills the catalogue of looks from the registered factories and dresses panels with private
 * copies of a look's materials.
 */
#include "views/paints/paint_looks.h"

#include "engine/canvas/panel.h"
#include "engine/core/random.h"
#include "engine/gfx/material.h"
#include "rules/content/content_services.h"

namespace {

constexpr double kSpinRotationMax = 50.0;

}  // namespace

void PaintLooks::load(const PaintVisualRegistry::Table& table) {
  clear();
  for (const auto& [key, factory] : table) {
    // A null factory, or one that returns null, is skipped and leaves its key without a look.
    if (auto look = factory ? factory() : nullptr) add(key, look, factory);
  }
}

PaintLooks& paint_looks() {
  return current_content_service<PaintLooks>();
}

std::shared_ptr<engine::Material> paint_set(const std::string& key, engine::Panel& main_node,
                                            engine::CanvasItem& shine_node) {
  const PaintVisual* look = paint_looks().get(key);
  if (!look) return nullptr;
  main_node.style().bg_color = look->bg_color;
  // Copied before the angle is set, since the catalogue's material is shared by all views of the
  // paint. The panel and the caller hold the same copy, so later parameter changes show on the
  // panel.
  std::shared_ptr<engine::Material> main = look->main_material->duplicate();
  // A look never shown twice the same: the angle is not part of any saved state.
  main->set_parameter("spin_rotation", engine::global_rng().randf_range(0.0, kSpinRotationMax));
  main_node.set_material(main);
  shine_node.set_material(look->shine_material->duplicate());
  return main;
}
