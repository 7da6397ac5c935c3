// Building the codex's three grids, each the first time its tab shows: the views in the
// codex's order with their looks, the completion summary, the filter entries and the rows.
#include <memory>

#include "engine/canvas/box_container.h"
#include "engine/canvas/grid_container.h"
#include "engine/canvas/option_button.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "screens/codex/codex.h"
#include "screens/codex/codex_order.h"
#include "screens/codex/codex_unlock_stat.h"
#include "views/cards/card.h"
#include "views/cards/card_layout.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/paints/paint_layout.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr engine::Vec2 kCardScale{1.0f, 1.0f};
constexpr engine::Vec2 kCardHoverScale{1.2f, 1.2f};
constexpr engine::Vec2 kHatScale{0.8f, 0.8f};

// The views are bound to the registry's own definitions; they only read them.
template <class Definition>
std::shared_ptr<Definition> prototype_of(const DefinitionMap<Definition>& definitions,
                                         const std::string& key) {
  // Hands back the entry's own shared pointer, so the view and the registry share one definition.
  // Each call walks the map from the start, so a grid's loading work grows with the square of its
  // definitions. A key that matches no entry gives null.
  for (const auto& entry : definitions) {
    if (entry.key == key) return entry.prototype;
  }
  return nullptr;
}

}  // namespace

// The container owns the new row. The reference lets the caller fill in the fields, and the row
// has no icon or text until set_display runs.
CodexUnlockStat& Codex::unlock_row_add(engine::VBoxContainer& rows) {
  return *rows.add_child(std::make_unique<CodexUnlockStat>(stage_));
}

// One row per rarity that holds at least one definition.
template <class Count>
void Codex::rarity_rows_add(engine::VBoxContainer& rows, Count count) {
  // Rows follow the numeric order of the rarities. The fields go in before set_display, which
  // returns at once while data is unset and takes the icon and name from node_rarity.
  for (int rarity = 0; rarity < RARITY_COUNT; ++rarity) {
    const CodexCount data = count(rarity);
    if (data.count <= 0) continue;
    CodexUnlockStat& row = unlock_row_add(rows);
    row.node_rarity = static_cast<Rarity>(rarity);
    row.data = data;
    row.set_display();
  }
}

// Builds the views in one pass over the sorted keys, then derives the type filter and the type
// rows from those same keys. It only appends, so a second run would add every view and row again;
// the flag set first records that the tab has been built.
void Codex::cards_load() {
  cards_loaded = true;
  const GameData& data = *services_.game_data;
  const PlayerProfile& profile = *services_.profile;
  const bool discovery_on = services_.settings->discovery;
  const std::vector<std::string> keys = codex_card_order(data.card_defs);
  int completed = 0;
  for (const std::string& key : keys) {
    const std::shared_ptr<CardData> definition = prototype_of(data.card_defs, key);
    const CodexLook look =
        codex_look(profile.card_unlock_check(key), profile.discovered(key), discovery_on);
    // Counts from completed rather than from the other two flags, which are false for every card
    // when discovery is off. The summary therefore shows the same progress under either setting.
    if (look.completed) ++completed;
    auto view = std::make_unique<Card>(stage_, *services_.audio, services_.cards);
    view->reveal_always = true;
    view->normal_scale = kCardScale;
    view->hover_scale = kCardHoverScale;
    view->set_custom_minimum_size(CardLayout::kSize);
    view->card_data_set(definition);
    view->locked = look.locked;
    view->mystery = look.mystery;
    view->codex_set();
    // The grid takes ownership and card_views_ keeps a plain pointer. The look is pushed in the
    // same turn because cards_filter pairs the two lists by index.
    card_views_.push_back(parts_.card_content->add_child(std::move(view)));
    card_looks_.push_back(look);
  }
  parts_.card_stats_summary->set_text(summary_text(completed, static_cast<int>(keys.size())));

  const std::vector<std::string> types = codex_card_types(data.card_defs, keys);
  // choice_read takes the data "ALL" to mean no type restriction. The other entries use the type
  // key as both label key and data, so the data compares directly with a card's types.
  std::vector<CodexFilterEntry> type_entries = {{"FILTER_TYPE_ALL", "ALL"}};
  for (const std::string& type : types) type_entries.push_back({type, type});
  filter_fill(*parts_.card_type_filter, type_entries);

  // The filter lists types by first appearance while the rows are sorted by progress, so the rows
  // get a vector of their own, which is moved into the sort.
  std::vector<CodexTypeRow> rows;
  for (const std::string& type : types) rows.push_back({type, profile.card_count_type(type)});
  for (const CodexTypeRow& type_row : codex_type_rows_order(std::move(rows))) {
    CodexUnlockStat& row = unlock_row_add(*parts_.card_stats_content);
    row.node_type = type_row.type;
    row.data = type_row.data;
    row.set_display();
  }

  filter_fill(*parts_.card_unlock_filter, codex_unlock_filter_entries());
  filter_fill(*parts_.card_rarity_filter, codex_rarity_filter_entries(RichText::rarity_exotic));
}

// Follows the course of cards_load, but its rows stand for rarities and each hat sits in a cell of
// its own. It also only appends, so it must run once.
void Codex::hats_load() {
  hats_loaded = true;
  const GameData& data = *services_.game_data;
  const PlayerProfile& profile = *services_.profile;
  const bool discovery_on = services_.settings->discovery;
  rarity_rows_add(*parts_.hat_stats_content,
                  [&](int rarity) { return profile.hat_count_rarity(rarity); });

  const std::vector<std::string> keys = codex_rarity_order(data.hat_defs);
  int completed = 0;
  for (const std::string& key : keys) {
    const std::shared_ptr<HatData> definition = prototype_of(data.hat_defs, key);
    const CodexLook look =
        codex_look(profile.hat_unlock_check(key), profile.discovered(key), discovery_on);
    if (look.completed) ++completed;

    // The cell takes the grid's place and no pointer input; the hat keeps to its centre.
    auto* cell = parts_.hat_content->add_child(std::make_unique<engine::Control>("HatCell"));
    cell->set_custom_minimum_size(kHatCellSize);
    cell->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto made = std::make_unique<Hat>(stage_, *services_.audio, services_.hats);
    made->my_scale = kHatScale;  // taken when the view enters the screen
    // Centres the hat for the cell's minimum size. The resized handler below repeats this for the
    // size the layout really gives the cell.
    made->set_position(kHatCellSize * 0.5f);
    made->hat_data_set(definition);
    made->locked = look.locked;
    made->mystery = look.mystery;
    made->codex_set();
    if (services_.editor_build) made->debug_show_stack_info();
    Hat* hat = cell->add_child(std::move(made));
    cell->resized.connect(hat, [cell, hat] { hat->set_position(cell->get_size() * 0.5f); });
    // The three lists grow together because hat_filter reads them with one index, taking the
    // rarity from the hat and hiding the cell.
    hat_cells_.push_back(cell);
    hat_views_.push_back(hat);
    hat_looks_.push_back(look);
  }
  parts_.hat_stats_summary->set_text(summary_text(completed, static_cast<int>(keys.size())));

  filter_fill(*parts_.hat_unlock_filter, codex_unlock_filter_entries());
  filter_fill(*parts_.hat_rarity_filter, codex_rarity_filter_entries(RichText::rarity_exotic));
}

// The shortest of the three loads: there are no types and no unlock filter, and mystery is the one
// part of the look a view receives.
void Codex::paints_load() {
  paints_loaded = true;
  const GameData& data = *services_.game_data;
  const PlayerProfile& profile = *services_.profile;
  const bool discovery_on = services_.settings->discovery;
  rarity_rows_add(*parts_.paint_stats_content,
                  [&](int rarity) { return profile.paint_count_rarity(rarity); });

  const std::vector<std::string> keys = codex_rarity_order(data.paint_defs);
  int completed = 0;
  for (const std::string& key : keys) {
    const std::shared_ptr<PaintData> definition = prototype_of(data.paint_defs, key);
    // Paints are never locked.
    const CodexLook look = codex_look(true, profile.discovered(key), discovery_on);
    if (look.completed) ++completed;
    auto view = std::make_unique<Paint>(stage_, services_.paints);
    view->mystery = look.mystery;
    view->set_custom_minimum_size(PaintLayout::kSize);
    view->paint_data_set(definition);
    // No look is stored, since paint_filter tests every paint with a default one.
    paint_views_.push_back(parts_.paint_content->add_child(std::move(view)));
  }
  parts_.paint_stats_summary->set_text(summary_text(completed, static_cast<int>(keys.size())));

  // This list is capped at rare, while the card and hat lists are capped at exotic.
  filter_fill(*parts_.paint_rarity_filter, codex_rarity_filter_entries(RichText::rarity_rare));
}
