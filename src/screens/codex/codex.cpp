/*
 * Builds the whole control tree once in the constructor, then switches tabs by changing visibility
 * alone. The parts are kept as plain pointers in parts_, while the tree owns the controls. A tab
 * button leads to its show method, which passes the areas it wants to areas_show and loads its
 * grid if the matching flag is still false. A filter list emits two signals with separate uses:
 * item_selected runs the tab's filtering, and selection_changed redraws the caption on the list.
 */
#include "screens/codex/codex.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/box_container.h"
#include "engine/canvas/grid_container.h"
#include "engine/canvas/option_button.h"
#include "engine/i18n/translation_server.h"
#include "media/stage/stage.h"
#include "rules/text/rich_text.h"
#include "screens/codex/codex_texts.h"
#include "screens/transition/transition.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/menu_style.h"
#include "views/widgets/scroll_container_ext.h"

namespace {

constexpr float kLeftWidth = 560.0f;
constexpr engine::Vec2 kTabButtonSize{240.0f, 64.0f};
constexpr engine::Vec2 kFilterSize{480.0f, 52.0f};
constexpr int kSummaryFontSize = 34;
constexpr int kCaptionFontSize = 28;

}  // namespace

Codex::Codex(Stage& stage, CodexServices services)
    : MainGUIContainer(stage, "Codex"), stage_(stage), services_(std::move(services)) {
  // The hats are picked by their shapes: the screen's own controls let the pointer through.
  set_mouse_filter(engine::MouseFilter::PASS);
  // cards_show reads the pointers that parts_make fills, so the order matters. Building the
  // buttons already uses input_ext, audio and translations, so those services must be set before
  // construction; main_menu_make and stats_make may be empty.
  parts_make();
  cards_show();
}

Codex::~Codex() = default;

// --- Layout ---

void Codex::parts_make() {
  auto* body = add_child(std::make_unique<engine::HBoxContainer>("Body"));
  body->set_separation(32.0f);
  body->set_mouse_filter(engine::MouseFilter::PASS);

  auto* left = body->add_child(std::make_unique<engine::VBoxContainer>("Left"));
  left->set_custom_minimum_size({kLeftWidth, 0.0f});
  left->set_mouse_filter(engine::MouseFilter::PASS);
  // Must be set before the first stats_column_add, which adds its column to parts_.left rather
  // than taking a parent.
  parts_.left = left;
  parts_.card_stats =
      stats_column_add("CardStats", &parts_.card_stats_summary, &parts_.card_stats_content);
  parts_.hat_stats =
      stats_column_add("HatStats", &parts_.hat_stats_summary, &parts_.hat_stats_content);
  parts_.paint_stats =
      stats_column_add("PaintStats", &parts_.paint_stats_summary, &parts_.paint_stats_content);
  // The filters sit under the summary, above the rows.
  parts_.card_type_filter = filter_add(*parts_.card_stats, "CardTypeFilter");
  // Each call puts its list just above the rows, so the order of these calls is the order on
  // screen: type, unlock, rarity.
  parts_.card_unlock_filter = filter_add(*parts_.card_stats, "CardUnlockFilter");
  parts_.card_rarity_filter = filter_add(*parts_.card_stats, "CardRarityFilter");
  parts_.hat_unlock_filter = filter_add(*parts_.hat_stats, "HatUnlockFilter");
  parts_.hat_rarity_filter = filter_add(*parts_.hat_stats, "HatRarityFilter");
  parts_.paint_rarity_filter = filter_add(*parts_.paint_stats, "PaintRarityFilter");

  auto* main = body->add_child(std::make_unique<engine::VBoxContainer>("Main"));
  main->set_h_size_flags(engine::SIZE_EXPAND_FILL);
  main->set_separation(16.0f);
  main->set_mouse_filter(engine::MouseFilter::PASS);
  auto* tabs = main->add_child(std::make_unique<engine::HBoxContainer>("Tabs"));
  tabs->set_alignment(engine::BoxContainer::Alignment::CENTER);
  tabs->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.cards_button = button_add(*tabs, "CardsTab", "CODEX_TAB_CARDS");
  parts_.hats_button = button_add(*tabs, "HatsTab", "CODEX_TAB_HATS");
  parts_.paints_button = button_add(*tabs, "PaintsTab", "CODEX_TAB_PAINTS");
  parts_.stats_button = button_add(*tabs, "StatsTab", "CODEX_TAB_STATS");
  parts_.back_button = button_add(*tabs, "Back", "CODEX_BACK");

  // The areas share the main column and each asks to expand vertically. areas_show leaves one of
  // them visible at a time, and that one gets the height below the tabs.
  parts_.cards_area = tab_area_add(*main, "Cards", &parts_.card_content, kCardColumns);
  parts_.hats_area = tab_area_add(*main, "Hats", &parts_.hat_content, kHatColumns);
  parts_.paints_area = tab_area_add(*main, "Paints", &parts_.paint_content, kPaintColumns);
  auto* stats = main->add_child(std::make_unique<engine::MarginContainer>("Stats"));
  stats->set_v_size_flags(engine::SIZE_EXPAND_FILL);
  stats->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.stats_area = stats;
  // The panel is made here, along with the screen, and not on the first visit to its tab as the
  // grids are. Without a maker the area stays empty, but it still exists for areas_show to switch.
  if (services_.stats_make) parts_.stats_area->add_child(services_.stats_make());

  parts_.cards_button->pressed.connect(this, [this] { cards_show(); });
  parts_.hats_button->pressed.connect(this, [this] { hats_show(); });
  parts_.paints_button->pressed.connect(this, [this] { paints_show(); });
  parts_.stats_button->pressed.connect(this, [this] { stats_show(); });
  parts_.back_button->pressed.connect(this, [this] { back(); });
  // Lists of one tab share a handler that ignores the index it is given, since a view's visibility
  // depends on the tab's filters together and not only on the one that changed.
  for (engine::OptionButton* list :
       {parts_.card_type_filter, parts_.card_unlock_filter, parts_.card_rarity_filter}) {
    list->item_selected.connect(this, [this](int) { cards_filter(); });
  }
  for (engine::OptionButton* list : {parts_.hat_unlock_filter, parts_.hat_rarity_filter}) {
    list->item_selected.connect(this, [this](int) { hat_filter(); });
  }
  parts_.paint_rarity_filter->item_selected.connect(this, [this](int) { paint_filter(); });
}

// Returns the scrolling area, which is what the tabs show and hide, and hands the grid inside it
// back through `grid`, which must not be null.
engine::Control* Codex::tab_area_add(engine::Control& parent, const std::string& name,
                                     engine::GridContainer** grid, int columns) {
  auto* area = parent.add_child(std::make_unique<ScrollContainerExt>(name));
  // With sideways scrolling off and the grid expanding to the area's width, a grid that outgrows
  // the area scrolls vertically only.
  area->set_horizontal_enabled(false);
  area->set_v_size_flags(engine::SIZE_EXPAND_FILL);
  area->set_mouse_filter(engine::MouseFilter::PASS);
  auto* content = area->add_child(std::make_unique<engine::GridContainer>(name + "Content"));
  content->set_columns(columns);
  content->set_h_separation(24.0f);
  content->set_v_separation(24.0f);
  content->set_h_size_flags(engine::SIZE_EXPAND_FILL);
  content->set_mouse_filter(engine::MouseFilter::PASS);
  *grid = content;
  return area;
}

// Makes the summary first and the scroll with the rows last. filter_add counts on the scroll
// staying the last child. Both out pointers are written without a check, so they must not be null.
engine::Control* Codex::stats_column_add(const std::string& name, RichTextLabelCustomFX** summary,
                                         engine::VBoxContainer** rows) {
  auto* column = parts_.left->add_child(std::make_unique<engine::VBoxContainer>(name));
  column->set_v_size_flags(engine::SIZE_EXPAND_FILL);
  column->set_separation(12.0f);
  column->set_mouse_filter(engine::MouseFilter::PASS);
  *summary = label_add(*column, kSummaryFontSize);
  (*summary)->set_name(name + "Summary");
  (*summary)->set_fit_content(true);
  auto* scroll = column->add_child(std::make_unique<ScrollContainerExt>(name + "Scroll"));
  scroll->set_horizontal_enabled(false);
  scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
  scroll->set_mouse_filter(engine::MouseFilter::PASS);
  *rows = scroll->add_child(std::make_unique<engine::VBoxContainer>(name + "Content"));
  (*rows)->set_separation(8.0f);
  (*rows)->set_h_size_flags(engine::SIZE_EXPAND_FILL);
  (*rows)->set_mouse_filter(engine::MouseFilter::IGNORE);
  return column;
}

// The list draws its box; a label on it shows the entry selected now. Filters go above the
// column's rows, in the order they are added.
engine::OptionButton* Codex::filter_add(engine::Control& column, const std::string& name) {
  auto made = std::make_unique<engine::OptionButton>(name);
  engine::OptionButton& list = *made;
  column.add_child(std::move(made));
  // The new list was just appended after the scroll, and index count - 2 swaps it to just before
  // it. For the first filter the children are summary, scroll, list: the count is 3, so the list
  // moves to 1. The second makes the count 4 and moves to 2, below the first.
  column.move_child(&list, column.get_child_count() - 2);
  list.set_custom_minimum_size(kFilterSize);
  list.set_h_size_flags(engine::SIZE_SHRINK_CENTER);
  list.set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuListColour));
  RichTextLabelCustomFX* label = label_add(list, kCaptionFontSize);
  // The reference and the label pointer stay usable because the column owns the list, the list
  // owns the label, and the signal belongs to the list itself.
  list.selection_changed.connect(this, [&list, label] {
    // A negative index means that nothing is selected, and the caption is then blank instead of
    // asking for an item that does not exist.
    const int selected = list.get_selected();
    caption_set(*label, selected >= 0 ? list.get_item_text(selected) : "", kFilterSize);
  });
  return &list;
}

ButtonExt* Codex::button_add(engine::Control& parent, const std::string& name,
                             const std::string& text_key) {
  auto* button = parent.add_child(
      std::make_unique<ButtonExt>(*services_.input_ext, *services_.audio, stage_.textures(), name));
  button->set_custom_minimum_size(kTabButtonSize);
  // The pivot is the middle of the button, (120, 32) for its size of 240 by 64, so any scaling or
  // turning happens about its centre and not its corner.
  button->set_pivot_offset(kTabButtonSize * 0.5f);
  button->set_style(engine::BaseButton::DrawMode::NORMAL, menu_box_style(kMenuButtonColour));
  caption_set(*label_add(*button, kCaptionFontSize), RichText::process_all(tr(text_key)),
              kTabButtonSize);
  return button;
}

RichTextLabelCustomFX* Codex::label_add(engine::Control& parent, int font_size) {
  return outlined_label_add(parent, stage_.text_services(), {font_size});
}

std::string Codex::tr(const std::string& key) const {
  return services_.translations->tr(key);
}

// The translated sentence has its markup processed before the counts are filled in, and the
// centring tags are wrapped around the finished text.
std::string Codex::summary_text(int completed, int count) const {
  return "[center]" +
         codex_completion_text(RichText::process_all(tr("CODEX_COMPLETION")), completed, count) +
         "[/center]";
}

// Replaces whatever the list held, so filling it again does not add duplicates. Each item carries
// the entry's data next to its translated text, and the first entry becomes the selected one.
void Codex::filter_fill(engine::OptionButton& list, const std::vector<CodexFilterEntry>& entries) {
  list.clear();
  for (const CodexFilterEntry& entry : entries) {
    list.add_item(RichText::process_all(tr(entry.text_key)), entry.data);
  }
  list.select(0);
}

// --- Tabs ---

void Codex::areas_show(std::initializer_list<engine::Control*> shown) {
  // This list has to name each switchable area: one missing here would keep its visibility across
  // tab changes. An area not in `shown` is hidden, so callers name only what they want to see,
  // including parts_.left, the parent of the three stats columns.
  for (engine::Control* area :
       {parts_.cards_area, parts_.card_stats, parts_.hats_area, parts_.hat_stats,
        parts_.paints_area, parts_.paint_stats, parts_.stats_area, parts_.left}) {
    area->set_visible(std::find(shown.begin(), shown.end(), area) != shown.end());
  }
}

void Codex::cards_show() {
  areas_show({parts_.cards_area, parts_.card_stats, parts_.left});
  // Coming back to the tab finds the flag set and skips the build, so the views and the chosen
  // filters stay as they were left.
  if (!cards_loaded) cards_load();
}

void Codex::hats_show() {
  areas_show({parts_.hats_area, parts_.hat_stats, parts_.left});
  if (!hats_loaded) hats_load();
}

void Codex::paints_show() {
  areas_show({parts_.paints_area, parts_.paint_stats, parts_.left});
  if (!paints_loaded) paints_load();
}

void Codex::stats_show() {
  // Leaving out parts_.left hides the entire left column, which gives the statistics panel the
  // full width of the body.
  areas_show({parts_.stats_area});
}

void Codex::back() {
  // Without a maker the button does nothing. Otherwise a new menu is made on each press and handed
  // to the transition.
  if (services_.main_menu_make) services_.transition->start(services_.main_menu_make());
}
