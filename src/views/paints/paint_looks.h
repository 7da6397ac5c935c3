// PaintLooks: the catalogue of paint looks, one of each registered look class, found by the
// paint's key.
//
// The looks belong to the views: the registry of the rules knows the paints' definitions,
// this catalogue what they look like. Every registered look stays, also those of paints out of
// play. The application context loads one catalogue at start-up and installs it for as long
// as it lives (ContentServiceInstall<PaintLooks>); tests add looks of their own to it.
//
//   paint_looks().add("p990", std::make_shared<GreenLook>());
//   auto swirl = paint_set("p990", main_panel, shine_panel);
#pragma once

#include <memory>
#include <string>

#include "rules/content/definition_map.h"
#include "views/paints/paint_visual.h"

namespace engine {
class CanvasItem;
class Material;
class Panel;
}  // namespace engine

class PaintLooks : public DefinitionMap<PaintVisual> {
 public:
  // Replaces the catalogue by one look of each class of the table, in key order.
  void load(const PaintVisualRegistry::Table& table = PaintVisualRegistry::factories());
};

// The installed catalogue, or an empty one while none is.
PaintLooks& paint_looks();

// Puts the look of a paint on a card's or a paint's panels: the look's background colour on
// the main panel, a copy of its main material (at a random swirl angle, from the global
// generator) and of its shine material. Gives the main panel's copy for the caller to
// animate, or none (leaving the panels as they are) when the key has no look.
std::shared_ptr<engine::Material> paint_set(const std::string& key, engine::Panel& main_node,
                                            engine::CanvasItem& shine_node);
