// The marker strip behind a text: where it lies by the text's size, and that it follows it.
#include "views/widgets/text_highlight.h"

#include <gtest/gtest.h>

#include <memory>

#include "scenario/widgets/widgets_fixture.h"

namespace {

using engine::Vec2;

class TextHighlightTest : public WidgetsTest {
 protected:
  TextHighlightTest() {
    row_ = stage_.viewport().add_child(std::make_unique<engine::Control>("Row"));
    // The row sits away from the origin, so a strip placed by global coordinates instead of the
    // row's own would miss the positions expected below.
    row_->set_position({300.0f, 200.0f});
  }

  engine::Control* text_add(Vec2 position, Vec2 size) {
    auto* text = row_->add_child(std::make_unique<engine::Control>("Text"));
    text->set_position(position);
    text->set_size(size);
    return text;
  }

  engine::Control* row_ = nullptr;
};

TEST_F(TextHighlightTest, TheStripRunsPastTheTextOverItsLowerHalfAndFollowsItsSize) {
  engine::Control* text = text_add({30.0f, 40.0f}, {200.0f, 50.0f});
  auto* strip = row_->add_child(std::make_unique<TextHighlight>());
  strip->set_control(text);
  // 18 px before the text, 22 px past it; from 6 px below its middle, 0.4 h + 8 px high.
  EXPECT_EQ(strip->get_position(), Vec2(30.0f - 18.0f, 40.0f + 25.0f + 6.0f));
  // Width: 18 + 200 + 22 = 240. Height: 0.4 * 50 + 8 = 28.
  EXPECT_EQ(strip->get_size(), Vec2(240.0f, 28.0f));

  // Nothing is called on the strip after the resize, so it has to react by itself: 18 + 100 + 22 =
  // 140 wide, 0.4 * 100 + 8 = 48 high.
  text->set_size({100.0f, 100.0f});
  EXPECT_EQ(strip->get_position(), Vec2(30.0f - 18.0f, 40.0f + 50.0f + 6.0f));
  EXPECT_EQ(strip->get_size(), Vec2(140.0f, 48.0f));
}

TEST_F(TextHighlightTest, AStripInsideItsTextOrWithoutOneStaysPut) {
  engine::Control* text = text_add({30.0f, 40.0f}, {200.0f, 50.0f});
  auto strip = std::make_unique<TextHighlight>();
  strip->set_control(text);
  auto* inside = text->add_child(std::move(strip));
  // A child is placed in its parent's space, so the text's own position (30, 40) drops out: y is
  // 25 + 6 = 31.
  EXPECT_EQ(inside->get_position(), Vec2(-18.0f, 31.0f));

  auto* alone = row_->add_child(std::make_unique<TextHighlight>());
  alone->set_position({5.0f, 6.0f});
  alone->set_size({7.0f, 8.0f});
  // Without a control there is no size to follow, so an explicit update must leave both values
  // alone.
  alone->highlight_update();
  EXPECT_EQ(alone->get_position(), Vec2(5.0f, 6.0f));
  EXPECT_EQ(alone->get_size(), Vec2(7.0f, 8.0f));
}

}  // namespace
