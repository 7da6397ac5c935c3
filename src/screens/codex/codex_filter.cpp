/*
 * Turns a definition's unlock and discovery state into a look, tests that look against the
 * selected filters, and builds and parses the strings the filter lists carry. The entry builders
 * and the parsers are two halves of one format, so a data string changed on one side must change
 * on the other. No state is kept between calls.
 */
#include "screens/codex/codex_filter.h"

#include <algorithm>
#include <charconv>

#include "rules/text/rich_text.h"

CodexLook codex_look(bool unlocked, bool discovered, bool discovery_on) {
  CodexLook look;
  look.completed = unlocked && discovered;
  // With discovery off both flags keep their false defaults, so even a locked, undiscovered
  // definition looks revealed.
  if (discovery_on) {
    look.locked = !unlocked;
    look.mystery = !discovered;
  }
  return look;
}

bool codex_filter_hides(const CodexFilterChoice& choice, const std::vector<std::string>& types,
                        int rarity, const CodexLook& look) {
  if (!choice.type.empty() && std::find(types.begin(), types.end(), choice.type) == types.end()) {
    return true;
  }
  if (choice.rarity >= 0 && choice.rarity != rarity) return true;
  // A view that is both locked and a mystery passes UNDISCOVERED as well as LOCKED. When neither
  // flag is set, as with discovery off, those two choices hide it.
  switch (choice.unlock) {
    case CodexUnlockFilter::REVEALED:
      return look.mystery || look.locked;
    case CodexUnlockFilter::UNDISCOVERED:
      return !look.mystery;
    case CodexUnlockFilter::LOCKED:
      return !look.locked;
    case CodexUnlockFilter::ALL:
      break;
  }
  return false;
}

std::vector<CodexFilterEntry> codex_unlock_filter_entries() {
  // An unlock string the parser doesn't know silently becomes ALL.
  return {{"FILTER_UNLOCK_ALL", "ALL"},
          {"FILTER_UNLOCK_REVEALED", "REVEALED"},
          {"FILTER_UNLOCK_UNDISCOVERED", "UNDISCOVERED"},
          {"FILTER_UNLOCK_LOCKED", "LOCKED"}};
}

std::vector<CodexFilterEntry> codex_rarity_filter_entries(int last_rarity) {
  std::vector<CodexFilterEntry> entries = {{"FILTER_RARITY_ALL", "-1"}};
  // The smaller bound wins, so a larger last_rarity adds nothing past exotic, and one below common
  // leaves just the "all" entry.
  for (int rarity = RichText::rarity_common;
       rarity <= std::min(last_rarity, RichText::rarity_exotic); ++rarity) {
    entries.push_back({RichText::get_rarity_key(rarity), std::to_string(rarity)});
  }
  return entries;
}

CodexUnlockFilter codex_unlock_filter_parse(const std::string& data) {
  if (data == "REVEALED") return CodexUnlockFilter::REVEALED;
  if (data == "UNDISCOVERED") return CodexUnlockFilter::UNDISCOVERED;
  if (data == "LOCKED") return CodexUnlockFilter::LOCKED;
  return CodexUnlockFilter::ALL;
}

int codex_rarity_filter_parse(const std::string& data) {
  int rarity = -1;
  const char* end = data.data() + data.size();
  const auto [at, error] = std::from_chars(data.data(), end, rarity);
  // Parsing must use up the whole text: "2" gives 2, while "2x" stops before the x and gives -1.
  return error == std::errc() && at == end ? rarity : -1;
}
