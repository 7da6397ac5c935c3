/*
 * Keeps the list and its selected index, and steps through the entries on each press. Presses go
 * through choose(), which calls select() and then emits item_selected, so selection_changed comes
 * first.
 */
#include "engine/canvas/option_button.h"

namespace engine {

namespace {
// Lets the getters return a reference for an index out of range.
const std::string kNone;
}

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
  pressed.connect(this, [this] {
    // With 3 entries, index 2 wraps to 0.
    if (!items_.empty()) choose((selected_ + 1) % get_item_count());
  });
}

void OptionButton::add_item(std::string text, std::string metadata) {
  items_.push_back({std::move(text), std::move(metadata)});
  // The first entry selects itself, which emits selection_changed but not item_selected.
  if (selected_ < 0) select(0);
}

void OptionButton::clear() {
  items_.clear();
  selected_ = -1;
  selection_changed.emit();
}

const std::string& OptionButton::get_item_text(int index) const {
  if (index < 0 || index >= get_item_count()) return kNone;
  return items_[static_cast<std::size_t>(index)].text;
}

const std::string& OptionButton::get_item_metadata(int index) const {
  if (index < 0 || index >= get_item_count()) return kNone;
  return items_[static_cast<std::size_t>(index)].metadata;
}

void OptionButton::select(int index) {
  if (index < 0 || index >= get_item_count()) return;
  selected_ = index;
  selection_changed.emit();
}

void OptionButton::choose(int index) {
  if (is_disabled() || index < 0 || index >= get_item_count()) return;
  select(index);
  item_selected.emit(index);
}

}  // namespace engine
