#include "media/stage/stage.h"

#include <utility>

#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/sdl_input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_services.h"
#include "engine/window/window.h"

namespace {

// How the window shows the canvas, for turning pointer positions back into canvas positions.
engine::CanvasMapping mapping_of(const engine::Window& window) {
  const engine::Vec2i size = window.get_size();
  engine::CanvasMapping mapping;
  mapping.window_width = static_cast<float>(size.x);
  mapping.window_height = static_cast<float>(size.y);
  const engine::Vec2 origin = window.window_to_canvas({0.0f, 0.0f});
  const engine::Vec2 step = window.window_to_canvas({1.0f, 1.0f}) - origin;
  if (step.y > 0.0f) mapping.scale = 1.0f / step.y;
  mapping.offset_x = -origin.x * mapping.scale;
  mapping.offset_y = -origin.y * mapping.scale;
  return mapping;
}

}  // namespace

Stage::Stage(engine::SceneTree& tree, const StageOptions& options)
    : tree_(tree), window_(options.window) {
  if (window_) {
    renderer_ = &window_->renderer();
  } else if (options.renderer) {
    renderer_ = options.renderer;
  } else {
    null_renderer_ = std::make_unique<engine::NullRenderer>(options.canvas_size);
    renderer_ = null_renderer_.get();
  }
  textures_ = std::make_unique<engine::TextureCache>(*renderer_, options.assets_dir);
  fonts_ = std::make_unique<engine::FontLibrary>(engine::FontFiles::dejavu_sans());
  glyph_atlases_ = std::make_unique<engine::GlyphAtlasCache>(*fonts_);
  text_services_ = std::make_unique<engine::TextServices>(
      engine::TextServices{*fonts_, *glyph_atlases_, textures_.get()});
  input_ = std::make_unique<engine::Input>();

  viewport_ = tree_.get_root()->add_child(std::make_unique<engine::Viewport>("Stage"));
  viewport_->set_size(options.canvas_size);
  canvas_follow_window();
  canvas_size_seen_ = viewport_->get_size();
  backdrop_ = viewport_->add_child(std::make_unique<engine::CanvasLayer>("Backdrop", -1));
  screens_ = viewport_->add_child(std::make_unique<engine::Node>("Screens"));
  overlays_ = viewport_->add_child(std::make_unique<engine::CanvasLayer>("Overlays", 1));

  dispatcher_ = std::make_unique<engine::InputDispatcher>(*input_, *viewport_);
  dispatcher_->quit_requested.connect([this] { tree_.quit(); });
  tree_.set_input_hook([this] { input_step(); });
  tree_.set_draw_hook([this] { draw_step(); });
}

Stage::~Stage() {
  tree_.set_input_hook({});
  tree_.set_draw_hook({});
  dispatcher_.reset();
  // The screens draw with this stage's pictures and fonts: they go first.
  tree_.get_root()->remove_child(viewport_);
}

void Stage::input_step() {
  if (window_) {
    dispatcher_->pump_sdl(mapping_of(*window_));
    canvas_follow_window();
  }
  canvas_resize_notice();
  dispatcher_->deliver_queued();
}

ScreenArea Stage::screen_area() const {
  if (!window_) return screen_area_window(viewport_->get_size());
  const engine::Vec2i size = window_->get_size();
  return screen_area_window({static_cast<float>(size.x), static_cast<float>(size.y)});
}

// Whoever changed the canvas's size (the window, or code on a stage without one), the views
// that fit it hear of it once.
void Stage::canvas_resize_notice() {
  if (viewport_->get_size() == canvas_size_seen_) return;
  canvas_size_seen_ = viewport_->get_size();
  canvas_resized.emit();
}

void Stage::draw_step() {
  renderer_->set_time(tree_.get_elapsed());
  renderer_->clear(clear_color_);
  viewport_->render(*renderer_);
  renderer_->present();
}

// The canvas is 1080 high and as wide as the window's shape makes it; a resize or a change of
// mode shows up here on the next frame.
void Stage::canvas_follow_window() {
  if (!window_) return;
  viewport_->set_size(window_->get_canvas_size());
  renderer_->set_canvas_transform(window_->get_canvas_transform());
}
