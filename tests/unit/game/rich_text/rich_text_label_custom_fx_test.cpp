/*
 * Shows that the label learns the custom tags on entering the scene tree and then parses again
 * whatever text it already holds. A tag it does not know stays in the parsed text as written,
 * which makes the parsed text a direct test of which effects are installed.
 */
#include "views/text/rich_text_label_custom_fx.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_services.h"

namespace {

TEST(RichTextLabelCustomFX, KnowsTheGameTagsOnceInTheTreeEvenForATextSetBefore) {
  // Each of these is built on the one before, and the tree comes last so that its labels are
  // destroyed before the fonts and atlases they use.
  engine::FontLibrary fonts{engine::FontFiles::dejavu_sans()};
  engine::GlyphAtlasCache atlases{fonts};
  engine::TextServices services{fonts, atlases, nullptr};
  engine::SceneTree tree;
  auto* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());

  auto label = std::make_unique<RichTextLabelCustomFX>(services);
  label->set_text("[pop_in]Round[/pop_in] [wave]won[/wave]");
  // Outside the tree only the standard effects are known.
  EXPECT_EQ(label->get_parsed_text(), "[pop_in]Round[/pop_in] won");

  // The viewport owns the label from here on, and shown merely points to it.
  auto* shown = viewport->add_child(std::move(label));
  EXPECT_EQ(shown->get_parsed_text(), "Round won");
  shown->set_text("[defeat]GAME OVER[/defeat][bubble_once]12[/bubble_once]");
  EXPECT_EQ(shown->get_parsed_text(), "GAME OVER12");

  // Leaving and coming back installs nothing twice and keeps the text.
  auto kept = viewport->remove_child(shown);
  // The same label object returns, so the cast is valid and its text needs no new set_text().
  auto* back = static_cast<RichTextLabelCustomFX*>(viewport->add_child(std::move(kept)));
  EXPECT_EQ(back->get_parsed_text(), "GAME OVER12");
}

}  // namespace
