/*
 * Keeps amounts per source key in a vector searched from the front, so entries stay in the order
 * they came. add and set both append an unknown key; they differ in what a zero does to a known
 * one.
 */
#include "rules/content/money_book.h"

#include <algorithm>

std::vector<MoneyBook::Entry>::iterator MoneyBook::find(const std::string& source_key) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& entry) { return entry.first == source_key; });
}

void MoneyBook::add(const std::string& source_key, Money amount) {
  auto entry = find(source_key);
  if (entry == entries_.end()) {
    entries_.emplace_back(source_key, amount);
    return;
  }
  entry->second = money_add(entry->second, amount);
  // Adding 5 and then -5 under one key removes it; a further 3 goes to the end as a new entry.
  if (entry->second == 0) entries_.erase(entry);
}

void MoneyBook::set(const std::string& source_key, Money amount) {
  auto entry = find(source_key);
  if (entry == entries_.end()) {
    entries_.emplace_back(source_key, amount);
  } else {
    // Nothing is erased here: an entry set to 0 stays.
    entry->second = amount;
  }
}

Money MoneyBook::get(const std::string& source_key) const {
  for (const auto& entry : entries_) {
    if (entry.first == source_key) return entry.second;
  }
  // A booked 0 gives the same answer; has tells the two apart.
  return 0;
}

bool MoneyBook::has(const std::string& source_key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.first == source_key; });
}

Money MoneyBook::sum() const {
  Money total = 0;
  for (const auto& entry : entries_) total = money_add(total, entry.second);
  return total;
}
