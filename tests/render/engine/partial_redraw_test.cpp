// A window's renderer that skips unchanged frames keeps the window's picture and draws a frame
// like the last shown one again only where it differs. Each case draws the same frames into
// such a window and into one that draws every frame whole, and the pictures must match pixel
// for pixel, frame after frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/window/window.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

constexpr int kWidth = 64, kHeight = 48;

// What one frame shows: two bands, a turned and scaled picture, a small box far from it
// beside a stretched badge, all under a half-dark layer over the whole window.
struct Scene {
  float sprite_x = 12.5f;
  float sprite_turn = 0.2f;
  Color sprite_tint = engine::WHITE;
  bool other_picture = false;
  std::optional<Rect2> clip;  // around the picture and the box
  float box_y = 4.0f;
  Color backdrop = Color(0.1f, 0.1f, 0.3f);  // the clear colour, seen below the backdrop
};

// A small gradient, stretched, so that filtering blends neighbouring texels.
Image gradient(const Color& from, const Color& to) {
  Image image(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const float t = static_cast<float>(x + y) / 14.0f;
      image.set_pixel(x, y, Color::lerp(from, to, t).with_alpha(x == 0 ? 0.5f : 1.0f));
    }
  }
  return image;
}

struct Painter {
  explicit Painter(bool partial) {
    window = render_test::offscreen_window(kWidth, kHeight);
    renderer = &window->sdl_renderer();
    renderer->set_canvas_transform({});
    renderer->set_unchanged_frames_skipped(partial);
    badge = renderer->create_texture(gradient(Color(0.2f, 0.5f, 0.2f), Color(0.7f, 0.3f, 0.1f)));
    sprite = renderer->create_texture(gradient(Color(1, 1, 0), Color(0, 1, 1)));
    other = renderer->create_texture(gradient(Color(1, 0, 1), Color(0, 0, 1)));
  }

  void draw(const Scene& scene) {
    renderer->clear(scene.backdrop);
    renderer->draw_rect(Rect2(0, 0, kWidth, 20), Color(0.2f, 0.4f, 0.3f));
    renderer->draw_rect(Rect2(0, 20, kWidth, 22), Color(0.5f, 0.3f, 0.2f, 0.8f));
    // Stretched: the software renderer draws it whole or not at all.
    renderer->draw_texture_rect(badge, Rect2(40.5f, 34, 13, 9), {});
    if (scene.clip) renderer->set_clip_rect(scene.clip);
    renderer->draw_texture_rect(
        scene.other_picture ? other : sprite, Rect2(-7, -5, 14, 10),
        engine::Transform2D::make({scene.sprite_x, 20.0f}, scene.sprite_turn, {1.0f, 1.2f}),
        scene.sprite_tint);
    renderer->draw_rect(Rect2(kWidth - 12, scene.box_y, 7.5f, 8), Color(0.9f, 0.6f, 0.1f, 0.7f));
    if (scene.clip) renderer->set_clip_rect(std::nullopt);
    renderer->draw_rect(Rect2(0, 0, kWidth, kHeight), Color(0, 0, 0, 0.25f));
    renderer->present();
  }

  std::unique_ptr<engine::Window> window;
  engine::SdlRenderer* renderer = nullptr;
  engine::Texture badge, sprite, other;
};

// The first pixel where the two pictures differ, described; empty when they are the same.
std::string difference(const Image& drawn, const Image& whole) {
  if (drawn.width() != whole.width() || drawn.height() != whole.height()) return "sizes differ";
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const Color a = drawn.get_pixel(x, y), b = whole.get_pixel(x, y);
      if (a == b) continue;
      return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
             std::to_string(a.r8()) + " " + std::to_string(a.g8()) + " " + std::to_string(a.b8()) +
             " against " + std::to_string(b.r8()) + " " + std::to_string(b.g8()) + " " +
             std::to_string(b.b8());
    }
  }
  return {};
}

// How the frames after the first are drawn once the picture is kept.
enum class Drawn { IN_PART, WHOLE, SKIPPED };

struct Case {
  const char* name;
  Scene next;
  Drawn drawn;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

Scene moved(Scene scene, float sprite_x, float box_y) {
  scene.sprite_x = sprite_x;
  scene.box_y = box_y;
  return scene;
}

Scene with(Scene scene, auto change) {
  change(scene);
  return scene;
}

const Scene kClipped = with(Scene{}, [](Scene& s) { s.clip = Rect2(8.4f, 10, 30, 22.6f); });

class PartialRedraw : public ::testing::TestWithParam<Case> {};

TEST_P(PartialRedraw, GivesThePixelsOfAWholeDrawing) {
  const Case& c = GetParam();
  Painter partial(true), whole(false);
  ASSERT_NE(partial.window, nullptr);
  ASSERT_NE(whole.window, nullptr);
  // The first scene for the clipped case is clipped too, so that only the picture moves.
  const Scene first = c.next.clip ? kClipped : Scene{};
  // The two scenes in turn: the picture is kept after some frames alike (that frame is drawn
  // whole into it), then the rest are drawn in part.
  constexpr int kAlike = engine::SdlRenderer::kFramesAlikeBeforeKeeping;
  constexpr int kFrames = kAlike + 4;
  for (int i = 0; i < kFrames; ++i) {
    const Scene& scene = i % 2 == 0 ? first : c.next;
    partial.draw(scene);
    whole.draw(scene);
    EXPECT_EQ(difference(partial.renderer->read_pixels(), whole.renderer->read_pixels()), "")
        << "frame " << i;
  }
  EXPECT_EQ(partial.renderer->frames_partly_drawn(),
            c.drawn == Drawn::IN_PART ? kFrames - kAlike - 1 : 0);
  EXPECT_EQ(partial.renderer->frames_skipped(), c.drawn == Drawn::SKIPPED ? kFrames - 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PartialRedraw,
    ::testing::Values(
        Case{"OneQuadMoves", moved(Scene{}, 19.25f, 4.0f), Drawn::IN_PART},
        Case{"AQuadTurns", with(Scene{}, [](Scene& s) { s.sprite_turn = 0.9f; }), Drawn::IN_PART},
        Case{"AColourChanges",
             with(Scene{}, [](Scene& s) { s.sprite_tint = Color(1, 0.5f, 0.5f, 0.6f); }),
             Drawn::IN_PART},
        Case{"TheClearColourChanges",
             with(Scene{}, [](Scene& s) { s.backdrop = Color(0.6f, 0.2f, 0.2f); }), Drawn::IN_PART},
        // Another picture makes another shape of frame: drawn whole.
        Case{"APictureSwaps", with(Scene{}, [](Scene& s) { s.other_picture = true; }),
             Drawn::WHOLE},
        Case{"AQuadMovesAcrossAClip", moved(kClipped, 33.75f, 12.0f), Drawn::IN_PART},
        Case{"TwoFarApartChanges", moved(Scene{}, 8.0f, 30.5f), Drawn::IN_PART},
        Case{"NothingChanges", Scene{}, Drawn::SKIPPED}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Pixels read in the middle of a frame are what a whole drawing holds there; that frame is
// drawn whole, and the one after it can be drawn in part again.
TEST(PartialRedrawReadback, AFrameReadHalfwayIsDrawnWhole) {
  Painter partial(true), whole(false);
  ASSERT_NE(partial.window, nullptr);
  const auto both = [&](const Scene& scene) {
    partial.draw(scene);
    whole.draw(scene);
  };
  const Scene away = moved(Scene{}, 30.0f, 6.0f);
  for (int i = 0; i <= engine::SdlRenderer::kFramesAlikeBeforeKeeping + 1; ++i)
    both(i % 2 == 0 ? Scene{} : away);
  const long in_part = partial.renderer->frames_partly_drawn();
  ASSERT_GT(in_part, 0);

  for (Painter* painter : {&partial, &whole}) {
    painter->renderer->clear(Color(0.3f, 0.3f, 0.3f));
    painter->renderer->draw_rect(Rect2(4, 4, 20, 12), Color(1, 0, 0, 0.5f));
  }
  EXPECT_EQ(difference(partial.renderer->read_pixels(), whole.renderer->read_pixels()), "");
  for (Painter* painter : {&partial, &whole}) {
    painter->renderer->draw_rect(Rect2(10, 10, 20, 12), Color(0, 0, 1, 0.5f));
    painter->renderer->present();
  }
  EXPECT_EQ(difference(partial.renderer->read_pixels(), whole.renderer->read_pixels()), "");
  EXPECT_EQ(partial.renderer->frames_partly_drawn(), in_part);

  both(away);
  both(Scene{});
  EXPECT_EQ(difference(partial.renderer->read_pixels(), whole.renderer->read_pixels()), "");
  EXPECT_EQ(partial.renderer->frames_partly_drawn(), in_part + 1);
}

}  // namespace
