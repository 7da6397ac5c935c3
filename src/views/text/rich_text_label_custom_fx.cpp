/*
 * Installs the game's effects once, when the label first enters the tree and after the base class
 * has handled that entry; later entries skip the step.
 */
#include "views/text/rich_text_label_custom_fx.h"

#include <utility>

#include "views/text/effects/custom_fx.h"

RichTextLabelCustomFX::RichTextLabelCustomFX(engine::TextServices& services, std::string name)
    : engine::RichTextLabel(services, std::move(name)) {}

void RichTextLabelCustomFX::on_enter_tree() {
  engine::RichTextLabel::on_enter_tree();
  if (effects_installed_) return;
  effects_installed_ = true;
  custom_fx::install(effects());
  if (!get_text().empty()) set_text(get_text());
}
