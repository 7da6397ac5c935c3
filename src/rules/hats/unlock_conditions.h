// The tests behind the hats' unlock conditions and their progress texts.
//
// A locked hat asks, at each unlock event, whether its condition now holds, and shows how far
// the player has come. The tests are shared by many hats and read only what they are given:
// the profile's statistics, the run's deck, or the round's matches (the matches 0 to
// match_number - 1, or just the last one). None keeps state, as they run on the registry's
// prototypes. A hat whose condition is a statistic keeps one StatUnlock:
//
//   constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "rounds_won", 15, StatForm::PLAIN};
//   bool condition_unlock_event(UnlockEvent event, MatchGame*, Shop*) override {
//     return kUnlock.met(event, content_profile());
//   }
//   std::string unlock_progress_str() const override { return kUnlock.progress(content_profile());
//   }
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"
#include "rules/core/money.h"

class ContentProfile;
class MatchData;

using MatchSpan = std::span<const std::shared_ptr<MatchData>>;

// How a progress text writes the statistic: "12345" or "12,345".
enum class StatForm { PLAIN, GROUPED };

// A condition met once a statistic of the TOTAL bucket (all cats together) reaches a value.
struct StatUnlock {
  UnlockEvent event;
  std::string_view stat_key;
  std::int64_t at_least;
  StatForm form;

  // True only at its own event, once the statistic (0 while absent) has reached `at_least`.
  bool met(UnlockEvent raised, const ContentProfile& profile) const;
  // The statistic's current value, for the "%s" of the hat's unlock text.
  std::string progress(const ContentProfile& profile) const;
};

// --- The run's deck, as a round starts ---
// Cards that are UNCOMMON or RARE.
int deck_uncommon_or_rare_count(const CardList& deck);
// Cards whose payout is at most `payout_max`.
int deck_payout_at_most_count(const CardList& deck, Money payout_max);
// Whether every one of the keys has at least one card in the deck.
bool deck_holds_all(const CardList& deck, const std::vector<std::string>& keys);

// --- The round's matches ---
// The key of a match: that of its first card ("" for a match still ahead, without cards).
std::string match_key(const MatchData& match);
// Whether some card of some match has the key.
bool matches_hold_key(MatchSpan matches, std::string_view key);
// Whether some card of some match has the type.
bool matches_hold_type(MatchSpan matches, std::string_view type);
// Matched cards of the key, over all the matches.
int matched_key_count(MatchSpan matches, std::string_view key);
// Different card keys among the matched cards.
int matched_distinct_keys(MatchSpan matches);
// Whether some key has more matched cards than one set holds: a key matched twice.
bool some_key_matched_twice(MatchSpan matches, int cards_per_match);
// Matches whose cards are of the type (all cards of a match share their key and so their types).
int matches_of_type_count(MatchSpan matches, std::string_view type);
// Whether the last two matches share their key (false with fewer than two).
bool last_two_share_key(MatchSpan matches);
// Whether, of the last two matches, one is of the key and the other of the type, either way.
bool last_two_key_and_type(MatchSpan matches, std::string_view key, std::string_view type);
// Whether every card of the last match is ignited and of the type (false without a match).
bool last_all_ignited_of_type(MatchSpan matches, std::string_view type);
// Whether every card of the last match has the key and is identified (false without a match).
bool last_all_identified_key(MatchSpan matches, std::string_view key);
// Whether some match is worth at least `money` (its cards' coins, without the multiplier).
bool some_match_worth(MatchSpan matches, Money money);
