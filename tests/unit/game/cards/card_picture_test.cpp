// A card's picture outside a card view: its first type's face under its own picture.
#include "views/cards/card_picture.h"

#include <gtest/gtest.h>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "support/content_fixture.h"

namespace {

using CardPictureTest = ContentTest;

TEST_F(CardPictureTest, TheFaceIsTheFirstTypesAndAnUnknownKeyShowsItsPictureAlone) {
  // Two types, to show that the first one alone chooses the face.
  card_def_add("c990", 1, Rarity::COMMON, {"t_tool", "t_fruit"});
  card_def_add("c991", 1);
  struct Case {
    const char* key;
    const char* face;
    const char* front;
  };
  // The second key is registered without a type and the third is not registered at all. Both give
  // an empty face path, while the front path is still built from the key.
  for (const Case& c :
       {Case{"c990", "cards/face/t_tool.png", "cards/front/c990.png"},
        Case{"c991", "", "cards/front/c991.png"}, Case{"c999", "", "cards/front/c999.png"}}) {
    const CardPicturePaths paths = card_picture_paths(c.key);
    EXPECT_EQ(paths.face, c.face) << c.key;
    EXPECT_EQ(paths.front, c.front) << c.key;
  }
}

TEST_F(CardPictureTest, ThePictureLiesOverTheWholeFaceAndLetsThePointerThrough) {
  engine::Control parent;
  // The returned face holds the card's own picture as its single child.
  engine::TextureRect* face = card_picture_add(parent, "Face", {{10, 20}, {120, 160}},
                                               engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
  ASSERT_EQ(face->get_child_count(), 1);
  auto* picture = dynamic_cast<engine::TextureRect*>(face->get_child(0));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(face->get_rect(), engine::Rect2(10, 20, 120, 160));
  // A child's rectangle is relative to its parent, so the picture starts at (0, 0) and not at (10,
  // 20), with the face's full size.
  EXPECT_EQ(picture->get_rect(), engine::Rect2(0, 0, 120, 160));
  for (engine::TextureRect* part : {face, picture}) {
    // Both parts must ignore the mouse, as either one could otherwise keep the pointer from what
    // lies behind.
    EXPECT_EQ(part->get_mouse_filter(), engine::MouseFilter::IGNORE);
    EXPECT_EQ(part->get_stretch(), engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
  }
}

}  // namespace
