/*
 * Shows a run's progress as a caption, a bar and a row of dots, with the geometry worked out by
 * progress_track_layout. The constructor makes the parts that last; entering the tree reads the
 * cat's number of levels, writes the caption and defers the first placing. After that a resize of
 * the view places the bar, and a resize of the bar replaces the dots and the arrow. Until the view
 * has entered, `dot_count` is 0, so a placing made earlier does not yet know the cat's levels.
 */
#include "views/progress/progress_track.h"

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/run/player_run.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Vec2;

// Heights are measured from the top of the view. kBarTop is where the middle of the bar goes,
// since bar_place takes off half the bar's height.
constexpr float kCaptionHeight = 56.0f;
constexpr float kBarTop = 110.0f;
constexpr float kArrowScale = 0.75f;
// From the middle of the bar up to the centre of the resting arrow, not to its tip.
constexpr float kArrowAbove = 40.0f;
constexpr float kArrowBob = 20.0f;

}  // namespace

ProgressTrack::ProgressTrack(Stage& stage, const PlayerRun& run)
    : engine::Control("ProgressTrack"), stage_(stage), run_(run) {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.goal_text = outlined_label_add(*this, stage.text_services(), {36, 8}, "GoalText");
  parts_.bar = add_child(std::make_unique<engine::TextureRect>("Bar"));
  parts_.bar->set_texture(stage.textures().get("gui/track_bar.png"));
  parts_.bar->set_expand(true);
  parts_.bar->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.dots = parts_.bar->add_child(std::make_unique<engine::Control>("Dots"));
  parts_.dots->set_mouse_filter(engine::MouseFilter::IGNORE);
  resized.connect(this, [this] { bar_place(); });
  // Out of the tree only the bar's size is kept; the deferred call in on_enter_tree lays the dots
  // out later.
  parts_.bar->resized.connect(this, [this] {
    if (is_inside_tree()) layout_dots();
  });
}

ProgressTrack::~ProgressTrack() = default;

void ProgressTrack::on_enter_tree() {
  engine::Control::on_enter_tree();
  // A run without a cat counts as 0 levels. The caption and both layout calls use this one number,
  // so they agree until the next entry.
  dot_count = run_.cat ? run_.cat->levels : 0;
  parts_.goal_text->set_text(
      "[center]" +
      progress_track_caption(engine::translation_server().tr("HAT_SELECT_PROGRESS"), run_.level,
                             dot_count) +
      "[/center]");
  if (engine::SceneTree* tree = get_tree()) {
    // Placed and laid out at the end of the frame, once the track is wholly in the tree.
    tree->call_deferred(this, [this] {
      // The bar goes first because layout_dots reads its width. The dots are laid out explicitly,
      // since a bar that keeps its size need not signal a resize.
      bar_place();
      layout_dots();
    });
  }
}

// Offers the view's whole width to the layout and centres whatever width comes back. A 1200 wide
// view whose bar is held to 1000 puts it at x = 100, y = 110 - 3 = 107.
void ProgressTrack::bar_place() {
  const Vec2 size = get_size();
  parts_.goal_text->set_position({0.0f, 0.0f});
  parts_.goal_text->set_size({size.x, kCaptionHeight});
  const float width = progress_track_layout(run_.level, dot_count, size.x).bar_width;
  parts_.bar->set_position({(size.x - width) * 0.5f, kBarTop - kBarHeight * 0.5f});
  parts_.bar->set_size({width, kBarHeight});
}

// Rebuilds the dots and the arrow from nothing, so it may be called any number of times. Pointers
// taken earlier from dot_views() or parts().arrow must not be kept across a call.
void ProgressTrack::layout_dots() {
  for (engine::TextureRect* dot : dot_views_) dot->queue_free();
  dot_views_.clear();
  if (engine::TextureRect* arrow = parts_.arrow) arrow->queue_free();
  parts_.arrow = nullptr;
  // The bob loops without end and moves the old arrow, so it is stopped before a new one is made.
  if (engine::Tween* bob = bob_tween_.get()) bob->kill();

  track_ = progress_track_layout(run_.level, dot_count, parts_.bar->get_size().x);
  const float middle = kBarHeight * 0.5f;
  // The filled dot's picture sets the size for all four kinds; only the scale below tells a
  // milestone from a plain dot.
  const Vec2 dot_size = stage_.textures().get(kDotFilled).size();
  for (std::size_t i = 0; i < track_.dots.size(); ++i) {
    const TrackDot& dot = track_.dots[i];
    auto* view = parts_.dots->add_child(std::make_unique<engine::TextureRect>("Dot"));
    const char* picture = dot.milestone ? (dot.cleared ? kDotRareFilled : kDotRareBlank)
                                        : (dot.cleared ? kDotFilled : kDotBlank);
    view->set_texture(stage_.textures().get(picture));
    view->set_expand(true);
    view->set_mouse_filter(engine::MouseFilter::IGNORE);
    view->set_size(dot_size);
    view->set_pivot_offset(dot_size * 0.5f);
    const float scale = dot.milestone ? 1.0f : 0.9f;
    view->set_scale({scale, scale});
    // `dot.x` is the dot's centre, while a position is the top left corner, hence the half size
    // taken off. The scale works about the central pivot and does not shift it.
    view->set_position(Vec2{dot.x, middle} - dot_size * 0.5f);
    dot_views_.push_back(view);

    // An `arrow_i` of -1 matches no index, so the track then has no arrow.
    if (static_cast<int>(i) != track_.arrow_i) continue;
    auto* arrow = parts_.dots->add_child(std::make_unique<engine::TextureRect>("Arrow"));
    arrow->set_texture(stage_.textures().get(kArrow));
    arrow->set_mouse_filter(engine::MouseFilter::IGNORE);
    const Vec2 arrow_size = arrow->get_texture().size();
    arrow->set_expand(true);
    arrow->set_size(arrow_size);
    arrow->set_pivot_offset(arrow_size * 0.5f);
    arrow->set_scale({kArrowScale, kArrowScale});
    const Vec2 rest = Vec2{dot.x, middle - kArrowAbove} - arrow_size * 0.5f;
    arrow->set_position(rest);
    parts_.arrow = arrow;
    engine::Tween* bob = arrow->create_tween();
    if (!bob) continue;  // off the screen: laid out again once it enters
    // Zero loops means repeat for ever: up 20 units in 0.75 s, back in 0.5 s, a cycle of 1.25 s.
    bob->set_loops(0);
    bob->tween_property(arrow, &engine::Control::get_position, &engine::Control::set_position,
                        rest - Vec2{0.0f, kArrowBob}, 0.75)
        .set_trans(engine::Trans::CUBIC)
        .set_ease(engine::Ease::OUT);
    // Ends exactly at `rest`, where the first step began, so the loop restarts without a jump.
    bob->tween_property(arrow, &engine::Control::get_position, &engine::Control::set_position, rest,
                        0.5)
        .set_trans(engine::Trans::CUBIC)
        .set_ease(engine::Ease::IN);
    bob_tween_ = bob;
  }
}
