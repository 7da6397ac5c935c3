// The unlock conditions and progress texts that several card definitions share.
//
// A locked card's test reads only the profile's statistics and discovery and the run's deck,
// never a card's own round state: the profile asks the registry's prototypes. Each function
// reads the content interfaces (content_profile(), content_run()) as they stand when called.
// A definition names the event it waits for and calls one of these:
//
//   return event == UnlockEvent::ROUND_END && unlock_conditions::stat_reached(ROUNDS_WON, 15);
//   std::string unlock_progress_str() const override { return stat_plain(ROUNDS_WON); }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace unlock_conditions {

// Statistics of the profile whose "TOTAL" the conditions and progress texts read. The type
// unlocks behind the TYPE cards' progress: Tool by HIGHEST_MULTI, Explosive by IGNITE_COUNT,
// Transport by REVEAL_COUNT, Structure by MONEY_EARNED.
inline constexpr std::string_view ROUNDS_WON = "rounds_won";
inline constexpr std::string_view MATCH_FRUIT_COUNT = "match_fruit_count";
inline constexpr std::string_view MATCH_PRODUCE_COUNT = "match_produce_count";
inline constexpr std::string_view MONEY_EARNED = "money_earned";
inline constexpr std::string_view REVEAL_STRUCTURE_COUNT = "reveal_structure_count";
inline constexpr std::string_view BOOSTERS_PURCHASED = "boosters_purchased";
inline constexpr std::string_view HIGHEST_MULTI = "highest_multi";
inline constexpr std::string_view IGNITE_COUNT = "ignite_count";
inline constexpr std::string_view REVEAL_COUNT = "reveal_count";

// Whether the statistic's total is at least `least`.
bool stat_reached(std::string_view stat, std::int64_t least);

// The statistic's total as a progress text: plain digits, or grouped by thousands.
std::string stat_plain(std::string_view stat);
std::string stat_full(std::string_view stat);

// Whether every registered card that holds the type has been discovered (the cards the
// registry dropped are not asked).
bool type_all_discovered(std::string_view type);

// Whether the run's deck holds at least `sets` sets' worth of cards (sets times the set
// size), of any kind or holding a type.
bool deck_holds_sets(int sets);
bool deck_holds_type_sets(std::string_view type, int sets);

}  // namespace unlock_conditions
