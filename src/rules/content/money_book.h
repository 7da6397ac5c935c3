// MoneyBook: where an amount came from, per source key, in the order the sources first gave.
//
// Cards keep two books (lasting payout and round bonus), matches two more (multiplier and the
// bonus promised to cards still to come). All four follow one rule: a source's first entry is
// kept whatever its amount, even 0, and an entry that later comes back to 0 disappears, so
// the tooltips list only the sources that still count.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/core/money.h"

class MoneyBook {
 public:
  using Entry = std::pair<std::string, Money>;

  // Books `amount` under `source_key` by the rule above.
  void add(const std::string& source_key, Money amount);
  // Sets an entry as it was saved, keeping its place or adding it at the end.
  void set(const std::string& source_key, Money amount);

  // The entry of a source, or 0 when it has none.
  Money get(const std::string& source_key) const;
  bool has(const std::string& source_key) const;
  // The sum of every entry, held to the 64-bit range.
  Money sum() const;

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

  bool operator==(const MoneyBook&) const = default;

 private:
  std::vector<Entry>::iterator find(const std::string& source_key);

  std::vector<Entry> entries_;
};
