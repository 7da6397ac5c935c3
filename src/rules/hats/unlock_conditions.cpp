/*
 * Answers questions about a statistic, a deck or a span of matches by scanning what is passed in
 * and keeping nothing between calls. Small private helpers carry the shared rules: empty card
 * slots and null matches don't count, and a match's type is read from its first card. Tests on the
 * last match or two look at the end of the span, so it must be in the order the matches were made.
 */
#include "rules/hats/unlock_conditions.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/match_data.h"
#include "rules/text/rich_text.h"

namespace {

bool has_type(const CardData& card, std::string_view type) {
  return std::find(card.types.begin(), card.types.end(), type) != card.types.end();
}

template <class Test>
int cards_count(const CardList& cards, Test test) {
  // The null check comes before the test, so the tests passed in may take a card reference without
  // checking it.
  return static_cast<int>(std::count_if(
      cards.begin(), cards.end(), [&](const CardDataPtr& card) { return card && test(*card); }));
}

template <class Test>
bool any_matched_card(MatchSpan matches, Test test) {
  for (const auto& match : matches) {
    // Stops at the first match with a passing card; an empty span gives false.
    if (match && cards_count(match->card_data_list, test) > 0) return true;
  }
  return false;
}

// Every card of the last match passes, and it has cards.
template <class Test>
bool last_all(MatchSpan matches, Test test) {
  if (matches.empty() || !matches.back()) return false;
  const CardList& cards = matches.back()->card_data_list;
  // The count leaves out empty slots but size() includes them, so one empty slot makes the whole
  // test fail. The check for an empty list is needed because 0 == 0 would otherwise pass.
  return !cards.empty() && cards_count(cards, test) == static_cast<int>(cards.size());
}

bool match_of_type(const MatchData& match, std::string_view type) {
  return !match.card_data_list.empty() && match.card_data_list.front() &&
         has_type(*match.card_data_list.front(), type);
}

// The last match and the one before it; both none unless the round holds two.
std::pair<const MatchData*, const MatchData*> last_two(MatchSpan matches) {
  // Gives both matches or neither, so callers need to test only the first of the pair before using
  // the two.
  if (matches.size() < 2) return {nullptr, nullptr};
  const MatchData* last = matches[matches.size() - 1].get();
  const MatchData* before = matches[matches.size() - 2].get();
  if (!last || !before) return {nullptr, nullptr};
  return {last, before};
}

}  // namespace

bool StatUnlock::met(UnlockEvent raised, const ContentProfile& profile) const {
  // The event is compared first, so the profile is read only at the unlock's own event. Reaching
  // the value exactly is enough: with at_least 15, 14 fails and 15 passes.
  return raised == event && profile.stat_get("TOTAL", std::string(stat_key)) >= at_least;
}

std::string StatUnlock::progress(const ContentProfile& profile) const {
  const std::int64_t value = profile.stat_get("TOTAL", std::string(stat_key));
  return form == StatForm::GROUPED ? RichText::number_format_full(value) : std::to_string(value);
}

int deck_uncommon_or_rare_count(const CardList& deck) {
  return cards_count(deck, [](const CardData& card) {
    return card.rarity == Rarity::UNCOMMON || card.rarity == Rarity::RARE;
  });
}

int deck_payout_at_most_count(const CardList& deck, Money payout_max) {
  return cards_count(deck, [&](const CardData& card) { return card.money_payout <= payout_max; });
}

bool deck_holds_all(const CardList& deck, const std::vector<std::string>& keys) {
  // Each key is looked up on its own, so a key listed twice is satisfied by a single card, and an
  // empty list of keys gives true.
  return std::all_of(keys.begin(), keys.end(), [&](const std::string& key) {
    return cards_count(deck, [&](const CardData& card) { return card.key == key; }) > 0;
  });
}

std::string match_key(const MatchData& match) {
  if (match.card_data_list.empty() || !match.card_data_list.front()) return "";
  return match.card_data_list.front()->key;
}

bool matches_hold_key(MatchSpan matches, std::string_view key) {
  return any_matched_card(matches, [&](const CardData& card) { return card.key == key; });
}

bool matches_hold_type(MatchSpan matches, std::string_view type) {
  return any_matched_card(matches, [&](const CardData& card) { return has_type(card, type); });
}

int matched_key_count(MatchSpan matches, std::string_view key) {
  int count = 0;
  for (const auto& match : matches) {
    if (!match) continue;
    // Counts cards rather than matches: two matches of two such cards each add up to 4.
    count +=
        cards_count(match->card_data_list, [&](const CardData& card) { return card.key == key; });
  }
  return count;
}

int matched_distinct_keys(MatchSpan matches) {
  std::set<std::string> keys;
  for (const auto& match : matches) {
    if (!match) continue;
    for (const CardDataPtr& card : match->card_data_list) {
      // The set absorbs repeats, so a key matched in several matches still counts once.
      if (card) keys.insert(card->key);
    }
  }
  return static_cast<int>(keys.size());
}

bool some_key_matched_twice(MatchSpan matches, int cards_per_match) {
  std::map<std::string, int> counts;
  for (const auto& match : matches) {
    if (!match) continue;
    for (const CardDataPtr& card : match->card_data_list) {
      // The counts run across all the matches. With cards_per_match 2, a key's first match brings
      // its count to 2, which is not enough; the first card of its second match makes it 3 and
      // returns true.
      if (card && ++counts[card->key] > cards_per_match) return true;
    }
  }
  return false;
}

int matches_of_type_count(MatchSpan matches, std::string_view type) {
  return static_cast<int>(std::count_if(matches.begin(), matches.end(), [&](const auto& match) {
    return match && match_of_type(*match, type);
  }));
}

bool last_two_share_key(MatchSpan matches) {
  const auto [last, before] = last_two(matches);
  if (!last) return false;
  const std::string key = match_key(*last);
  // Two matches without cards would both give "" and compare equal, so an empty key is ruled out
  // first.
  return !key.empty() && key == match_key(*before);
}

bool last_two_key_and_type(MatchSpan matches, std::string_view key, std::string_view type) {
  const auto [last, before] = last_two(matches);
  if (!last) return false;
  // The two roles must fall on different matches: a last match that has both the key and the type
  // doesn't pass unless the one before it supplies either of them.
  return (match_key(*last) == key && match_of_type(*before, type)) ||
         (match_key(*before) == key && match_of_type(*last, type));
}

bool last_all_ignited_of_type(MatchSpan matches, std::string_view type) {
  // Both conditions are tested on the same card, so an ignited card of another type fails the
  // whole match.
  return last_all(matches,
                  [&](const CardData& card) { return card.ignited() && has_type(card, type); });
}

bool last_all_identified_key(MatchSpan matches, std::string_view key) {
  return last_all(matches,
                  [&](const CardData& card) { return card.identified && card.key == key; });
}

bool some_match_worth(MatchSpan matches, Money money) {
  // The bound is inclusive, and each match is judged alone: matches worth 3 and 4 don't meet a
  // bound of 5.
  return std::any_of(matches.begin(), matches.end(),
                     [&](const auto& match) { return match && match->money >= money; });
}
