// A null renderer that also keeps every vertex it is given, for checking what drawables send.
#pragma once

#include <vector>

#include "engine/gfx/null_renderer.h"

namespace gfx_test {

class RecordingRenderer : public engine::NullRenderer {
 public:
  struct Call {
    std::vector<engine::Vertex> vertices;
    engine::Texture texture;
  };
  std::vector<Call> calls;

 protected:
  void submit(std::span<const engine::Vertex> vertices, std::span<const int>,
              const engine::Texture& texture, engine::BlendMode) override {
    calls.push_back({{vertices.begin(), vertices.end()}, texture});
  }
};

}  // namespace gfx_test
