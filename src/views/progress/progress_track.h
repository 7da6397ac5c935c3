// ProgressTrack: the hat room's small view of how far the run has come: a bar with one dot
// per level of the cat's run, cleared levels filled, every fifth a larger milestone, and an
// arrow bobbing over the level being played; past the last level, an endless track of five
// dots that cycles. The caption above tells the levels done and the levels of the run.
//
//   auto* track = room->add_child(std::make_unique<ProgressTrack>(stage, run));
//   track->set_size({1000, 120});
//
// It reads the run's level and cat when it enters the screen, and lays its dots out again
// whenever the bar changes size.
#pragma once

#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "views/progress/progress_layout.h"

namespace engine {
class NinePatchRect;
class TextureRect;
class Tween;
}  // namespace engine
class PlayerRun;
class RichTextLabelCustomFX;
class Stage;

// The track's parts, made once when it is built; the dots come with each layout.
struct ProgressTrackParts {
  RichTextLabelCustomFX* goal_text = nullptr;  // "GoalText"
  engine::TextureRect* bar = nullptr;          // "Bar", 6 px high
  engine::Control* dots = nullptr;             // "Bar/Dots"
  engine::TextureRect* arrow = nullptr;        // none until laid out
};

class ProgressTrack : public engine::Control {
 public:
  static constexpr const char* kDotBlank = "gui/track_dot.png";
  static constexpr const char* kDotFilled = "gui/track_dot_filled.png";
  static constexpr const char* kDotRareBlank = "gui/track_dot_rare.png";
  static constexpr const char* kDotRareFilled = "gui/track_dot_rare_filled.png";
  static constexpr const char* kArrow = "gui/track_arrow.png";
  static constexpr float kBarHeight = 6.0f;

  // `stage` and `run` must outlive the view.
  ProgressTrack(Stage& stage, const PlayerRun& run);
  ~ProgressTrack() override;

  void layout_dots();

  int dot_count = 0;  // the cat's levels, when the view entered the screen
  const TrackLayout& track() const { return track_; }
  // The dot views of the last layout, in track order.
  const std::vector<engine::TextureRect*>& dot_views() const { return dot_views_; }
  const ProgressTrackParts& parts() const { return parts_; }

  void on_enter_tree() override;

 private:
  void bar_place();

  Stage& stage_;
  const PlayerRun& run_;
  ProgressTrackParts parts_;
  TrackLayout track_;
  std::vector<engine::TextureRect*> dot_views_;
  engine::ObjectRef<engine::Tween> bob_tween_;
};
