// How a codex view looks (revealed, undiscovered or locked) and which views the filters keep.
#pragma once

#include <string>
#include <vector>

enum class CodexUnlockFilter { ALL, REVEALED, UNDISCOVERED, LOCKED };

// The look of one definition in the codex.
struct CodexLook {
  bool locked = false;
  bool mystery = false;
  bool completed = false;  // unlocked and discovered: what the completion counts count
};

// With the discovery setting off every view shows revealed; the completion still counts.
CodexLook codex_look(bool unlocked, bool discovered, bool discovery_on);

// What the filter lists have selected; the defaults keep everything.
struct CodexFilterChoice {
  std::string type;  // empty: every type
  int rarity = -1;   // -1: every rarity
  CodexUnlockFilter unlock = CodexUnlockFilter::ALL;
};

// Whether a view of a definition with these types, rarity and look is hidden.
bool codex_filter_hides(const CodexFilterChoice& choice, const std::vector<std::string>& types,
                        int rarity, const CodexLook& look);

// An entry of a filter list: the translation key it shows and the data it stands for.
struct CodexFilterEntry {
  std::string text_key;
  std::string data;
};

std::vector<CodexFilterEntry> codex_unlock_filter_entries();
// "All", then COMMON up to and including `last_rarity` (TRASH is never offered).
std::vector<CodexFilterEntry> codex_rarity_filter_entries(int last_rarity);

// The data of an unlock filter entry; anything else counts as ALL.
CodexUnlockFilter codex_unlock_filter_parse(const std::string& data);
// The data of a rarity filter entry; anything that is not a number counts as all (-1).
int codex_rarity_filter_parse(const std::string& data);
