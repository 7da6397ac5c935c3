// The unlock toast of a card and of a hat: its texts and picture, its pop in, stay and fade,
// and what it takes off the profile's list when it goes.
#include "screens/unlocks/unlock_toast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "unlocks_fixture.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

class UnlockToastTest : public UnlocksTest {
 protected:
  UnlockToast* toast_make() {
    return stage().overlays().add_child(std::make_unique<UnlockToast>(
        stage(), UnlockToastServices{app().audio_server(), profile()}));
  }
};

TEST_F(UnlockToastTest, ACardToastPopsInStaysFiveSecondsAndTakesEveryCopyOfItsKey) {
  profile().notifications = {"c001", "h002", "c001"};
  UnlockToast* toast = toast_make();
  toast->card_unlock_set("c001");
  EXPECT_EQ(toast->key, "c001");
  EXPECT_EQ(toast->get_name(), "unlock");
  EXPECT_NE(toast->parts().title->get_text().find("[pop_in]"), std::string::npos);
  EXPECT_NE(toast->parts().title->get_parsed_text().find("Name c001"), std::string::npos);
  EXPECT_EQ(toast->parts().type->get_parsed_text(), "New card");
  EXPECT_EQ(toast->parts().unlock_desc->get_parsed_text(), "Unlock c001 by %s");  // never filled
  EXPECT_TRUE(toast->parts().unlock_image->is_visible());
  // Its type's face, with its picture over it.
  EXPECT_FALSE(toast->parts().unlock_image->get_texture().empty());
  auto* picture = dynamic_cast<engine::TextureRect*>(toast->parts().unlock_image->get_child(0));
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->get_texture().empty());
  EXPECT_FALSE(toast->parts().unlock_hat_image->is_visible());
  EXPECT_FLOAT_EQ(opacity_of(*toast), 0.0f);
  EXPECT_FLOAT_EQ(toast->get_scale().x, UnlockToast::kStartScale);
  EXPECT_TRUE(toast->unlock_audio().is_playing());

  run(0.3);
  EXPECT_FLOAT_EQ(opacity_of(*toast), 1.0f);
  EXPECT_FLOAT_EQ(toast->get_scale().x, 1.0f);
  run(5.0);
  EXPECT_LT(opacity_of(*toast), 1.0f);  // fading out
  EXPECT_EQ(profile().notifications.size(), 3u);

  engine::ObjectRef<UnlockToast> alive(toast);
  run(0.3);
  EXPECT_EQ(alive.get(), nullptr);
  EXPECT_EQ(profile().notifications, (std::vector<std::string>{"h002"}));
  // Written at once, not at the end of some later frame.
  EXPECT_EQ(saved_notifications(), (std::vector<std::string>{"h002"}));
}

TEST_F(UnlockToastTest, AHatToastShowsTheHatsPictureAndAnnouncesANewHat) {
  profile().notifications = {"h002"};
  UnlockToast* toast = toast_make();
  toast->hat_unlock_set("h002");
  EXPECT_EQ(toast->parts().type->get_parsed_text(), "New hat");
  EXPECT_EQ(toast->parts().unlock_desc->get_parsed_text(), "Unlock h002 by %s");
  EXPECT_TRUE(toast->parts().unlock_hat_image->is_visible());
  EXPECT_FALSE(toast->parts().unlock_image->is_visible());
  run(5.6);
  EXPECT_TRUE(profile().notifications.empty());
}

}  // namespace
