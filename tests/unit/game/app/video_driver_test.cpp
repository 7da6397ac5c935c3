// Which video drivers leave the player looking at nothing.
#include "app/video_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoDriverWarning, NamesTheDriversThatShowNoWindow) {
  // The warning must quote the driver's name, as in "dummy" shows no window.
  for (const char* hidden : {"offscreen", "dummy", "evdev"}) {
    const auto warning = video_driver_warning(hidden);
    ASSERT_TRUE(warning.has_value()) << hidden;
    EXPECT_NE(warning->find(std::string("\"") + hidden + "\" shows no window"), std::string::npos);
  }
  // A driver with a visible window gives no value at all, rather than an empty message.
  for (const char* shown : {"x11", "wayland", "KMSDRM", "windows", "cocoa", ""}) {
    EXPECT_FALSE(video_driver_warning(shown).has_value()) << shown;
  }
}

}  // namespace
