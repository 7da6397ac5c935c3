// OptionButton: a button that holds a list of entries with one of them selected. Each press
// moves to the next entry (after the last, the first again), as the player's choice.
// It draws only its box; the caller shows the selected entry's text (it knows the fonts).
//
//   auto* size = row->add_child(std::make_unique<engine::OptionButton>("Size"));
//   size->add_item("1920x1080", "1920x1080");
//   size->item_selected.connect(this, [this](int index) { size_set(index); });
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"

namespace engine {

class OptionButton : public Button {
 public:
  explicit OptionButton(std::string name = {});

  // Emitted when the player chooses an entry (a press, or choose()).
  Signal<int> item_selected;
  // Emitted on every change of the selection, the player's or the code's, and on clear().
  Signal<> selection_changed;

  // Entries
  void add_item(std::string text, std::string metadata = {});
  void clear();
  int get_item_count() const { return static_cast<int>(items_.size()); }
  const std::string& get_item_text(int index) const;
  const std::string& get_item_metadata(int index) const;

  // Selection: -1 when the list is empty. select() is the code's, choose() the player's.
  int get_selected() const { return selected_; }
  void select(int index);
  void choose(int index);

 private:
  struct Item {
    std::string text;
    std::string metadata;
  };
  std::vector<Item> items_;
  int selected_ = -1;
};

}  // namespace engine
