// DefinitionMap<T>: one registry map of GameData, from key to prototype, in insertion order.
//
// Each entry keeps the prototype that pools, the codex and the unlock checks read, and the
// factory of its class, so that `create` makes a fresh instance of the same definition for
// play: per-run state never touches a prototype. The map gives the prototype and every
// instance it makes their key, so a definition never writes its own.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

template <class T>
class DefinitionMap {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;
  struct Entry {
    std::string key;
    std::shared_ptr<T> prototype;
    Factory factory;
  };

  // Adds an entry at the end (or replaces the prototype of an existing key in place).
  void add(const std::string& key, std::shared_ptr<T> prototype, Factory factory = {}) {
    if (prototype) key_give(*prototype, key);
    auto found = index_.find(key);
    if (found != index_.end()) {
      entries_[found->second] = {key, std::move(prototype), std::move(factory)};
      return;
    }
    index_[key] = entries_.size();
    entries_.push_back({key, std::move(prototype), std::move(factory)});
  }

  // Removes a key; nothing when it is absent.
  void erase(const std::string& key) {
    if (!index_.count(key)) return;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
    reindex();
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  bool has(const std::string& key) const { return index_.count(key) > 0; }
  // The prototype of a key, or nullptr.
  T* get(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : entries_[found->second].prototype.get();
  }
  // A new instance of the key's definition, or nullptr when the key is absent or the entry
  // has no factory.
  std::shared_ptr<T> create(const std::string& key) const {
    auto found = index_.find(key);
    if (found == index_.end() || !entries_[found->second].factory) return nullptr;
    std::shared_ptr<T> made = entries_[found->second].factory();
    if (made) key_give(*made, key);
    return made;
  }

  std::vector<std::string> keys() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.key);
    return result;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // A kind that builds more from its key (a cat's picture paths) takes it through `key_set`;
  // a kind without a key (a paint look) is known by its map key alone.
  static void key_give(T& definition, const std::string& key) {
    if constexpr (requires { definition.key_set(key); }) {
      definition.key_set(key);
    } else if constexpr (requires { definition.key = key; }) {
      definition.key = key;
    }
  }

  void reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].key] = i;
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};
