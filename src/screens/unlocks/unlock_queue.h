// The order in which the notification screen shows the profile's waiting unlocks: every cat
// first, then every hat, then every card, each list in the order the profile noted them.
//
//   UnlockQueue queue = unlock_queue_make(profile.notifications, game_data);
//   while (std::optional<UnlockItem> item = unlock_queue_pop(queue)) show(*item);
//
// A card type entry ("t_charm") stands for every card and hat of that type that only the type
// unlocks; a definition with two such types noted in the list is shown twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

class GameData;

enum class UnlockKind { CAT, HAT, CARD };

struct UnlockItem {
  UnlockKind kind;
  std::string key;  // the cat's key (without "cat_"), the hat's or the card's key
};

struct UnlockQueue {
  std::vector<std::string> cat_unlocks;  // cat keys, without "cat_"
  std::vector<std::string> hat_unlocks;
  std::vector<std::string> card_unlocks;
  int total = 0;  // every item placed; entries of no kind count nothing
};

UnlockQueue unlock_queue_make(const std::vector<std::string>& notifications, const GameData& data);

// Takes the first waiting item: a cat, else a hat, else a card; none when all are shown.
std::optional<UnlockItem> unlock_queue_pop(UnlockQueue& queue);

// The list without any entry equal to `key` (the toast's own announcement is done).
std::vector<std::string> notifications_without(const std::vector<std::string>& notifications,
                                               const std::string& key);
