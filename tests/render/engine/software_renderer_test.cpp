#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/shapes.h"

namespace {

using engine::Color;
using engine::Rect2;

// The window-less renderer of the benches: the same drawing, into a surface of its own.
TEST(SoftwareRenderer, DrawsMapsClipsAndBlendsWithoutAWindow) {
  auto renderer = engine::SdlRenderer::create_software(200, 100);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->output_size(), engine::Vec2(200, 100));
  renderer->set_canvas_transform(engine::Transform2D::scaling({0.5f, 0.5f}));
  renderer->clear(engine::BLACK);
  renderer->draw_rect(Rect2(0, 0, 200, 200), Color(1, 0, 0));  // the left half after mapping

  renderer->set_clip_rect(Rect2(200, 0, 100, 200));  // canvas units: pixels 100..150
  renderer->draw_rect(Rect2(0, 0, 400, 200), Color(0, 1, 0));
  renderer->set_clip_rect(std::nullopt);

  // Added light on top of red makes yellow; half-transparent white mixes to grey.
  renderer->draw_geometry(
      [] {
        engine::Mesh mesh;
        engine::append_rect(mesh, Rect2(0, 0, 40, 40), Color(0, 1, 0));
        return mesh;
      }(),
      {}, {}, engine::BlendMode::ADD);
  renderer->draw_rect(Rect2(360, 0, 40, 40), Color(1, 1, 1, 0.5f));

  const engine::Image picture = renderer->read_pixels();
  ASSERT_EQ(picture.width(), 200);
  EXPECT_EQ(picture.get_pixel(50, 50), Color(1, 0, 0));
  EXPECT_EQ(picture.get_pixel(120, 50), Color(0, 1, 0));
  EXPECT_EQ(picture.get_pixel(160, 50), engine::BLACK);  // outside the clip
  EXPECT_EQ(picture.get_pixel(10, 10), Color(1, 1, 0));
  EXPECT_NEAR(picture.get_pixel(190, 10).r, 0.5f, 0.02f);
}

TEST(SoftwareRenderer, TexturesOutlivingTheirRendererKeepTheirSizeAndDrawNothing) {
  engine::Texture orphan;
  {
    auto first = engine::SdlRenderer::create_software(16, 16);
    ASSERT_NE(first, nullptr);
    orphan = first->create_texture(engine::Image(8, 4, engine::WHITE));
    ASSERT_NE(orphan.native(), nullptr);
  }
  EXPECT_EQ(orphan.native(), nullptr);
  EXPECT_EQ(orphan.width(), 8);
  auto second = engine::SdlRenderer::create_software(16, 16);
  ASSERT_NE(second, nullptr);
  second->clear(engine::BLACK);
  second->draw_texture_rect(orphan, Rect2(0, 0, 16, 16), {});
  EXPECT_EQ(second->read_pixels().get_pixel(8, 8), engine::BLACK);  // not a white blank
}

}  // namespace
