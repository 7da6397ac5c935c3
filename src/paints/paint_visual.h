// PaintVisual: the look of a paint, kept apart from its definition and found by its key.
//
// A look is a background colour for the paint's panel and two materials: the animated main
// surface, with a swirl angle and three colours, and the shine drawn over it. This holds the
// values only; the views draw them. Each look is a small class in paints/visuals/ that sets
// its values in its constructor and registers itself like a definition.
#pragma once

#include <string>

#include "content_look.h"

struct PaintMaterial {
  std::string shader;          // the name of the surface effect
  float spin_rotation = 0.0f;  // "spin_rotation"; set anew at random each time it is shown
  ContentColor colour_1;       // "colour_1"
  ContentColor colour_2;       // "colour_2"
  ContentColor colour_3;       // "colour_3"
};

struct PaintVisual {
  virtual ~PaintVisual() = default;

  ContentColor bg_color;  // white unless a look sets it
  PaintMaterial main_material;
  PaintMaterial shine_material;
};
