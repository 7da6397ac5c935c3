// Shared pieces of the canvas tests: a tree with a viewport, drawn on the null renderer, and
// a probe item that records how it was asked to draw.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_draw.h"
#include "engine/canvas/control.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/scene/scene_tree.h"

namespace canvas_test {

// One draw as the probe saw it: the transform and modulate the canvas held at the moment draw()
// ran, so tests check the values that reach drawing rather than the node's own settings.
struct DrawRecord {
  std::string name;
  engine::Transform2D transform;
  engine::Color color;
};

// Records each draw() call into a shared list.
template <class Base>
class Probe : public Base {
 public:
  Probe(std::string name, std::vector<DrawRecord>* records)
      : Base(std::move(name)), records_(records) {}
  void draw(engine::CanvasDraw& canvas) override {
    records_->push_back({this->get_name(), canvas.transform(), canvas.modulate()});
  }

 private:
  // Borrowed from the fixture, not owned; probes in one test append to the same list, so its order
  // is the draw order.
  std::vector<DrawRecord>* records_;
};

class CanvasTest : public ::testing::Test {
 protected:
  engine::SceneTree tree;
  // Needs the tree above it to be built first, since members initialise in declaration order. The
  // tree owns the viewport.
  engine::Viewport* viewport =
      tree.get_root()->add_child(std::make_unique<engine::Viewport>("Viewport"));
  engine::NullRenderer renderer{{1920, 1080}};
  std::vector<DrawRecord> records;

  template <class T = engine::Node2D>
  Probe<T>* probe(const std::string& name, engine::Node* parent = nullptr) {
    // Without a parent the probe goes straight under the viewport.
    return (parent ? parent : viewport)->add_child(std::make_unique<Probe<T>>(name, &records));
  }
  template <class T, class... Args>
  T* add(engine::Node* parent, Args&&... args) {
    return parent->add_child(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Clears first, so the names describe a single frame. The records stay behind for record_of().
  std::vector<std::string> drawn_names() {
    records.clear();
    viewport->render(renderer);
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.name);
    return names;
  }
  const DrawRecord& record_of(const std::string& name) const {
    for (const auto& record : records)
      if (record.name == name) return record;
    // A static blank keeps the returned reference valid after a miss, so the test fails with a
    // message instead of crashing.
    static const DrawRecord none{};
    ADD_FAILURE() << name << " was not drawn";
    return none;
  }
};

}  // namespace canvas_test
