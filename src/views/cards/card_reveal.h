// The turn of a card between its back and its front: a progress from 0 (back) to 1 (front)
// that follows the face the card should show, and the widths of the two faces it gives.
// The back narrows to nothing over the first half, then the front widens over the second.
#pragma once

struct CardFaces {
  bool back_visible = true;
  float back_scale_x = 1.0f;
  bool front_visible = false;
  float front_scale_x = 0.0f;
};

// One frame of the turn towards the front (`face_up`) or the back; `reveal_time` is a full turn.
double card_reveal_progress_step(double progress, bool face_up, double delta, double reveal_time);
CardFaces card_faces(double progress);
