// Texture: a shared handle to a picture that a Renderer made (from an Image, or as a render
// target).
//
// Copies refer to the same picture, which lives as long as its last handle; an empty handle
// draws nothing, so a missing picture never stops a view from drawing. A texture whose
// renderer is gone keeps its size but no longer draws. A deferred texture knows its size at
// once and makes its picture the first time it is drawn (native()), so a picture nobody shows
// costs nobody its decoding; a renderer may first prepare() several such pictures side by side
// (reading and decoding their files on other threads), so that native() only uploads.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math2d.h"

struct SDL_Texture;

namespace engine {

class Texture {
 public:
  Texture() = default;

  // Size in pixels (0 by 0 when empty).
  int width() const;
  int height() const;
  Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
  bool empty() const { return !resource_; }

  // Whether it may be drawn into (Renderer::create_render_target).
  bool is_render_target() const;
  // The SDL texture behind it; null for the null renderer's textures, empty handles, and
  // textures whose renderer is gone.
  SDL_Texture* native() const;

  // A deferred picture not made yet: native() would make it now.
  bool is_pending() const;
  // Does the part of a pending picture's making that needs no renderer, if it has one and it
  // has not run. Safe on any thread, as long as nothing else uses this texture meanwhile.
  void prepare() const;

  bool operator==(const Texture& other) const { return resource_ == other.resource_; }
  // Tells this picture from every other living one (null for an empty handle), without making
  // a deferred one.
  const void* identity() const { return resource_.get(); }

  // For renderers: a handle to a new picture. `native` (may be null) is destroyed with the
  // last handle, unless `renderer_life` has expired by then (SDL freed it with its renderer).
  static Texture make(int width, int height, bool render_target, SDL_Texture* native,
                      std::weak_ptr<void> renderer_life);
  // The same, with `native` made by `make` on the first native() (it may give null: the
  // texture then draws nothing), after `prepare` when prepare() is called first.
  static Texture make_deferred(int width, int height, std::function<SDL_Texture*()> make,
                               std::weak_ptr<void> renderer_life,
                               std::function<void()> prepare = nullptr);

 private:
  struct Resource;
  std::shared_ptr<Resource> resource_;
};

}  // namespace engine
