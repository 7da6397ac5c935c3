/*
 * Steps the turn's progress and derives each face's visibility and width from it; nothing is
 * stored here, so the caller keeps the progress between frames.
 */
#include "views/cards/card_reveal.h"

#include <algorithm>

double card_reveal_progress_step(double progress, bool face_up, double delta, double reveal_time) {
  // A time of zero or less finishes the turn in one step instead of dividing by it.
  const double change = reveal_time > 0.0 ? delta / reveal_time : 1.0;
  return std::clamp(progress + (face_up ? change : -change), 0.0, 1.0);
}

CardFaces card_faces(double progress) {
  CardFaces faces;
  if (progress < 0.5) {
    // Progress 0.25 gives a back of half width.
    faces.back_scale_x = static_cast<float>((0.5 - progress) * 2.0);
    return faces;
  }
  faces.back_visible = false;
  faces.back_scale_x = 0.0f;
  faces.front_visible = true;
  faces.front_scale_x = static_cast<float>((progress - 0.5) * 2.0);
  return faces;
}
