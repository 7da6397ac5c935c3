// Viewport: the root of a canvas. It lays out its controls, draws its items in order onto a
// renderer, finds the control under a point, and keeps the focus owner and the "event
// handled" flag for the input layer.
//
// The game puts one under the tree's root, sized to the window's canvas, and draws it from
// the tree's draw hook:
//
//   auto* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
//   viewport->set_size(window->get_canvas_size());
//   tree.set_draw_hook([&] {
//     renderer.clear(engine::BLACK);
//     viewport->render(renderer);
//     renderer.present();
//   });
//
// A Viewport inside another one is not drawn by the outer one: it draws its own canvas,
// into a render target (set_render_target) that a TextureRect can show, and draw() of the
// outer one renders it first.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_layer.h"
#include "engine/core/color.h"
#include "engine/gfx/texture.h"

namespace engine {

class CanvasItem;
class Container;
class Control;
class InputMap;
class Renderer;

class Viewport : public CanvasLayer {
 public:
  explicit Viewport(std::string name = "Viewport");
  ~Viewport() override;

  Viewport* as_viewport() override { return this; }

  // Size of the canvas (what full-rect anchors fill)
  void set_size(Vec2 size) { size_ = size; }
  Vec2 get_size() const { return size_; }

  // Frame: layout, then drawing onto the renderer's current target.
  void layout();
  void draw(Renderer& renderer);
  void render(Renderer& renderer) {
    layout();
    draw(renderer);
  }

  // Nested viewports: drawn into a texture of their size, cleared to `clear_color` first.
  void set_render_target_enabled(bool enabled) { render_target_enabled_ = enabled; }
  bool is_render_target_enabled() const { return render_target_enabled_; }
  void set_clear_color(const Color& color) { clear_color_ = color; }
  // The picture of the last frame (empty until drawn once).
  const Texture& get_texture() const { return texture_; }

  // Pointer hit testing: the topmost visible control under the canvas point whose mouse
  // filter is not IGNORE (clipping respected), or null.
  Control* control_at(Vec2 canvas_point);

  // Input bookkeeping for the input layer
  void begin_input_event() { input_handled_ = false; }
  void set_input_as_handled() { input_handled_ = true; }
  bool is_input_handled() const { return input_handled_; }

  // Focus
  Control* get_focus_owner() const { return focus_owner_.get(); }

  // The actions its controls' events are read against (the input layer's map; set by the
  // input dispatcher), or null.
  void set_input_map(const InputMap* map) { input_map_ = map; }
  const InputMap* get_input_map() const { return input_map_; }

  // What the last draw() did, for tests and benches.
  int get_drawn_item_count() const { return drawn_items_; }

 private:
  friend class Control;

  struct Entry {
    CanvasItem* item;
    int layer;
    int z;
    int order;
    Transform2D transform;
    Color color;
    std::optional<Rect2> clip;
  };
  struct WalkState {
    int layer = 0;
    int z = 0;
    Transform2D transform;
    Color modulate = WHITE;
    std::optional<Rect2> clip;
  };

  void set_focus_owner(Control* control);
  void collect(Node* node, const WalkState& state, std::vector<Viewport*>& nested);
  void collect_all(std::vector<Viewport*>& nested);
  // `parent_container`: the node's parent when that is a container (which places it).
  void layout_node(Node* node, Container* parent_container);
  void draw_own_target(Renderer& renderer);

  Vec2 size_{1920.0f, 1080.0f};
  ObjectRef<Control> focus_owner_;
  const InputMap* input_map_ = nullptr;
  bool input_handled_ = false;
  bool render_target_enabled_ = false;
  Color clear_color_ = TRANSPARENT;
  Texture texture_;
  std::vector<Entry> entries_;  // reused each frame
  int order_ = 0;
  int drawn_items_ = 0;
};

}  // namespace engine
