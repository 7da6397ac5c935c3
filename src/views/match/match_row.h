// MatchRow: the row above the match board that shows one MatchView per match of the round,
// in index order. It shows a window of at most `match_view_max_show` views, scrolls it with
// two buttons and by the room's requests, grows as views are added, and tilts toward the
// pointer: the panel and its views are drawn on a nested canvas whose picture is shown with
// the "tilt" material, and the pointer reaches the views through that picture. A shadow under
// the panel slides against the tilt.
//
//   auto* row = room->add_child(std::make_unique<MatchRow>(stage, audio));
//   row->animation_round_start();
//   row->match_view_add(std::make_unique<MatchView>(...));
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class AudioServer;
class Button;
class Material;
class Panel;
class SubViewportContainer;
class Tween;
}  // namespace engine
class InputExt;
class MatchView;
class Stage;

struct MatchRowParts {
  engine::SubViewportContainer* picture = nullptr;  // shows the nested canvas, tilted
  engine::Panel* shadow = nullptr;                  // under the panel, in the picture
  engine::Panel* inner = nullptr;      // "%Inner", the visible panel (on the nested canvas)
  engine::Control* scroll = nullptr;   // the scroll area, clipping
  engine::Control* content = nullptr;  // "%Content", the views in order
  engine::Button* scroll_left = nullptr;
  engine::Button* scroll_right = nullptr;
};

class MatchRow : public engine::Control {
 public:
  static constexpr engine::Vec2 kSize{1000.0f, 260.0f};
  static constexpr float kViewStride = 160.0f;
  static constexpr float kInnerHeight = 180.0f;

  MatchRow(Stage& stage, engine::AudioServer& audio);
  ~MatchRow() override;

  // --- Settings ---
  engine::Vec2 tilt_max_angle{15.0f, 15.0f};
  engine::Vec2 tilt_range{700.0f, 500.0f};
  double follow_speed = 8.6;
  engine::Control* shadow_node = nullptr;
  float shadow_move_amount = -12.0f;
  int match_view_max_show = 4;

  // --- Operations ---
  MatchView* match_view_add(std::unique_ptr<MatchView> view);
  void scroll_to_leftmost_i(int i);
  void scroll_to_rightmost_i(int i);
  void scroll_left();
  void scroll_right();
  void animation_round_start();
  // Where the cards of match i fly, on the canvas.
  engine::Vec2 animation_get_cards_target_position(int i) const;
  void tutorial_display_on();
  void tutorial_display_off();
  // The parent's size changed: centred at its top, the material told the size.
  void parent_resized(engine::Vec2 parent_size);
  // Where the pointer is, in the row's coordinates (the picture's and the room's motion
  // events, or a test).
  void pointer_set(engine::Vec2 local);

  // --- State ---
  int scroll_leftmost_i = 0;
  engine::Vec2 tilt_current;
  engine::Vec2 tilt_target;
  engine::Vec2 shadow_rest;
  engine::Vec2 shadow_offset;
  float scroll_offset = 0.0f;  // the scroll area's horizontal offset, in whole pixels

  const std::vector<MatchView*>& views() const { return views_; }
  const MatchRowParts& parts() const { return parts_; }
  engine::Material& material() { return *material_; }
  // The inner width the row grows to for its views.
  float inner_width_target() const;

  void process(double delta) override;

 private:
  void scroll_offset_set(float offset);
  void scroll_layout();
  void shadow_follow(float follow);
  // Keeps the direction actions out of the views: the room moves the focus with them.
  bool lets_in(const engine::InputEvent& event) const;
  engine::Button* button_make(Stage& stage, const char* name, const char* text);

  MatchRowParts parts_;
  std::shared_ptr<engine::Material> material_;
  std::vector<MatchView*> views_;
  engine::Vec2 pointer_;
  engine::ObjectRef<engine::Tween> scroll_tween_;
  engine::ObjectRef<engine::Tween> size_tween_;
};
