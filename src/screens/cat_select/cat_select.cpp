/*
 * Runs the screen on which the player pages through the cats and starts a run. paging_ holds the
 * place in the list, while content_, content_left_ and content_right_ refer to the shown page and
 * at most one neighbour on each side. An arrow press goes through content_slide, which moves the
 * index, swaps the references and animates the pages; the cleanup timer later drops the
 * neighbours. A page only reports that a new game is wanted, and game_new here starts the run.
 */
#include "screens/cat_select/cat_select.h"

#include <utility>

#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/game_data.h"
#include "rules/text/rich_text.h"
#include "screens/cat_select/arrow_button.h"
#include "screens/cat_select/cat_select_content.h"
#include "screens/cat_select/cleanup_timer.h"
#include "screens/cat_select/tween_slot.h"
#include "screens/transition/transition.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"
#include "views/widgets/texture_button_ext.h"

namespace {

using engine::Vec2;

constexpr Vec2 kArrowSize{96.0f, 96.0f};
constexpr Vec2 kBackSize{240.0f, 72.0f};
constexpr float kEdge = 24.0f;

// Moves a page along x; the page may be freed while the slide runs.
void slide_add(engine::Tween& tween, CatSelectContent* page, float to_x, double seconds) {
  if (!page) return;
  engine::ObjectRef<CatSelectContent> ref(page);
  tween
      .tween_method<float>(
          [ref](float x) {
            if (CatSelectContent* moved = ref.get()) moved->set_position({x, 0.0f});
          },
          page->get_position().x, to_x, seconds)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
}

}  // namespace

CatSelect::CatSelect(Stage& stage, CatSelectServices services)
    : MainGUIContainer(stage, "CatSelect"), stage_(stage), services_(std::move(services)) {
  // The factory is a public field, so a caller can replace it after construction; the first page
  // is not made until on_ready.
  cat_select_content_scene = [this] {
    return std::make_unique<CatSelectContent>(stage_, services_);
  };
  set_mouse_filter(engine::MouseFilter::IGNORE);
  // The keys and the buttons must both exist before buttons_update, which reads the one and sets
  // the other.
  paging_.cat_keys = services_.game_data->cat_defs.keys();
  parts_make();
  buttons_update();
}

CatSelect::~CatSelect() = default;

// The first cat's page comes in once the screen is on the stage, so that its intro plays.
void CatSelect::on_ready() {
  apply_anchors();  // sized now, so that the page is made at its size
  layout_children();
  content_ = content_load(paging_.cat_key());
  focus_new_game();
}

void CatSelect::parts_make() {
  parts_.frame = add_child(std::make_unique<engine::Control>("Frame"));
  engine::Control* frame = parts_.frame;
  frame->set_mouse_filter(engine::MouseFilter::IGNORE);
  // A size change travels down from here: layout() sizes the contents, whose own handler then
  // sizes the loaded pages.
  frame->resized.connect(this, [this] { layout(); });

  parts_.contents = frame->add_child(std::make_unique<engine::Control>("Contents"));
  parts_.contents->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Neighbours wait one page width to the side, outside this area, and would be drawn there
  // without the clipping.
  parts_.contents->set_clip_contents(true);
  parts_.contents->resized.connect(this, [this] {
    for (CatSelectContent* page : {content(), content_left(), content_right()}) {
      if (page) page->set_size(parts_.contents->get_size());
    }
    // During a slide the positions belong to the tween, so only the sizes are changed.
    if (slide_tween()) return;
    if (content()) content()->set_position({0.0f, 0.0f});
    if (content_left()) content_left()->set_position({-page_width(), 0.0f});
    if (content_right()) content_right()->set_position({page_width(), 0.0f});
  });

  parts_.content_cleanup_timer =
      frame->add_child(std::make_unique<CleanupTimer>("ContentCleanupTimer"));
  // At 1.5 seconds the timer outlasts the default slide of 0.6, so a page has left the view before
  // it is freed.
  parts_.content_cleanup_timer->wait_time = kContentCleanupTime;
  parts_.content_cleanup_timer->timeout.connect(this, [this] { content_slide_cleanup(); });

  parts_.button_prev = arrow_button_add(*frame, *services_.audio, stage_.textures(), "ButtonPrev",
                                        ArrowDirection::LEFT, kArrowSize);
  parts_.button_next = arrow_button_add(*frame, *services_.audio, stage_.textures(), "ButtonNext",
                                        ArrowDirection::RIGHT, kArrowSize);
  parts_.button_prev->pressed.connect(this, [this] { content_prev(); });
  parts_.button_next->pressed.connect(this, [this] { content_next(); });

  parts_.back_button = frame->add_child(std::make_unique<ButtonExt>(
      *services_.input_ext, *services_.audio, stage_.textures(), "Back"));
  parts_.back_button->set_custom_minimum_size(kBackSize);
  parts_.back_button->set_size(kBackSize);
  parts_.back_button->set_pivot_offset(kBackSize * 0.5f);
  parts_.back_button->set_style(engine::BaseButton::DrawMode::NORMAL,
                                menu_box_style(kMenuListColour));
  auto* back_label = outlined_label_add(*parts_.back_button, stage_.text_services(), {32});
  caption_set(*back_label,
              RichText::process_all(engine::translation_server().tr("CAT_SELECT_BACK")), kBackSize);
  parts_.back_button->pressed.connect(this, [this] { back(); });
}

void CatSelect::layout() {
  const Vec2 size = parts_.frame->get_size();
  parts_.contents->set_position({0.0f, 0.0f});
  parts_.contents->set_size(size);
  // Centres the arrows vertically: in a frame 1080 high they start at (1080 - 96) / 2 = 492.
  const float middle = (size.y - kArrowSize.y) * 0.5f;
  parts_.button_prev->set_position({kEdge, middle});
  parts_.button_next->set_position({size.x - kEdge - kArrowSize.x, middle});
  parts_.back_button->set_position({kEdge, kEdge});
}

float CatSelect::page_width() const {
  return parts_.contents->get_size().x;
}

void CatSelect::buttons_update() {
  parts_.button_prev->button_set_disabled(paging_.prev_disabled());
  parts_.button_next->button_set_disabled(paging_.next_disabled());
}

CatSelectContent* CatSelect::content_load(const std::string& cat_key) {
  if (cat_key.empty() || !cat_select_content_scene) return nullptr;
  // The page joins the stage and gets its size before cat_set, because cat_set starts tweens and
  // places the dots by the size of their box.
  auto* page = parts_.contents->add_child(cat_select_content_scene());
  page->set_size(parts_.contents->get_size());
  page->cat_set(cat_key);
  page->new_game.connect(
      this, [this](const std::string& key, int difficulty) { game_new(key, difficulty); });
  return page;
}

void CatSelect::content_next() {
  content_slide(+1);
}

void CatSelect::content_prev() {
  content_slide(-1);
}

void CatSelect::content_slide(int direction) {
  // At either end the index stays put and nothing below runs, so the pages and the index keep
  // matching.
  if (!(direction > 0 ? paging_.next() : paging_.prev())) return;
  buttons_update();
  engine::ObjectRef<CatSelectContent>& behind = direction > 0 ? content_left_ : content_right_;
  engine::ObjectRef<CatSelectContent>& ahead = direction > 0 ? content_right_ : content_left_;
  // Going from the second cat to the third, this drops the first cat's page and makes room for the
  // second's; one page is kept on a side.
  content_free(behind);
  behind = content_;
  if (ahead) {
    content_ = ahead;  // the player just came from there: the same page slides back
    ahead = {};
  } else {
    // A new page starts just outside the view on the side the player is heading for: at +width for
    // the next cat, at -width for the previous one.
    content_ = content_load(paging_.cat_key());
    if (content()) content()->set_position({direction * page_width(), 0.0f});
  }

  // The old slide is stopped before the new one starts, or both would set the position of the same
  // pages. The new one begins from wherever the pages are now.
  tween_stop(slide_tween_);
  engine::Tween* tween = create_tween();
  tween->set_parallel(true);
  slide_add(*tween, behind.get(), -direction * page_width(), slide_duration);
  slide_add(*tween, content(), 0.0f, slide_duration);
  slide_tween_ = tween;

  focus_new_game();
  parts_.content_cleanup_timer->start();
}

// The reference is cleared at once, while the page itself is only queued for freeing, so it no
// longer counts as a neighbour.
void CatSelect::content_free(engine::ObjectRef<CatSelectContent>& page) {
  if (CatSelectContent* freed = page.get()) freed->queue_free();
  page = {};
}

void CatSelect::content_slide_cleanup() {
  content_free(content_left_);
  content_free(content_right_);
}

void CatSelect::focus_new_game() {
  // Focus moves to the page's button only while gui_focus() holds.
  if (services_.input_ext && services_.input_ext->gui_focus() && content()) {
    content()->new_game_focus();
  }
}

void CatSelect::game_new(const std::string& cat_key, int difficulty) {
  cat_run_start(*services_.run, *services_.transition, services_.game_make, cat_key, difficulty);
}

// Without a main_menu_make the button does nothing.
void CatSelect::back() {
  if (services_.main_menu_make) services_.transition->start(services_.main_menu_make());
}
