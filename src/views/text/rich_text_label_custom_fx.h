// RichTextLabelCustomFX: the game's rich-text label. It knows the fourteen glyph effects of the
// game's markup (custom_fx.h) besides the standard wave, rainbow and shake; every label that
// shows catalogue text or one of those tags is one of these.
//
//   auto* title = panel->add_child(std::make_unique<RichTextLabelCustomFX>(stage.text_services()));
//   title->set_text("[pop_in]" + tr("ROUND_COMPLETE") + "[/pop_in]");
//
// The effects are installed when the label first enters the tree; a text set before that is
// read again then, so that its tags find them.
#pragma once

#include <string>

#include "engine/text/rich_text_label.h"

class RichTextLabelCustomFX : public engine::RichTextLabel {
 public:
  explicit RichTextLabelCustomFX(engine::TextServices& services,
                                 std::string name = "RichTextLabelCustomFX");

  void on_enter_tree() override;

 private:
  bool effects_installed_ = false;
};
