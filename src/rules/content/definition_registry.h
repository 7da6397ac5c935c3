// DefinitionRegistry<Base>: the process-wide table of definition classes of one kind.
//
// Content is code: each card, hat, paint and cat definition is a small class in a file of its
// own, named after the thing it is, and that file ends with one line that puts the class into
// this table:
//
//   namespace {
//   class Apple : public CardData { ... };
//   [[maybe_unused]] const bool registered = CardRegistry::add<Apple>("c001");
//   }  // namespace
//
// That line is the only place the key is written (it is also the file's name): a definition
// never sets `key`, the registry gives it to the prototype and to every instance made from it
// (DefinitionMap). The table holds only factories, never instances or per-run state, so it is
// the same for every run and every test. GameData::load_defs() makes the prototypes from it,
// and the table walks in key order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

template <class Base>
class DefinitionRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Base>()>;
  using Table = std::map<std::string, Factory>;  // sorted by key, plain string order

  // Registers `Definition` under `key`; returns true so that a file can keep the result.
  template <class Definition>
  static bool add(const std::string& key) {
    table()[key] = [] { return std::make_shared<Definition>(); };
    return true;
  }

  // Every registered definition of this kind, in key order.
  static const Table& factories() { return table(); }

 private:
  // Built on first use, so registrations from any file's static start-up find it ready.
  static Table& table() {
    static Table definitions;
    return definitions;
  }
};

class CardData;
class HatData;
class PaintData;
class CatData;

using CardRegistry = DefinitionRegistry<CardData>;
using HatRegistry = DefinitionRegistry<HatData>;
using PaintRegistry = DefinitionRegistry<PaintData>;
using CatRegistry = DefinitionRegistry<CatData>;
