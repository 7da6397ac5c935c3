// Every paint in play drawn as the codex and the shop show it, through SDL's software renderer
// into build/*/test-output/paint_swatches.png, each with its name beneath: the swatches must
// show their own colours, and no two may look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/view_services.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "views/paints/paint.h"
#include "views/paints/paint_looks.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

constexpr int COLUMNS = 8;
constexpr float CELL_W = 230.0f;
constexpr float CELL_H = 300.0f;

// What a swatch shows: the average colours of its darkest, middle and lightest thirds of
// pixels (its frame left out), so that two swatches of one average but other stripes (a plain
// one and a many-coloured one) still differ.
struct SwatchTiers {
  std::array<Color, 3> tiers;
};

float luminance(const Color& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

SwatchTiers swatch_tiers(const Image& picture, Vec2 at) {
  const Vec2 size = PaintLayout::kSize;
  std::vector<Color> pixels;
  for (int y = 20; y < static_cast<int>(size.y) - 20; y += 2) {
    for (int x = 20; x < static_cast<int>(size.x) - 20; x += 2)
      pixels.push_back(picture.get_pixel(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y));
  }
  std::sort(pixels.begin(), pixels.end(),
            [](const Color& a, const Color& b) { return luminance(a) < luminance(b); });
  SwatchTiers result;
  const std::size_t third = pixels.size() / 3;
  for (std::size_t t = 0; t < 3; ++t) {
    float r = 0, g = 0, b = 0;
    for (std::size_t k = t * third; k < (t + 1) * third; ++k) {
      r += pixels[k].r;
      g += pixels[k].g;
      b += pixels[k].b;
    }
    const auto n = static_cast<float>(third);
    result.tiers[t] = Color(r / n, g / n, b / n);
  }
  return result;
}

float swatch_distance(const SwatchTiers& a, const SwatchTiers& b) {
  float sum = 0;
  for (std::size_t t = 0; t < 3; ++t) sum += colour_distance(a.tiers[t], b.tiers[t]);
  return sum;
}

using PaintSwatchesRender = AppTest;

TEST_F(PaintSwatchesRender, EveryPaintInPlayShowsItsOwnColours) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Stage stage(app_.context().scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  backdrop_fill(stage.viewport());

  const std::vector<std::string> keys = game_data().paint_defs.keys();
  ASSERT_EQ(keys.size(), 23u);
  std::vector<Paint*> views;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Vec2 cell(60.0f + CELL_W * static_cast<float>(i % COLUMNS),
                    60.0f + CELL_H * static_cast<float>(i / COLUMNS));
    auto view = std::make_unique<Paint>(stage, paint_services(app_.context()));
    view->paint_data_set(PaintData::from_key(keys[i]));
    view->set_position(cell + Vec2(30, 0));
    views.push_back(stage.viewport().add_child(std::move(view)));
    RichTextLabelCustomFX* name = outlined_label_add(
        stage.viewport(), stage.text_services(), {.font_size = 22, .outline_size = 5},
        Rect2{cell + Vec2(0, PaintLayout::kSize.y + 10), {CELL_W - 20, 60}});
    name->set_text("[center]" + engine::translation_server().tr(keys[i]) + "\n" + keys[i] +
                   "[/center]");
  }
  for (int frame = 0; frame < 30; ++frame) app_.context().scene_tree().step(1.0 / 60);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/paint_swatches.png");

  std::vector<SwatchTiers> shown;
  for (std::size_t i = 0; i < views.size(); ++i) {
    const Vec2 at = views[i]->get_global_position();
    // The swirl covers the swatch: nothing of the backdrop shows through it.
    EXPECT_EQ(pixels_near(picture, {at + Vec2(20, 20), PaintLayout::kSize - Vec2(40, 40)},
                          kBackdrop, 0.1f),
              0)
        << keys[i];
    shown.push_back(swatch_tiers(picture, at));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_GT(swatch_distance(shown[i], shown[j]), 0.5f)
          << keys[i] << " and " << keys[j] << " look alike";
    }
  }
}

}  // namespace
