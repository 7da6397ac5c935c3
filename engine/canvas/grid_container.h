// GridContainer: children in rows of `columns`, left to right, top to bottom.
//
// A column is as wide as its widest child's minimum, a row as tall as its tallest; the room
// left over is shared equally by the columns (rows) that hold a child that EXPANDs that way.
#pragma once

#include "engine/canvas/container.h"

namespace engine {

class GridContainer : public Container {
 public:
  using Container::Container;

  // Shape and spacing
  void set_columns(int columns) { columns_ = columns > 0 ? columns : 1; }
  int get_columns() const { return columns_; }
  void set_h_separation(float separation) { h_separation_ = separation; }
  void set_v_separation(float separation) { v_separation_ = separation; }

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  struct Lines {
    std::vector<float> widths;
    std::vector<float> heights;
    std::vector<bool> expand_columns;
    std::vector<bool> expand_rows;
  };
  Lines measure(const std::vector<Control*>& children) const;

  int columns_ = 1;
  float h_separation_ = 4.0f;
  float v_separation_ = 4.0f;
};

}  // namespace engine
