// The hats that unlock by what the match room holds at an unlock event: each case sets the
// room's matches and counters just short of the condition and then just enough, and asks the
// registry's prototype at the hat's own event and at another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/unlock_events.h"
#include "rules/match/match_fixture.h"
#include "rules/profile/player_profile.h"

namespace {

// Builds a card directly from a key and types, without a registered definition.
CardDataPtr card(const std::string& key, std::vector<std::string> types = {}) {
  auto made = std::make_shared<CardData>();
  made->key = key;
  made->types = std::move(types);
  return made;
}
// A match of two cards of one key; `change` may alter both cards.
MatchDataPtr pair_of(const std::string& key, std::vector<std::string> types = {},
                     const std::function<void(CardData&)>& change = nullptr) {
  auto match = std::make_shared<MatchData>();
  for (int k = 0; k < 2; ++k) {
    CardDataPtr made = card(key, types);
    if (change) change(*made);
    match->card_data_list.push_back(made);
  }
  // Called once both cards are in and `change` has run, so whatever the match works out from its
  // cards sees them finished.
  match->cards_updated();
  return match;
}
// Pairs of distinct keys "k0", "k1", ...
std::vector<MatchDataPtr> distinct_pairs(int count) {
  // No key repeats, so the count is both the number of matches and the number of different keys.
  // The second h010 case adds another "k0" to 12 such pairs: 13 matches but still 12 keys, which
  // falls short there.
  std::vector<MatchDataPtr> matches;
  for (int k = 0; k < count; ++k) matches.push_back(pair_of("k" + std::to_string(k)));
  return matches;
}
// Both lists are taken by value, so the caller's lists stay as they were, but the joined list
// points to the same match records.
std::vector<MatchDataPtr> with(std::vector<MatchDataPtr> matches, std::vector<MatchDataPtr> more) {
  matches.insert(matches.end(), more.begin(), more.end());
  return matches;
}

// The room as the event finds it.
struct RoomState {
  // The cases fill these fields by position, so their order matters: {{a}, 1, 1, 5} means one
  // match, multi_add 1, one turn used, five remaining, and victory left at true. Moving or
  // inserting a field would silently change the cases.
  std::vector<MatchDataPtr> matches;  // all made (match_number follows)
  int multi_add = 1;
  int turns_used = 1;
  int turns_remaining = 0;
  bool victory = true;
  bool ahead = false;  // a record made ahead, without cards, follows the made ones
};

// Both states are asked at the same event: `short_of` must be refused and `enough` accepted, so
// the difference between them is what the hat's condition turns on.
struct RoomUnlockCase {
  const char* hat;
  UnlockEvent event;
  RoomState short_of;
  RoomState enough;
};

class HatRoomUnlocksTest : public MatchGameTest {
 protected:
  // Sets the room anew before asking, so matches or counters from an earlier state can't affect
  // the answer.
  bool asked(HatData& hat, UnlockEvent event, const RoomState& state) {
    room_set(state);
    return hat.condition_unlock_event(event, &room(), nullptr);
  }
  void room_set(const RoomState& state) {
    MatchGame& game = room();
    game.matches = state.matches;
    // Counted before the record made ahead is added, so that record lies beyond match_number. Two
    // made matches and one ahead give three records and a match_number of 2.
    game.match_number = static_cast<int>(state.matches.size());
    if (state.ahead) game.matches.push_back(std::make_shared<MatchData>());
    game.multi_add = state.multi_add;
    game.turns_used = state.turns_used;
    game.turns_remaining = state.turns_remaining;
    game.victory = state.victory;
  }
  // What each record holds: its cards, coins and multiplier.
  static std::vector<std::string> records(const std::vector<MatchDataPtr>& matches) {
    // Copies the values into text, since the records are held by pointer and a copied list of
    // pointers would show any change on both sides of a comparison.
    std::vector<std::string> held;
    for (const MatchDataPtr& match : matches) {
      held.push_back(std::to_string(match->card_data_list.size()) + " " +
                     std::to_string(match->money) + " " + std::to_string(match->multiplier) + " " +
                     std::to_string(match->money_add_pending));
    }
    return held;
  }
};

const auto kIgnitedMonster = [](CardData& c) { c.ignite(1); };
const auto kIdentified = [](CardData& c) { c.identified = true; };
// This is h092's limit: its case with a payout of 499 falls short, and 500 is enough.
const auto kRich = [](CardData& c) { c.money_payout = 500; };

TEST_F(HatRoomUnlocksTest, EachHatAnswersItsOwnEventOnceTheRoomHoldsIt) {
  using E = UnlockEvent;
  // Shared by many cases as a match of no special interest. Another pair_of("A") has the same key
  // but its own cards, so h044's "A" after "A" has to be recognised by key, not by object.
  const MatchDataPtr a = pair_of("A");
  // Where a hat answers to a match, the order of the list matters, since the last made match is
  // the one just made. For h057, c136 followed by A falls short, while A followed by c136 is
  // enough. For h044 the last two must share a key, and its second case adds an empty record ahead
  // that must not be taken for the last match. Some hats have two cases, each for a separate part
  // of the condition: h025 needs 5 turns remaining, and 6 without victory still fail.
  const RoomUnlockCase cases[] = {
      {"h002", E::MATCH, {{a}, 9}, {{a}, 10}},
      {"h010", E::ROUND_END, {distinct_pairs(11)}, {distinct_pairs(12)}},
      {"h010", E::ROUND_END, {with(distinct_pairs(12), {pair_of("k0")})}, {distinct_pairs(13)}},
      {"h025", E::ROUND_END, {{a}, 1, 1, 4}, {{a}, 1, 1, 5}},
      {"h025", E::ROUND_END, {{a}, 1, 1, 6, false}, {{a}, 1, 1, 6, true}},
      {"h026", E::MATCH, {{a}, 1, 1}, {{a}, 1, 0}},
      {"h044", E::MATCH, {{a, pair_of("B")}}, {{pair_of("B"), a, pair_of("A")}}},
      {"h044", E::MATCH, {{pair_of("A")}}, {{pair_of("A"), pair_of("A")}, 1, 1, 0, true, true}},
      {"h047",
       E::MATCH,
       {{pair_of("A"), pair_of("B"), pair_of("A")}},
       {{pair_of("B"), pair_of("B")}}},
      {"h049", E::ROUND_END, {{pair_of("c011"), a}}, {{pair_of("c133"), a, pair_of("c011")}}},
      {"h057", E::MATCH, {{pair_of("c136"), a}}, {{a, pair_of("c136")}}},
      {"h062", E::ROUND_END, {distinct_pairs(7)}, {distinct_pairs(8)}},
      {"h063", E::MATCH, {{pair_of("c904"), a}}, {{pair_of("c904")}}},
      {"h065",
       E::MATCH,
       {{pair_of("M", {"t_monster"})}},
       {{pair_of("M", {"t_monster"}, kIgnitedMonster)}}},
      {"h065",
       E::MATCH,
       {{pair_of("M", {"t_hero"}, kIgnitedMonster)}},
       {{a, pair_of("M", {"t_monster"}, kIgnitedMonster)}}},
      {"h066", E::ROUND_END, {{pair_of("c098"), a}}, {{pair_of("c099"), a, pair_of("c098")}}},
      {"h068", E::ROUND_END, {{pair_of("c084"), a}}, {{pair_of("c084"), a, pair_of("c084")}}},
      {"h069", E::MATCH, {{pair_of("c077")}}, {{pair_of("c077", {}, kIdentified)}}},
      {"h070", E::ROUND_END, {{pair_of("c124")}}, {{pair_of("c120"), pair_of("c124")}}},
      {"h072", E::MATCH, {{pair_of("c117"), a}}, {{pair_of("c117")}}},
      {"h078",
       E::ROUND_END,
       {{pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}), a}},
       {{pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}),
         pair_of("G", {"t_hero"}), a}}},
      {"h078",
       E::ROUND_END,
       {{pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}),
         pair_of("G", {"t_hero"}), pair_of("M", {"t_monster"})}},
       {{pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}), pair_of("H", {"t_hero"}),
         pair_of("G", {"t_hero"})}}},
      {"h082", E::ROUND_END, {{pair_of("c904")}}, {{pair_of("c122"), pair_of("c904")}}},
      {"h086",
       E::MATCH,
       {{pair_of("c071"), a, pair_of("S", {"t_structure"})}},
       {{pair_of("S", {"t_structure"}), pair_of("c071")}}},
      {"h087", E::MATCH, {{pair_of("c023"), a}}, {{pair_of("c023")}}},
      {"h092",
       E::ROUND_END,
       {{pair_of("R", {}, [](CardData& c) { c.money_payout = 499; })}},
       {{a, pair_of("R", {}, kRich)}}},
  };
  for (const RoomUnlockCase& c : cases) {
    SCOPED_TRACE(c.hat);
    const std::shared_ptr<HatData> hat = HatRegistry::factories().at(c.hat)();
    // Without this flag the hat would not be one that unlocks by a condition. A failure here ends
    // the whole test, so the cases after it are not asked.
    ASSERT_NE(hat->unlock & Unlock::CONDITION, 0);
    EXPECT_FALSE(asked(*hat, c.event, c.short_of));
    EXPECT_TRUE(asked(*hat, c.event, c.enough));
    // The room still holds enough at every other event, so the refusal must come from the event
    // alone.
    for (const UnlockEvent event : unlock_events_but(c.event)) {
      EXPECT_FALSE(asked(*hat, event, c.enough)) << static_cast<int>(event);
    }
    EXPECT_FALSE(hat->condition_unlock_event(c.event, nullptr, nullptr));  // no room, no unlock
    // Asking reads the room and leaves it as it was.
    room_set(c.enough);
    // Taken after the room is set, so that only the call below can account for a difference.
    const std::vector<std::string> before = records(room().matches);
    const Money coins = room().total_money;
    hat->condition_unlock_event(c.event, &room(), nullptr);
    EXPECT_EQ(records(room().matches), before);
    EXPECT_EQ(room().total_money, coins);
  }
}

// The investor's top hat waits for a condition that has no test: whatever the room holds and
// whatever is raised, it is never unlocked, and its locked text has nothing to fill in.
TEST_F(HatRoomUnlocksTest, TheInvestorsTopHatIsNeverUnlocked) {
  const std::shared_ptr<HatData> investor = HatRegistry::factories().at("h040")();
  // The hat does count as unlocking by a condition, so the refusals below come from its answer and
  // not from a missing flag.
  EXPECT_NE(investor->unlock & Unlock::CONDITION, 0);
  EXPECT_EQ(investor->unlock_progress_str(), "");
  PlayerProfile& profile = rules_.profile();
  const auto waiting = [&] {
    // The list is fetched on each call, so the check at the end sees what the events did to the
    // profile.
    const auto& locked = profile.hats_locked();
    return std::any_of(locked.begin(), locked.end(),
                       [](const HatData* hat) { return hat->key == "h040"; });
  };
  ASSERT_TRUE(waiting());
  // Sixteen different pairs, multi_add 20, no turns used, 8 remaining and victory by default. This
  // meets or passes the limits of several hats above, such as 10 for h002, 12 keys for h010 and 5
  // turns for h025.
  RoomState full{distinct_pairs(16), 20, 0, 8};
  for (const UnlockEvent event : unlock_events_all()) {
    // Asking also fills the room, so the profile's call below is given that same full room.
    EXPECT_FALSE(asked(*investor, event, full)) << static_cast<int>(event);
    profile.condition_unlock_event(event, &room());
    // The profile is told of each event without a room as well, and neither form may unlock the
    // hat.
    profile.condition_unlock_event(event);
  }
  EXPECT_TRUE(waiting());
  EXPECT_FALSE(profile.hat_unlock_check("h040"));
}

}  // namespace
