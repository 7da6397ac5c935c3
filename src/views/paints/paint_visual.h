// PaintVisual: the look of a paint, kept apart from its definition and found by its key.
//
// A look is a background colour for the paint's panel and two materials: the animated main
// surface (a swirl with the parameters "spin_rotation", "colour_1", "colour_2" and
// "colour_3") and the shine drawn over it. Each look is a small class in paints/visuals/ that
// sets its values in its constructor and registers itself like a definition; the views take
// copies of the materials to draw and animate.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "rules/content/definition_registry.h"

struct PaintVisual {
  virtual ~PaintVisual() = default;

  engine::Color bg_color = engine::WHITE;
  std::shared_ptr<engine::Material> main_material =
      std::make_shared<engine::Material>(engine::Material::Effect::SWIRL);
  std::shared_ptr<engine::Material> shine_material = std::make_shared<engine::Material>();
};

using PaintVisualRegistry = DefinitionRegistry<PaintVisual>;
