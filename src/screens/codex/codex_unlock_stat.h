// CodexUnlockStat: one completion row of the codex, for a card type or a rarity: an icon, the
// group's name and figures, and two bars over a backing bar, the discovered share and, longer,
// the discovered and locked shares together.
//
//   auto* row = list->add_child(std::make_unique<CodexUnlockStat>(stage));
//   row->node_type = "t_fruit";
//   row->data = profile.card_count_type("t_fruit");
//   row->set_display();
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/box_container.h"
#include "rules/content/content_enums.h"
#include "rules/profile/player_profile.h"

namespace engine {
class Panel;
class TextureRect;
}  // namespace engine
class RichTextLabelCustomFX;
class Stage;

// A completion row's parts, made once when the row is built.
struct CodexUnlockStatParts {
  engine::TextureRect* icon = nullptr;      // "%Icon"
  engine::Panel* bar_backing = nullptr;     // "%Bar_Backing"
  engine::Panel* bar_locked = nullptr;      // "%Bar_Locked"
  engine::Panel* bar_discovered = nullptr;  // "%Bar_Discovered"
  RichTextLabelCustomFX* name_label = nullptr;
  RichTextLabelCustomFX* stats_label = nullptr;
};

class CodexUnlockStat : public engine::HBoxContainer {
 public:
  static constexpr engine::Vec2 kBarSize{380.0f, 64.0f};

  explicit CodexUnlockStat(Stage& stage);

  // Fields
  std::string node_type;  // a card type key; empty: a rarity row
  Rarity node_rarity = Rarity::COMMON;
  std::optional<CodexCount> data;  // none: nothing to draw yet

  // Draws the row from its fields; the bars follow one frame later, once laid out.
  void set_display();

  // Layout
  const CodexUnlockStatParts& parts() const { return parts_; }
  const std::string& icon_path() const { return icon_path_; }
  bool bars_pending() const { return bars_pending_ || bars_armed_; }

  void process(double delta) override;

 private:
  void bars_size();

  Stage& stage_;
  CodexUnlockStatParts parts_;
  std::string icon_path_;
  bool bars_pending_ = false;  // set_display ran; the bars wait for the end of the frame
  bool bars_armed_ = false;    // the layout has had its pass; the next frame sizes the bars
};
