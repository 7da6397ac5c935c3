// Slide: one page of a tutorial, built by the room that shows the tutorial.
#pragma once

#include <functional>
#include <string>

struct Slide {
  std::string text;         // already translated; may hold the game's markup
  std::string button_text;  // the continue button's caption, already translated
  // Run when the slide is shown and when it is left: the room raises the part of its screen
  // the slide talks about above the dimming, and puts it back.
  std::function<void()> slide_on;
  std::function<void()> slide_off;
  bool card_image_show = false;  // the slide shows the box's card picture
};
