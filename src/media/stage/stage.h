// Stage: the game's frame around the scene tree: the window (or none), the canvas viewport
// the screens live in, the pictures and fonts they draw with, and the tree's input and draw
// steps.
//
// Once a frame the input step reads the window's events (closing it quits the game), keeps
// the viewport at the window's canvas size and hands every event to the interface; the draw
// step clears, draws the viewport and presents. Without a window the stage draws onto the
// renderer it is given (pictures, benches) or onto a null renderer of its own (a headless
// run), and delivers only the events that code queued.
//
// The canvas holds three layers, drawn in this order: the backdrop, the screens (exactly one
// at a time, switched by the transition), and the overlays above every screen (the
// transition's white, tooltips). When the canvas changes size, `canvas_resized` tells the
// views that fit themselves to it, at the start of the next frame.
//
//   Stage stage(tree, options);    // the window, the assets folder
//   stage.screens().add_child(std::make_unique<SomeScreen>(stage));
//   tree.run(clock);
//
// The stage must go before the tree: it takes its viewport, and every screen in it, along.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/core/signal.h"
#include "media/stage/screen_area.h"

namespace engine {
class CanvasLayer;
class FontLibrary;
class GlyphAtlasCache;
class Input;
class InputDispatcher;
class Node;
class NullRenderer;
class Renderer;
class SceneTree;
class TextureCache;
class Viewport;
struct TextServices;
class Window;
}  // namespace engine

struct StageOptions {
  engine::Window* window = nullptr;            // the game's window: its renderer and its events
  engine::Renderer* renderer = nullptr;        // without a window: where to draw; none: nowhere
  engine::Vec2 canvas_size{1920.0f, 1080.0f};  // without a window
  std::string assets_dir;                      // the root of the pictures' paths
};

class Stage {
 public:
  Stage(engine::SceneTree& tree, const StageOptions& options);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Where the screens go and what they draw with
  engine::Viewport& viewport() { return *viewport_; }
  engine::CanvasLayer& backdrop() { return *backdrop_; }
  engine::Node& screens() { return *screens_; }
  engine::CanvasLayer& overlays() { return *overlays_; }
  engine::Renderer& renderer() { return *renderer_; }
  engine::TextureCache& textures() { return *textures_; }
  engine::FontLibrary& fonts() { return *fonts_; }
  engine::GlyphAtlasCache& glyph_atlases() { return *glyph_atlases_; }
  // What the rich-text labels draw with: these fonts, atlases and pictures.
  engine::TextServices& text_services() { return *text_services_; }

  // The frame loop the screens run on (their deferred calls go to it)
  engine::SceneTree& tree() { return tree_; }

  // Input: held state and events made by code (delivered with the next frame's input step)
  engine::Input& input() { return *input_; }

  // The screen the canvas is shown on: the window, or the canvas itself without one.
  ScreenArea screen_area() const;
  engine::Signal<> canvas_resized;

  // What shows where nothing is drawn
  void set_clear_color(const engine::Color& color) { clear_color_ = color; }

 private:
  void input_step();
  void draw_step();
  void canvas_follow_window();
  void canvas_resize_notice();

  engine::SceneTree& tree_;
  engine::Window* window_;
  std::unique_ptr<engine::NullRenderer> null_renderer_;  // a headless run's
  engine::Renderer* renderer_;
  std::unique_ptr<engine::TextureCache> textures_;
  std::unique_ptr<engine::FontLibrary> fonts_;
  std::unique_ptr<engine::GlyphAtlasCache> glyph_atlases_;
  std::unique_ptr<engine::TextServices> text_services_;
  std::unique_ptr<engine::Input> input_;
  engine::Viewport* viewport_;     // owned by the tree, under its root
  engine::CanvasLayer* backdrop_;  // the layers, owned by the viewport
  engine::Node* screens_;
  engine::CanvasLayer* overlays_;
  engine::Vec2 canvas_size_seen_;
  std::unique_ptr<engine::InputDispatcher> dispatcher_;
  engine::Color clear_color_{0.0f, 0.0f, 0.0f, 1.0f};
};
