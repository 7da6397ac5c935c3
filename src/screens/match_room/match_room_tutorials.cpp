// The match room's tutorials: the slides of each, the parts they raise above the dimming,
// and the round going on when the overlay is done.
#include <string>
#include <vector>

#include "engine/canvas/panel.h"
#include "engine/i18n/translation_server.h"
#include "media/stage/stage.h"
#include "rules/text/rich_text.h"
#include "screens/match_room/match_room.h"
#include "screens/tutorial/tutorial.h"
#include "views/match/match_row.h"
#include "views/match/multi_bar.h"

namespace {

constexpr float kContentLeftOfBoard = 400.0f;

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

// Both arguments are translation keys. The text also goes through the rich text rules, while the
// button's is used as translated.
Slide slide_make(const char* text_key, const char* button_key) {
  Slide slide;
  slide.text = RichText::process_all(tr(text_key));
  slide.button_text = tr(button_key);
  return slide;
}

}  // namespace

// Without settings or input the tutorial is closed at once, so the game is not left waiting for an
// overlay that never comes. A key other than the two named ones gets the round's closing slide.
void MatchRoom::tutorial_open(const std::string& key) {
  if (!services_.settings || !services_.input_ext) {
    game_->tutorial_close();
    return;
  }
  std::vector<Slide> slides;
  if (key == "match_game") {
    Slide first = slide_make("TUTORIAL_MATCH_GAME_1", "TUTORIAL_BUTTON_2");
    first.slide_on = [this] { parts_.multi_bar->tutorial_display_on(); };
    first.slide_off = [this] { parts_.multi_bar->tutorial_display_off(); };
    slides.push_back(first);
    Slide second = slide_make("TUTORIAL_MATCH_GAME_2", "TUTORIAL_BUTTON_3");
    second.card_image_show = true;
    slides.push_back(second);
  } else if (key == "first_match") {
    Slide slide = slide_make("TUTORIAL_MATCH_GAME_3", "TUTORIAL_BUTTON_8");
    slide.slide_on = [this] { parts_.match_row->tutorial_display_on(); };
    slide.slide_off = [this] { parts_.match_row->tutorial_display_off(); };
    slides.push_back(slide);
  } else {
    slides.push_back(slide_make("TUTORIAL_ROUND_COMPLETE", "TUTORIAL_BUTTON_9"));
  }
  auto* tutorial = add_child(std::make_unique<Tutorial>(
      *services_.stage,
      TutorialServices{*services_.settings, *services_.input_ext, *services_.audio}));
  tutorial_ = tutorial;
  // A board at (700, 200) that is 600 wide has its centre at x 1000, so the content goes to (600,
  // 200) on the canvas, less the room's own position.
  const engine::Rect2 board = parts_.board->get_global_rect();
  const engine::Vec2 centre = board.position + board.size * 0.5f;
  tutorial->parts().content->set_position(
      engine::Vec2(centre.x - kContentLeftOfBoard, board.position.y) - get_global_position());
  // Connected before the start, so that an overlay that ends at once is still heard.
  tutorial->tutorial_done.connect(this, [this] { tutorial_done(); });
  tutorial->start(key, std::move(slides));
}

// Runs inside the overlay's own signal, so the overlay is queued for deletion and not deleted
// here. The reference is cleared before the game is told, so a tutorial opened from that call
// keeps its own.
void MatchRoom::tutorial_done() {
  if (Tutorial* tutorial = tutorial_.get()) tutorial->queue_free();
  tutorial_ = {};
  game_->tutorial_close();
}
