// The codex's filters: each list's selected entry (none selected counts as all) decides which
// views of a grid show.
#include "engine/canvas/option_button.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "screens/codex/codex.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"

namespace {

// Returns a reference, so the fallback is static and outlives the call. A null list and a list
// with nothing selected give the same result.
const std::string& selected_data(const engine::OptionButton* list) {
  static const std::string kNone;
  if (!list) return kNone;
  const int selected = list->get_selected();
  return selected >= 0 ? list->get_item_metadata(selected) : kNone;
}

}  // namespace

// A grid that lacks one of the lists passes null for it, which leaves that part of the choice
// unrestricted. The type entry "ALL" is not a type key, so it is never copied into the choice; it
// would match no card's types.
CodexFilterChoice Codex::choice_read(const engine::OptionButton* type,
                                     const engine::OptionButton* unlock,
                                     const engine::OptionButton* rarity) const {
  CodexFilterChoice choice;
  const std::string& type_data = selected_data(type);
  if (type_data != "ALL") choice.type = type_data;
  choice.unlock = codex_unlock_filter_parse(selected_data(unlock));
  choice.rarity = codex_rarity_filter_parse(selected_data(rarity));
  return choice;
}

void Codex::cards_filter() {
  const CodexFilterChoice choice =
      choice_read(parts_.card_type_filter, parts_.card_unlock_filter, parts_.card_rarity_filter);
  // View i and look i belong to the same card, because cards_load appends to both lists in the
  // same turn.
  for (std::size_t i = 0; i < card_views_.size(); ++i) {
    Card& view = *card_views_[i];
    const CardData& card = *view.card_data();
    view.set_visible(
        !codex_filter_hides(choice, card.types, static_cast<int>(card.rarity), card_looks_[i]));
  }
}

void Codex::hat_filter() {
  const CodexFilterChoice choice =
      choice_read(nullptr, parts_.hat_unlock_filter, parts_.hat_rarity_filter);
  for (std::size_t i = 0; i < hat_views_.size(); ++i) {
    const HatData& hat = *hat_views_[i]->hat_data;
    // The cell is what the grid holds, so the cell is hidden rather than the hat inside it. The
    // empty type list hides nothing, since choice_read got no type list here.
    hat_cells_[i]->set_visible(
        !codex_filter_hides(choice, {}, static_cast<int>(hat.rarity), hat_looks_[i]));
  }
}

void Codex::paint_filter() {
  const CodexFilterChoice choice = choice_read(nullptr, nullptr, parts_.paint_rarity_filter);
  for (Paint* view : paint_views_) {
    // Without an unlock list the choice stays at ALL, so the look is never consulted and a default
    // one will do.
    view->set_visible(
        !codex_filter_hides(choice, {}, static_cast<int>(view->paint_data->rarity), {}));
  }
}
