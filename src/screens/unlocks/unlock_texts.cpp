/*
 * Builds label markup from translated texts. The usual order is to translate, fill the
 * placeholders, run the markup step and then add the pop-in tags where wanted, so filled values
 * pass through the markup step too.
 */
#include "screens/unlocks/unlock_texts.h"

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

std::string popping_in(const std::string& markup) {
  return "[pop_in]" + markup + "[/pop_in]";
}

// A null definition gives an empty progress, which makes unlock_text_fill() leave the text
// unfilled.
template <class Def>
std::string progress_of(const Def* def) {
  return def ? def->unlock_progress_str() : std::string();
}

}  // namespace

std::string unlock_text_fill(const std::string& unlock_text, const std::string& progress) {
  return progress.empty() ? unlock_text : Utils::placeholder_fill(unlock_text, progress);
}

std::string unlocks_header_text() {
  return popping_in(RichText::process_all(tr("UNLOCKS_SCREEN_HEADER")));
}

// The text is filled twice, first with current and then with total, so 2 and 5 go in in that
// order.
std::string unlocks_count_text(int current, int total) {
  const std::string once =
      Utils::placeholder_fill(tr("UNLOCKS_SCREEN_COUNT"), std::to_string(current));
  return RichText::process_all(Utils::placeholder_fill(once, std::to_string(total)));
}

// For the hat "h002" the text key is "h002_unlock". An unknown cat gives an empty text, as its
// wording comes from the definition alone.
std::string unlock_progress_text(const UnlockItem& item, const GameData& data) {
  switch (item.kind) {
    case UnlockKind::CAT: {
      const CatData* cat = data.cat_defs.get(item.key);
      return cat ? cat->unlock_str() : std::string();  // already marked up
    }
    case UnlockKind::HAT:
      return RichText::process_all(
          unlock_text_fill(tr(item.key + "_unlock"), progress_of(data.hat_defs.get(item.key))));
    case UnlockKind::CARD:
      return RichText::process_all(
          unlock_text_fill(tr(item.key + "_unlock"), progress_of(data.card_defs.get(item.key))));
  }
  return {};
}

std::string toast_title_text(const std::string& key) {
  return popping_in(RichText::process_all(Utils::placeholder_fill(tr("UNLOCK_TITLE"), tr(key))));
}

std::string toast_desc_text(const std::string& key) {
  return RichText::process_all(tr(key + "_unlock"));
}
