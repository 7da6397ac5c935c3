#include "engine/gfx/sdl_renderer.h"

#include <SDL.h>

#include <cmath>
#include <future>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/gfx/frame_damage.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture_prepare.h"

namespace engine {

namespace {

// A deferred picture's decoding: started early in the background, or done by prepare() on a
// helper thread, or else by the upload itself, which takes whatever was decoded.
class PictureDecoding {
 public:
  explicit PictureDecoding(std::function<std::optional<Image>()> load) : load_(std::move(load)) {}
  void start() {
    early_ = std::async(std::launch::async, [this] { run(); });
  }
  // Decodes now unless it is done, or waits for the early decoding.
  void finish() {
    if (early_.valid()) {
      early_.get();
    } else if (!done_) {
      run();
    }
  }
  std::optional<Image> take() {
    finish();
    return std::exchange(image_, std::nullopt);
  }

 private:
  void run() {
    image_ = load_();
    done_ = true;
  }

  std::function<std::optional<Image>()> load_;
  std::optional<Image> image_;
  bool done_ = false;
  std::future<void> early_;  // last: a decoding under way ends before the rest goes
};

}  // namespace
namespace {

SDL_BlendMode sdl_blend(BlendMode blend) {
  return blend == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void log_sdl_failure(const std::string& what) {
  log_error("[gfx] " + what + ": " + SDL_GetError());
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* own_surface, SDL_Window* window)
    : renderer_(renderer), own_surface_(own_surface), window_(window) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
  if (skipping_) SDL_DelEventWatch(&SdlRenderer::window_event_watch, this);
  record_.reset();
  shown_.reset();
  if (kept_) SDL_DestroyTexture(kept_);
  play_target_ = {};
  // Our own handles go while their textures still exist (SDL frees the rest with it).
  white_ = {};
  target_ = {};
  SDL_DestroyRenderer(renderer_);
  if (own_surface_) SDL_FreeSurface(own_surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_for_window(SDL_Window* window, bool software,
                                                            bool vsync) {
  // The software renderer draws straight into the window's own surface; without this SDL may
  // start a GPU renderer just to show that surface.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
  flags |= software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log_sdl_failure("fail to create renderer");
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window));
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_software(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log_sdl_failure("fail to create drawing surface");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log_sdl_failure("fail to create software renderer");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

void SdlRenderer::set_unchanged_frames_skipped(bool skipped) {
  if (!window_ || skipped == skipping_) return;
  skipping_ = skipped;
  if (skipped) {
    SDL_AddEventWatch(&SdlRenderer::window_event_watch, this);
    // Played frames go on from where direct drawing left SDL.
    play_target_ = target_;
    play_clip_.reset();
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(renderer_, &clip);
      play_clip_ = clip;
    }
    window_clip_ = play_target_.empty() ? play_clip_ : std::nullopt;
    record_begin();
  } else {
    SDL_DelEventWatch(&SdlRenderer::window_event_watch, this);
    // The window gets the kept picture and what this frame drew since; the rest is drawn there.
    if (kept_) kept_show();
    play(record_, nullptr);
    target_ = play_target_;
    record_.reset();
    shown_.reset();
    shown_whole_ = false;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
  }
  redraw_requested_ = true;
}

int SdlRenderer::window_event_watch(void* self, SDL_Event* event) {
  auto* renderer = static_cast<SdlRenderer*>(self);
  if (event->type != SDL_WINDOWEVENT ||
      event->window.windowID != SDL_GetWindowID(renderer->window_))
    return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      renderer->redraw_requested_ = true;
      break;
    default:
      break;
  }
  return 0;
}

void SdlRenderer::clear(const Color& color) {
  ++stats_.clears;
  if (skipping_) {
    record_.clear(color);
  } else {
    clear_now(color);
  }
}

void SdlRenderer::clear_now(const Color& color) {
  SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
  SDL_RenderClear(renderer_);
}

void SdlRenderer::present() {
  ++stats_.presents;
  presented_ = true;
  if (!skipping_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  const bool whole = redraw_requested_ || played_early_;
  if (!whole && shown_whole_ && record_.digest() == shown_.digest()) {
    record_begin();
    ++frames_skipped_;
    return;
  }
  redraw_requested_ = false;
  // The kept picture holds the last shown frame: only what moved since is drawn again.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::optional<std::vector<SDL_Rect>> damage;
  if (shown_whole_ && !whole && play_target_.empty())
    damage = frame_damage(shown_, record_, SDL_Rect{0, 0, width, height}, software_);
  frames_alike_ = damage ? frames_alike_ + 1 : 0;
  // A kept picture costs a window-sized texture and a copy each frame: it is made once frames
  // keep being alike (not in a screen's first frames), and a new one is drawn whole.
  const bool keep = kept_ || frames_alike_ >= kFramesAlikeBeforeKeeping;
  if (keep && kept_fit(width, height)) damage.reset();
  pictures_prepare(record_);
  if (damage && kept_) {
    play_damaged(record_, *damage);
    ++frames_partly_drawn_;
  } else {
    play(record_, kept_);
  }
  if (kept_) kept_show();
  SDL_RenderPresent(renderer_);
  // This frame's pictures stay alive until the next shown one (see FrameRecord).
  std::swap(shown_, record_);
  shown_whole_ = !played_early_;
  played_early_ = false;
  record_begin();
}

void SdlRenderer::pictures_prepare(const FrameRecord& record) {
  pictures_.clear();
  for (const FrameRecord::Command& command : record.commands()) {
    if (command.texture.is_pending()) pictures_.push_back(command.texture);
  }
  textures_prepare(pictures_);
}

void SdlRenderer::record_begin() {
  record_.reset();
  if (!play_target_.empty()) record_.target(play_target_);
  if (play_clip_) record_.clip(play_clip_);
}

bool SdlRenderer::kept_fit(int width, int height) {
  // A window with no pixels (minimised) keeps the picture it had.
  if (width <= 0 || height <= 0) return false;
  if (kept_refused_ || (kept_ && width == kept_width_ && height == kept_height_)) return false;
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                            height);
  kept_width_ = width;
  kept_height_ = height;
  // Without it every frame is drawn straight into the window, as it always could be.
  if (!kept_) {
    kept_refused_ = true;
    log_sdl_failure("fail to keep the window's picture");
    return false;
  }
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
  return true;
}

void SdlRenderer::kept_show() {
  // Unblended, unscaled and unclipped: the window gets exactly the kept pixels.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

void SdlRenderer::play(const FrameRecord& record, SDL_Texture* window_picture) {
  SDL_SetRenderTarget(renderer_, play_target_.empty() ? window_picture : play_target_.native());
  clip_now(play_clip_);
  for (const FrameRecord::Command& command : record.commands()) {
    switch (command.kind) {
      case FrameRecord::Kind::CLEAR:
        clear_now(command.color);
        break;
      case FrameRecord::Kind::GEOMETRY:
        play_geometry(record, command);
        break;
      case FrameRecord::Kind::CLIP:
        play_clip(command.clip);
        clip_now(command.clip);
        break;
      case FrameRecord::Kind::TARGET:
        play_target(command.texture, window_picture);
        break;
    }
  }
}

void SdlRenderer::play_geometry(const FrameRecord& record, const FrameRecord::Command& command) {
  geometry_now(record.vertices(command), static_cast<int>(command.vertex_count),
               record.indices(command), static_cast<int>(command.index_count), command.texture,
               command.blend);
}

void SdlRenderer::play_clip(const std::optional<SDL_Rect>& rect) {
  play_clip_ = rect;
  if (play_target_.empty()) window_clip_ = rect;
}

void SdlRenderer::play_target(const Texture& target, SDL_Texture* window_picture) {
  const bool to_window = !target.is_render_target() || !target.native();
  // As SDL does: the same target again changes nothing.
  if (to_window ? play_target_.empty() : target == play_target_) return;
  if (SDL_SetRenderTarget(renderer_, to_window ? window_picture : target.native()) != 0) {
    log_sdl_failure("fail to set render target");
    if (!to_window) play_target(Texture(), window_picture);
    return;
  }
  play_target_ = to_window ? Texture() : target;
  // A texture starts unclipped; the window gets its own clip back.
  play_clip_ = to_window ? window_clip_ : std::nullopt;
  clip_now(play_clip_);
}

void SdlRenderer::play_damaged(const FrameRecord& record, const std::vector<SDL_Rect>& damage) {
  const std::vector<FrameRecord::Command>& commands = record.commands();
  std::vector<SDL_Rect> bounds(commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) bounds[i] = command_bounds(record, commands[i]);
  SDL_SetRenderTarget(renderer_, kept_);
  const std::optional<SDL_Rect> start_clip = play_clip_;
  for (const SDL_Rect& rect : damage) {
    // Each command's own clip, within the damaged rectangle.
    SDL_Rect area = rect;
    bool open = true;
    const auto clip_to = [&](const std::optional<SDL_Rect>& clip) {
      area = rect;
      open = !clip || SDL_IntersectRect(&*clip, &rect, &area) == SDL_TRUE;
      if (open) clip_now(area);
    };
    clip_to(start_clip);
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const FrameRecord::Command& command = commands[i];
      switch (command.kind) {
        case FrameRecord::Kind::CLEAR: {
          // A clear ignores any clip: it fills all of the damaged rectangle.
          const Color& color = command.color;
          clip_now(rect);
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
          SDL_RenderFillRect(renderer_, &rect);
          if (open) clip_now(area);
          break;
        }
        case FrameRecord::Kind::GEOMETRY:
          if (open && SDL_HasIntersection(&bounds[i], &area) == SDL_TRUE) {
            play_geometry(record, command);
          }
          break;
        case FrameRecord::Kind::CLIP:
          clip_to(command.clip);
          break;
        case FrameRecord::Kind::TARGET:
          break;  // a frame that changes target is always drawn whole
      }
    }
  }
  // The frame leaves its last clip, as a whole drawing would.
  for (const FrameRecord::Command& command : commands) {
    if (command.kind == FrameRecord::Kind::CLIP) play_clip(command.clip);
  }
  clip_now(play_clip_);
}

Vec2 SdlRenderer::output_size() const {
  if (!target_.empty()) return target_.size();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Texture* SdlRenderer::upload(const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture) {
    log_sdl_failure("fail to create texture");
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

Texture SdlRenderer::create_texture(const Image& image) {
  if (image.empty()) return {};
  SDL_Texture* texture = upload(image);
  if (!texture) return {};
  return Texture::make(image.width(), image.height(), false, texture, life());
}

Texture SdlRenderer::create_texture_deferred(int width, int height,
                                             std::function<std::optional<Image>()> load) {
  if (width <= 0 || height <= 0 || !load) return {};
  auto decoding = std::make_shared<PictureDecoding>(std::move(load));
  // The window's first screen asks for its pictures before its first frame: they decode at
  // once in the background, meanwhile the services and the screen are made. Later ones wait
  // for their first frame (a picture nobody shows costs nobody its decoding).
  if (skipping_ && !presented_) decoding->start();
  // The texture calls back only while this renderer lives (Texture::native).
  return Texture::make_deferred(
      width, height,
      [this, width, height, decoding]() -> SDL_Texture* {
        const std::optional<Image> image = decoding->take();
        if (!image) return nullptr;
        if (image->width() != width || image->height() != height) {
          log_error("[renderer] a picture's size changed after it was read");
          return nullptr;
        }
        return upload(*image);
      },
      life(), [decoding] { decoding->finish(); });
}

Texture SdlRenderer::create_render_target(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    log_sdl_failure("fail to create render target");
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Texture result = Texture::make(width, height, true, texture, life());
  // A new target starts transparent.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  return result;
}

void SdlRenderer::set_target(const Texture& target) {
  ++stats_.target_switches;
  if (skipping_) {
    const bool drawable = target.is_render_target() && target.native();
    target_ = drawable ? target : Texture();
    record_.target(target_);
    return;
  }
  target_now(target);
}

void SdlRenderer::target_now(const Texture& target) {
  SDL_Texture* native = target.is_render_target() ? target.native() : nullptr;
  if (SDL_SetRenderTarget(renderer_, native) != 0) {
    log_sdl_failure("fail to set render target");
    native = nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  target_ = native ? target : Texture();
}

Image SdlRenderer::read_pixels() {
  // While skipping, what is drawn so far is in the kept picture (or the current target).
  const bool played = skipping_ && (kept_ || !record_.empty());
  if (skipping_ && !record_.empty()) {
    if (kept_) {
      int width = 0, height = 0;
      SDL_GetRendererOutputSize(renderer_, &width, &height);
      kept_fit(width, height);
    }
    pictures_prepare(record_);
    play(record_, kept_);
    record_.reset();
    played_early_ = true;
  } else if (played) {
    SDL_SetRenderTarget(renderer_, play_target_.empty() ? kept_ : play_target_.native());
  }
  const bool window_picture = played && play_target_.empty() && kept_;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Image image(width, height);
  const bool read =
      !image.empty() && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                             image.data(), image.pitch()) == 0;
  // Between plays SDL draws into the window, where recording expects it.
  if (played && kept_) SDL_SetRenderTarget(renderer_, nullptr);
  if (image.empty()) return image;
  if (!read) {
    log_sdl_failure("fail to read pixels");
    return {};
  }
  // A window shows no transparency; its kept picture may hold some.
  if (window_picture) {
    const std::size_t bytes = static_cast<std::size_t>(image.pitch()) * image.height();
    for (std::size_t i = 3; i < bytes; i += 4) image.data()[i] = 255;
  }
  return image;
}

bool SdlRenderer::set_vsync(bool enabled) {
  return SDL_RenderSetVSync(renderer_, enabled ? 1 : 0) == 0;
}

void SdlRenderer::submit(std::span<const Vertex> vertices, std::span<const int> indices,
                         const Texture& texture, BlendMode blend) {
  vertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    vertices_[i] = SDL_Vertex{{v.position.x, v.position.y},
                              {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()},
                              {v.uv.x, v.uv.y}};
  }
  // Skipping, a picture is made when its frame is played, new ones decoded side by side.
  if (!skipping_ && !texture.empty() && !texture.native()) return;  // renderer gone, or failed
  // SDL's software renderer blends untextured triangles only by mixing; a white texel makes
  // added light work everywhere.
  Texture drawn = texture;
  if (drawn.empty() && blend == BlendMode::ADD) {
    if (white_.empty()) white_ = create_texture(Image(1, 1, WHITE));
    drawn = white_;
  }
  if (skipping_) {
    record_.geometry(vertices_, indices, drawn, sdl_blend(blend));
    return;
  }
  geometry_now(vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
               static_cast<int>(indices.size()), drawn, sdl_blend(blend));
}

void SdlRenderer::geometry_now(const SDL_Vertex* vertices, int vertex_count, const int* indices,
                               int index_count, const Texture& texture, SDL_BlendMode blend) {
  SDL_Texture* native = texture.native();
  if (!texture.empty() && !native) return;  // its renderer is gone, or it failed
  if (native) SDL_SetTextureBlendMode(native, blend);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderGeometry(renderer_, native, vertices, vertex_count, indices, index_count);
}

void SdlRenderer::apply_clip(const std::optional<Rect2>& pixel_rect) {
  std::optional<SDL_Rect> rect;
  if (pixel_rect) {
    rect = SDL_Rect{static_cast<int>(std::floor(pixel_rect->position.x)),
                    static_cast<int>(std::floor(pixel_rect->position.y)),
                    static_cast<int>(std::ceil(pixel_rect->size.x)),
                    static_cast<int>(std::ceil(pixel_rect->size.y))};
  }
  if (skipping_) {
    record_.clip(rect);
  } else {
    clip_now(rect);
  }
}

void SdlRenderer::clip_now(const std::optional<SDL_Rect>& rect) {
  SDL_RenderSetClipRect(renderer_, rect ? &*rect : nullptr);
}

}  // namespace engine
