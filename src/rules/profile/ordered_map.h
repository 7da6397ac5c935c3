// OrderedMap<V>: a small map from text keys to values that keeps the order of insertion.
//
// The profile's maps are saved as JSON objects and read back in file order; some readers care
// about that order (a new run takes the unlocked card types "in the profile's order"), so the
// maps keep it instead of sorting. The maps are small (a few hundred keys at most), so a
// linear search is enough.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  // --- Lookup ---
  bool contains(const std::string& key) const { return find(key) != nullptr; }
  // The value of a key, or nullptr when absent.
  V* find(const std::string& key) {
    for (Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const V* find(const std::string& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // The value of a key, or `fallback` when absent.
  V value_or(const std::string& key, V fallback) const {
    const V* value = find(key);
    return value ? *value : fallback;
  }

  // --- Changes ---
  // The value of a key; an absent key is appended with a default value first.
  V& operator[](const std::string& key) {
    if (V* value = find(key)) return *value;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  // Removes a key; false when it was absent.
  bool erase(const std::string& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }

  // --- Walk, in insertion order ---
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};
