/*
 * Runs the life of one tooltip stack as a small state machine driven by process(). Hover time adds
 * up to the delay, prepare() builds a transparent stack on the layer, and the next process() call
 * runs move() and then show(). hide() and hide_force() both reset the state and drop the
 * references first, then dispose of the stack through a local pointer. `showing` is true from the
 * building on, not only once the stack can be seen.
 */
#include "views/tooltips/tooltips.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "rules/text/rich_text.h"
#include "views/tooltips/tooltip_box.h"
#include "views/tooltips/tooltip_box_content.h"
#include "views/tooltips/tooltip_group.h"
#include "views/tooltips/tooltip_marker_position.h"
#include "views/tooltips/tooltip_placement.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

// In layer units; added to y, which grows downwards.
constexpr float kRiseDistance = 50.0f;  // a stack fades in rising from this far below

float opacity_of(const engine::CanvasItem& item) {
  return item.get_modulate().a;
}

void opacity_set(engine::CanvasItem& item, float opacity) {
  engine::Color color = item.get_modulate();
  color.a = opacity;
  item.set_modulate(color);
}

}  // namespace

Tooltips::Tooltips(engine::Node& owner, TooltipsServices services)
    : node(&owner), services_(services) {
  owner.tree_exiting.connect(this, [this] { hide(); });
}

Tooltips::~Tooltips() {
  // An owner that lets go of its helper takes the stack down with it.
  hide();
}

void Tooltips::process(double delta) {
  // Runs before the hover check, so a stack built in the previous call is placed before this call
  // can hide it. The countdown is tested first, so it stops at 0.
  if (frame_countdown_ > 0 && --frame_countdown_ == 0 && container_) {
    move();
    show();
  }
  if (enabled && !data.empty()) {
    timer += delta;
    // With a delay of 0.3 and calls 0.125 s apart, the timer reads 0.125, 0.25 and 0.375: the
    // third call builds the stack and the fourth places it. `showing` keeps later calls from
    // building it again.
    if (timer >= delay && !showing) {
      prepare();
      // Laid out in this frame's drawing; placed and faded in next frame.
      if (container_) frame_countdown_ = 1;
    }
    return;
  }
  if (showing) hide();
  // Reset on each call without a hover, so separate short hovers never add up to the delay.
  timer = 0.0;
}

void Tooltips::prepare() {
  if (container_) hide_force();
  if (data.empty()) return;
  TooltipsLayer* layer = services_.layer;
  if (!layer) {
    // Asked again every frame of the hover: said once.
    static bool warned = false;
    if (!warned) engine::log_warning("[tooltips] no tooltip layer to show on");
    warned = true;
    return;
  }
  std::unique_ptr<TooltipGroup> stack = layer->group_template().duplicate();
  stack->set_separation(static_cast<float>(separation));
  const TooltipDeck deck = tooltip_deck_of(services_.run);
  for (const engine::Json& box : data) {
    const std::string text = tooltip_box_text(box, deck);
    // The text alone decides: a box with only "border" or "types" is left out.
    if (text.empty()) continue;
    stack->add_child(std::make_unique<TooltipBox>(
        layer->text_services(), static_cast<float>(width), RichText::process_all(text),
        tooltip_box_border(box), tooltip_types_tag_text(box)));
  }
  // The copy takes over the template's visibility, and the layer's template is hidden.
  stack->set_visible(true);
  container_ = layer->stack_add(std::move(stack));
  showing = true;
}

void Tooltips::move() {
  TooltipGroup* stack = container_.get();
  if (!stack || !marker) return;
  // A view with one marker uses it for both sides; the choice is kept in the field for later
  // placements.
  if (!marker_alt) marker_alt = marker;
  auto* layer = dynamic_cast<engine::Control*>(stack->get_parent());
  if (!layer) return;
  const TooltipStackSize size{static_cast<float>(separation), static_cast<float>(width),
                              stack->stack_height()};
  const TooltipPlacement placement =
      tooltip_place(anchor, tooltip_marker_position(*marker.get(), *layer),
                    tooltip_marker_position(*marker_alt.get(), *layer), size, layer->get_size());
  // The corner already allows for the swap; this brings the fields into the same order.
  if (placement.markers_swapped) std::swap(marker, marker_alt);
  stack->set_position(placement.corner);
}

void Tooltips::show() {
  TooltipGroup* stack = container_.get();
  if (!stack) return;
  if (tween_) tween_->kill();
  engine::Tween* fade_in = stack->create_tween();
  if (!fade_in) return;
  // The spot move() chose is where the rise ends, so move() must run first. A stack placed at y
  // 300 starts at 350 and climbs back to 300.
  const engine::Vec2 place = stack->get_position();
  stack->set_position(place + engine::Vec2(0.0f, kRiseDistance));
  fade_in->set_parallel(true);
  // Starts from the present opacity, which is 0 for a fresh copy of the template.
  fade_in->tween_method<float>([stack](float a) { opacity_set(*stack, a); }, opacity_of(*stack),
                               1.0f, fade);
  fade_in
      ->tween_property(stack, &TooltipGroup::get_position, &TooltipGroup::set_position, place, fade)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  tween_ = fade_in;
}

void Tooltips::hide() {
  showing = false;
  frame_countdown_ = 0;
  TooltipGroup* stack = container_.get();
  // Let go at once: a new stack may be built while this one still fades.
  container_ = {};
  // Stops a fade in that is still running, which would otherwise work against the fade out on the
  // same opacity.
  if (tween_) tween_->kill();
  tween_ = {};
  if (!stack) return;
  // Not stored in `tween_`: the next show() or hide() would kill it there, and the callback that
  // frees the stack would never run.
  engine::Tween* fade_out = stack->is_inside_tree() ? stack->create_tween() : nullptr;
  if (!fade_out) {
    stack->queue_free();
    return;
  }
  fade_out->tween_method<float>([stack](float a) { opacity_set(*stack, a); }, opacity_of(*stack),
                                0.0f, fade);
  fade_out->tween_callback([stack] { stack->queue_free(); });
}

void Tooltips::hide_force() {
  showing = false;
  frame_countdown_ = 0;
  // The fade holds a bare pointer to the stack, so it is stopped before the stack goes.
  if (tween_) tween_->kill();
  tween_ = {};
  TooltipGroup* stack = container_.get();
  container_ = {};
  if (!stack) return;
  if (engine::Node* parent = stack->get_parent()) {
    // Destroyed here; a stack already queued for freeing is refused and goes as queued.
    const std::unique_ptr<engine::Node> gone = parent->remove_child(stack);
  } else {
    stack->queue_free();
  }
}
