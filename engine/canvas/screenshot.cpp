/*
 * Renders the viewport into a temporary target and reads the pixels back.
 */
#include "engine/canvas/screenshot.h"

#include "engine/canvas/viewport.h"
#include "engine/gfx/renderer.h"
#include "engine/window/canvas_scale.h"

namespace engine {

Image capture_view(Viewport& viewport, Renderer& renderer, Vec2i pixels) {
  const Texture target = renderer.create_render_target(pixels.x, pixels.y);
  if (target.empty()) return {};
  const RenderTargetScope scope(renderer, target, canvas_transform_for(pixels));
  renderer.clear(BLACK);
  viewport.render(renderer);
  // Read before the return ends the scope, while the target is still the current one.
  Image picture = renderer.read_pixels();
  return picture;
}

}  // namespace engine
