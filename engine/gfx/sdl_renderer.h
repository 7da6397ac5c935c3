// SdlRenderer: the Renderer over SDL_Renderer and SDL_RenderGeometry.
//
// It draws into a window (the game, and offscreen-driver windows in tests) or, made with
// create_software, into a surface of its own with SDL's software renderer, which needs no
// video driver at all (benches, pictures).
//
// A window's renderer may skip unchanged frames: it then records each frame's drawing and
// plays it at present(), unless the frame would show exactly what the last shown one did
// (nothing moved); then it neither draws nor presents it. Once frames keep coming with the
// same commands as the last shown one but for some vertices, the window's picture is kept in a
// texture of its size: from then on such a frame is drawn again only within the rectangles
// those vertices covered then and now (frame_damage.h), and the kept picture is copied to the
// window. Anything else (other
// commands, a change of target, a new size) draws the whole frame. The window being
// uncovered, shown or resized has the next frame drawn whatever it holds. Reading pixels plays
// what is recorded so far. The frame loop must keep a frame cap (the scene tree's), since a
// skipped frame no longer waits for the display.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/frame_record.h"
#include "engine/gfx/renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // Null (and logged) when SDL cannot make the renderer.
  static std::unique_ptr<SdlRenderer> create_for_window(SDL_Window* window, bool software,
                                                        bool vsync);
  static std::unique_ptr<SdlRenderer> create_software(int width, int height);
  ~SdlRenderer() override;

  // Frame
  void clear(const Color& color) override;
  void present() override;
  Vec2 output_size() const override;

  // Textures and targets
  Texture create_texture(const Image& image) override;
  Texture create_texture_deferred(int width, int height,
                                  std::function<std::optional<Image>()> load) override;
  Texture create_render_target(int width, int height) override;
  void set_target(const Texture& target) override;
  Image read_pixels() override;

  // Vsync can change while running (SDL 2.0.18 and later).
  bool set_vsync(bool enabled);

  // Unchanged frames (see above): off unless asked for, and only for a window's renderer.
  void set_unchanged_frames_skipped(bool skipped);
  bool is_skipping_unchanged_frames() const { return skipping_; }
  // The next frame is drawn and presented whatever it holds.
  void redraw_request() { redraw_requested_ = true; }
  // Frames not drawn since the renderer was made, for they showed nothing new.
  long frames_skipped() const { return frames_skipped_; }
  // Frames drawn again only where they differed from the last shown one.
  long frames_partly_drawn() const { return frames_partly_drawn_; }
  // Frames in a row like the one before them after which the window's picture is kept.
  static constexpr int kFramesAlikeBeforeKeeping = 8;
  SDL_Renderer* native() const { return renderer_; }

 protected:
  void submit(std::span<const Vertex> vertices, std::span<const int> indices,
              const Texture& texture, BlendMode blend) override;
  void apply_clip(const std::optional<Rect2>& pixel_rect) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* own_surface, SDL_Window* window = nullptr);
  static int window_event_watch(void* self, SDL_Event* event);
  // The SDL side of each drawing call, now or when a recorded frame is played.
  void clear_now(const Color& color);
  void geometry_now(const SDL_Vertex* vertices, int vertex_count, const int* indices,
                    int index_count, const Texture& texture, SDL_BlendMode blend);
  void clip_now(const std::optional<SDL_Rect>& rect);
  void target_now(const Texture& target);
  // Playing recorded frames. `window_picture` stands for the window (null: the window itself).
  void play(const FrameRecord& record, SDL_Texture* window_picture);
  void play_geometry(const FrameRecord& record, const FrameRecord::Command& command);
  void play_target(const Texture& target, SDL_Texture* window_picture);
  void play_clip(const std::optional<SDL_Rect>& rect);
  // Plays the frame only within the damaged rectangles of the kept picture.
  void play_damaged(const FrameRecord& record, const std::vector<SDL_Rect>& damage);
  // A new record, starting from the target and clip the last one left.
  void record_begin();
  // Decodes the record's new pictures side by side before it is played.
  void pictures_prepare(const FrameRecord& record);
  // The kept picture at the window's size; true when it is new (and must be drawn whole).
  bool kept_fit(int width, int height);
  // Copies the kept picture to the window.
  void kept_show();
  // A static texture with the image's pixels; null (logged) on failure.
  SDL_Texture* upload(const Image& image);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* own_surface_ = nullptr;  // the software renderer's canvas, when it has one
  std::vector<SDL_Vertex> vertices_;    // converted vertices, reused between calls
  Texture white_;                       // one white texel for added light without a texture
  std::vector<Texture> pictures_;       // a played record's new pictures, reused between frames
  SDL_Window* window_ = nullptr;        // the window drawn into, if any
  bool software_ = false;               // SDL's software renderer (its clipped pictures differ)
  bool skipping_ = false;
  bool presented_ = false;  // a frame has been presented
  std::atomic<bool> redraw_requested_{true};
  bool played_early_ = false;    // pixels were read: this frame is drawn whatever it holds
  FrameRecord record_;           // the frame being drawn, while skipping
  FrameRecord shown_;            // the last shown frame (its pictures stay alive with it)
  bool shown_whole_ = false;     // shown_ holds all of that frame (none of it played early)
  SDL_Texture* kept_ = nullptr;  // the window's picture, while skipping (null: drawn directly)
  int kept_width_ = 0, kept_height_ = 0;
  bool kept_refused_ = false;  // SDL could not make it: frames go straight to the window
  // Where played frames draw, as SDL has it: the target (empty: the window), its clip, and
  // the window's clip, which SDL gives back when the window is the target again.
  Texture play_target_;
  std::optional<SDL_Rect> play_clip_, window_clip_;
  long frames_skipped_ = 0;
  long frames_partly_drawn_ = 0;
  int frames_alike_ = 0;  // shown in a row, each like the one before it
};

}  // namespace engine
