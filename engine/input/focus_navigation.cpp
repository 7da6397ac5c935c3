/*
 * Walks a viewport's node tree depth first and keeps the best-scoring focus candidate for one
 * direction. The search state is a local object built anew for each call, so nothing carries over
 * between calls.
 */
#include "engine/input/focus_navigation.h"

#include <cmath>
#include <limits>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"

namespace engine {

namespace {

Vec2 direction_vector(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::UP:
      return {0, -1};
    case FocusDirection::DOWN:
      return {0, 1};
    case FocusDirection::LEFT:
      return {-1, 0};
    case FocusDirection::RIGHT:
      return {1, 0};
  }
  return {};
}

struct Search {
  const Control* from;
  Vec2 origin;
  Vec2 direction;
  Control* best = nullptr;
  float best_score = std::numeric_limits<float>::infinity();

  // The starting control and controls that refuse focus are passed over as candidates, but their
  // children are still searched. A blocked control cuts off its whole subtree.
  void visit(Node* node) {
    auto* control = dynamic_cast<Control*>(node);
    if (control && control->is_focus_blocked()) return;  // a region switched off
    if (control && control != from && control->get_focus_mode() == FocusMode::ALL &&
        control->can_take_focus()) {
      Vec2 to = control->get_global_rect().center() - origin;
      float ahead = to.dot(direction);
      float across = std::abs(to.cross(direction));
      // Moving right, a control 100 ahead and level scores 100, while one 60 ahead and 30 across
      // scores 60 + 2 * 30 = 120 and loses.
      float score = ahead + 2.0f * across;
      if (ahead > 0.0f && score < best_score) {
        best = control;
        best_score = score;
      }
    }
    for (int k = 0; k < node->get_child_count(); ++k) {
      Node* child = node->get_child(k);
      if (!dynamic_cast<Viewport*>(child)) visit(child);  // a nested viewport has its own focus
    }
  }
};

}  // namespace

Control* focus_neighbour(const Control& from, FocusDirection direction) {
  Viewport* viewport = from.get_viewport();
  if (!viewport) return nullptr;
  Search search{&from, from.get_global_rect().center(), direction_vector(direction)};
  search.visit(viewport);
  return search.best;
}

}  // namespace engine
