/*
 * Chooses translation keys from the selected difficulty and assembles the label markup around the
 * translated texts.
 */
#include "screens/cat_select/difficulty_texts.h"

#include <cstdio>

#include "rules/content/utils.h"
#include "rules/text/rich_text.h"
#include "screens/cat_select/cat_difficulty.h"

namespace {

constexpr const char* kFirstCat = "orange";
constexpr const char* kCatNameColour = "#bbb7ff";
constexpr const char* kPreviousColour = "#c1c5c7";
constexpr int kPreviousFontSize = 22;

std::string signed_number(int value) {
  // The longest int, a minus sign and ten digits, takes 12 bytes with its terminator, so 16 are
  // enough.
  char text[16];
  std::snprintf(text, sizeof text, "%+d", value);
  return text;
}

}  // namespace

DifficultyTexts difficulty_texts(const std::string& cat_key, const CatDifficulty& difficulty,
                                 const Translate& tr) {
  const int selected = difficulty.difficulty_selected;
  DifficultyTexts texts;
  if (selected <= 0) {
    texts.text = tr("DIFFICULTY_NORMAL");
    if (!difficulty.locked && cat_key != kFirstCat && difficulty.difficulty_max_unlocked == 0) {
      const std::string name = std::string("[color=") + kCatNameColour + "]" +
                               RichText::process_all(tr("cat_" + cat_key)) + "[/color]";
      // The sentence is processed before the name goes in, so the name's colour tags do not pass
      // through process_all a second time.
      texts.details = Utils::placeholder_fill(RichText::process_all(tr("DIFFICULTY_UNLOCK")), name);
    }
    return texts;
  }
  texts.text = signed_number(selected);
  texts.details = RichText::process_all(tr("DIFFICULTY_" + std::to_string(selected)));
  // Difficulty 1 has no numbered one below it, so the extra line starts at 2: a choice of 3 gives
  // "+3", the text of DIFFICULTY_3, then the smaller DIFFICULTY_PREVIOUS line.
  if (selected >= 2) {
    texts.details += std::string("\n[color=") + kPreviousColour +
                     "][font_size=" + std::to_string(kPreviousFontSize) + "]" +
                     RichText::process_all(tr("DIFFICULTY_PREVIOUS")) + "[/font_size][/color]";
  }
  return texts;
}
