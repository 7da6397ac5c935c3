// Every paint definition, in play or not, has a look: the swatch of the paint is drawn from it,
// and a saved card may still name a paint that left play.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/material.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "views/paints/paint_looks.h"

namespace {

TEST(PaintLooksCensusTest, EveryPaintDefinitionHasASwirlingLook) {
  PaintLooks looks;
  looks.load();
  for (const auto& [key, factory] : PaintRegistry::factories()) {
    const PaintVisual* look = looks.get(key);
    ASSERT_NE(look, nullptr) << key;
    ASSERT_NE(look->main_material, nullptr) << key;
    EXPECT_EQ(look->main_material->get_effect(), engine::Material::Effect::SWIRL) << key;
    for (const char* parameter : {"spin_rotation", "colour_1", "colour_2", "colour_3"}) {
      EXPECT_TRUE(look->main_material->has_parameter(parameter)) << key << " " << parameter;
    }
    // Three colours that differ, or the swirl shows no movement.
    const engine::Color first = look->main_material->get_color("colour_1");
    EXPECT_FALSE(first == look->main_material->get_color("colour_2") &&
                 first == look->main_material->get_color("colour_3"))
        << key;
    EXPECT_NE(look->shine_material, nullptr) << key;
  }
  for (const char* key : {"p005", "p024", "p901"}) EXPECT_NE(looks.get(key), nullptr) << key;
}

}  // namespace
