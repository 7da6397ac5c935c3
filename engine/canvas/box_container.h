// BoxContainer: children in a row (HBoxContainer) or a column (VBoxContainer).
//
// Each child gets its minimum length along the box; the room left over goes to the children
// that EXPAND, in proportion to their stretch ratios, except that a child whose share would
// be below its minimum keeps its minimum and the others share the rest. With no expanding
// child the row is placed by the alignment. Across the box, children follow their flags.
#pragma once

#include "engine/canvas/container.h"

namespace engine {

class BoxContainer : public Container {
 public:
  enum class Alignment { BEGIN, CENTER, END };

  explicit BoxContainer(bool vertical, std::string name = {});

  // Spacing and placement
  void set_separation(float separation) { separation_ = separation; }
  float get_separation() const { return separation_; }
  void set_alignment(Alignment alignment) { alignment_ = alignment; }
  Alignment get_alignment() const { return alignment_; }
  bool is_vertical() const { return vertical_; }

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  bool vertical_;
  float separation_ = 4.0f;
  Alignment alignment_ = Alignment::BEGIN;
};

class HBoxContainer : public BoxContainer {
 public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

class VBoxContainer : public BoxContainer {
 public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

}  // namespace engine
