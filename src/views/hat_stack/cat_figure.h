// CatFigure: the cat under the hat stack, drawn from its parts at the cat's look points, and
// its small life: it blinks, looks at the pointer, breathes, moves its mouth and its tail.
//
// Parts, back to front: the tail on its pivot, the eye background, the pupils in their eye
// centres, the body, the mouth, the accessory. The stack owns the figure inside its cat node
// and feeds it the pointer; everything else the figure animates by itself.
#pragma once

#include <memory>

#include "engine/canvas/node_2d.h"
#include "engine/core/object.h"

namespace engine {
class Sprite;
class TextureCache;
class Tween;
}  // namespace engine

class CatData;

// The pieces the cat is drawn with, made once when the figure is built: each feature
// hangs from its centre node, which the figure moves.
struct CatFigureParts {
  engine::Node2D* tail_pivot = nullptr;
  engine::Sprite* cat_tail = nullptr;
  engine::Node2D* eye_background_center = nullptr;
  engine::Sprite* eye_background = nullptr;
  engine::Node2D* left_eye_center = nullptr;
  engine::Node2D* right_eye_center = nullptr;
  engine::Sprite* left_pupil = nullptr;
  engine::Sprite* right_pupil = nullptr;
  engine::Sprite* cat_image = nullptr;  // "CatImage", the breathing material
  engine::Node2D* mouth_center = nullptr;
  engine::Sprite* mouth = nullptr;
  engine::Node2D* accessory_center = nullptr;
  engine::Sprite* accessory = nullptr;
};

class CatFigure : public engine::Node2D {
 public:
  explicit CatFigure(engine::TextureCache& textures);
  ~CatFigure() override;

  // Shows a cat: its pictures and points; starts the tail and the mouth and, with
  // `blink_enabled`, schedules the first blink at the end of the frame.
  void cat_data_set(const CatData& cat_data, bool blink_enabled, double blink_time);
  // Mouth picture 1, 2 or 3.
  void mouth_show(int image);
  int mouth_shown() const { return mouth_image_; }
  // One frame: breathing from the seconds the stack has run, and, with a pointer (canvas
  // coordinates), the pupils following it at `eye_follow_speed`.
  void breathe(double seconds);
  void pupils_follow(engine::Vec2 pointer_global, float eye_follow_speed, double delta);
  bool blinking() const { return blinking_; }

  void on_enter_tree() override;

  // --- Layout, by name ---
  const CatFigureParts& parts() const { return parts_; }

 private:
  void animations_start();
  void blink_schedule();
  void mouth_schedule();
  void tail_squash_start();
  void tail_sway_start();

  engine::TextureCache& textures_;
  const CatData* cat_data_ = nullptr;
  double blink_time_ = 0.12;
  bool blink_enabled_ = true;
  bool animations_pending_ = false;  // shown before entering the screen: they start there
  bool blinking_ = false;
  int mouth_image_ = 1;
  CatFigureParts parts_;
  // One animation per purpose.
  engine::ObjectRef<engine::Tween> blink_tween_;
  engine::ObjectRef<engine::Tween> mouth_tween_;
  engine::ObjectRef<engine::Tween> tail_squash_tween_;
  engine::ObjectRef<engine::Tween> tail_sway_tween_;
};
