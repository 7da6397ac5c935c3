// Tooltips: the tooltip helper of one hoverable view (a card, hat, paint, booster pack or
// scored match).
//
// While the view says it is hovered (`enabled`) and has something to explain (`data`), the
// helper counts `delay` seconds, builds a stack of boxes on the tooltip layer, places it
// beside the view by `anchor` and the view's markers on the next frame (once its size is
// known) and fades it in; when the hover ends it fades the stack out. Each hover waits the
// whole delay from its own start. The stack belongs to the layer, not the view: when the view
// leaves the screen tree its stack fades out, so none outlives it by more than the fade.
//
//   tooltips_ = std::make_unique<Tooltips>(*this, services.tooltips);
//   tooltips_->marker = marker_right;   // "TooltipsMarkerRight"
//   tooltips_->marker_alt = marker_left;  // "TooltipsMarkerLeft"
//   ... on hover: tooltips_->enabled = true; in process(): tooltips_->process(delta);
//
// Owners use only the constructor, the fields and process(); the rest is the helper's steps.
#pragma once

#include <vector>

#include "engine/canvas/canvas_item.h"
#include "engine/core/object.h"
#include "engine/io/json.h"
#include "engine/scene/tween.h"
#include "views/tooltips/tooltips_anchor.h"

class PlayerRun;
class TooltipGroup;
class TooltipsLayer;

// What a view's tooltips need from the game. Everything given must outlive the helper.
struct TooltipsServices {
  TooltipsLayer* layer = nullptr;  // where the stacks show; none: they never show
  const PlayerRun* run = nullptr;  // whose deck the type captions count; none: no run loaded
};

class Tooltips : public engine::Object {
 public:
  // Follows `node`'s leaving of the screen tree.
  Tooltips(engine::Node& node, TooltipsServices services);
  ~Tooltips() override;
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // --- Fields ---
  double fade = 0.2;     // seconds of the fade in and of the fade out
  double delay = 0.3;    // seconds of hover before the stack is built
  int separation = 10;   // pixels between the boxes, and between the stack and its marker
  double width = 600.0;  // the stack's width as the placement assumes it
  engine::ObjectRef<engine::Node> node;
  engine::ObjectRef<engine::CanvasItem> marker;      // the view's right-hand marker
  engine::ObjectRef<engine::CanvasItem> marker_alt;  // the view's left-hand marker
  Anchor anchor = Anchor::TOP_AUTO;
  // One dictionary per box, top to bottom ("title", "body", "type_icons", "flavour",
  // "border", "types"); the owner rebuilds it when what it shows changes.
  std::vector<engine::Json> data;
  bool enabled = false;
  bool showing = false;
  double timer = 0.0;  // hover time counted towards `delay`

  // The stack shown now (null when none), its running fade, and the frames left before it is
  // placed and faded in.
  TooltipGroup* container() const { return container_.get(); }
  engine::Tween* tween() const { return tween_.get(); }
  int frame_countdown() const { return frame_countdown_; }

  // --- Every frame, from the owner ---
  void process(double delta);

  // --- Steps ---
  void prepare();     // builds the stack on the tooltip layer
  void move();        // places it beside the view
  void show();        // fades it in
  void hide();        // fades it out and frees it
  void hide_force();  // frees it at once

 private:
  TooltipsServices services_;
  engine::ObjectRef<TooltipGroup> container_;
  engine::ObjectRef<engine::Tween> tween_;
  int frame_countdown_ = 0;
};
