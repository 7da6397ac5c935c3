// A game context with a headless stage whose registry holds the test's own cards, hats and
// paints, and a codex opened on its screen layer with stand-ins for the main menu and the
// statistics panel.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/screen_services.h"
#include "engine/canvas/control.h"
#include "engine/canvas/option_button.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"
#include "rules/settings/player_settings.h"
#include "screens/codex/codex.h"
#include "support/stage_app.h"
#include "support/test_context.h"

// The tests fill this by position: key, types, rarity, payout, unlocked, discovered. A new field
// belongs at the end, or the existing lists would set the wrong ones. What a list leaves out keeps
// its default, an unlocked and discovered card.
struct CodexTestCard {
  std::string key;
  std::vector<std::string> types;
  Rarity rarity = Rarity::COMMON;
  Money payout = 1;
  // Independent of `discovered`: a card can be locked and still have been seen, and the codex has
  // a look for each of the four combinations.
  bool unlocked = true;
  bool discovered = true;
};

// Serves hats and paints alike and is filled by position too. paints_set() does not read
// `unlocked`.
struct CodexTestEntry {
  std::string key;
  Rarity rarity = Rarity::COMMON;
  bool unlocked = true;
  bool discovered = true;
};

// A test fills the registry first and opens the codex afterwards. Each grid is built at the first
// showing of its tab and then kept, so definitions set later than that would not appear in it.
class CodexTest : public ::testing::Test {
 protected:
  AppContext& app() { return app_.context(); }
  PlayerProfile& profile() { return app().player_profile(); }

  // Replaces the registry and the profile's unlocks and discoveries by the given ones; a
  // locked definition waits for a condition that is not met.
  void cards_set(const std::vector<CodexTestCard>& test_cards) {
    GameData& data = app().game_data();
    // Clears the card definitions alone; hats and paints stay as they were.
    data.card_defs.clear();
    for (const CodexTestCard& test_card : test_cards) {
      auto card = std::make_shared<CardData>();
      card->key = test_card.key;
      card->types = test_card.types;
      card->rarity = test_card.rarity;
      card->money_payout = test_card.payout;
      card->unlock = test_card.unlocked ? Unlock::UNLOCKED : Unlock::CONDITION;
      data.card_defs.add(test_card.key, card);
      // Being in the map is what marks a discovery, even with the value 0. Entries are added and
      // not cleared, so a key set by an earlier call stays discovered.
      if (test_card.discovered) profile().discovery[test_card.key] = 0;
    }
  }
  void hats_set(const std::vector<CodexTestEntry>& entries) {
    GameData& data = app().game_data();
    data.hat_defs.clear();
    for (const CodexTestEntry& entry : entries) {
      auto hat = std::make_shared<HatData>();
      hat->key = entry.key;
      hat->rarity = entry.rarity;
      hat->unlock = entry.unlocked ? Unlock::UNLOCKED : Unlock::CONDITION;
      data.hat_defs.add(entry.key, hat);
      // Cards, hats and paints share this one map, so their keys must differ; the tests prefix
      // them with c_, h_ and p_.
      if (entry.discovered) profile().discovery[entry.key] = 0;
    }
  }
  // Leaves `entry.unlocked` aside, as only the rarity and the discovery vary between the test's
  // paints.
  void paints_set(const std::vector<CodexTestEntry>& entries) {
    GameData& data = app().game_data();
    data.paint_defs.clear();
    for (const CodexTestEntry& entry : entries) {
      auto paint = std::make_shared<PaintData>();
      paint->key = entry.key;
      paint->rarity = entry.rarity;
      data.paint_defs.add(entry.key, paint);
      if (entry.discovered) profile().discovery[entry.key] = 0;
    }
  }

  Codex& open(bool editor_build = false) {
    app().scene_tree().step(0.0);
    CodexServices services = codex_services(
        test_context(),
        [this] {
          ++menus_made_;
          return std::make_unique<engine::Control>("MainMenu");
        },
        [] { return std::make_unique<engine::Control>("StatsStandIn"); });
    // Set before the services are moved into the codex; it brings up the developers' details on
    // the views.
    services.editor_build = editor_build;
    auto* codex = app().stage().screens().add_child(
        std::make_unique<Codex>(app().stage(), std::move(services)));
    step();
    return *codex;
  }

  // Chooses the entry whose data is `data`, as the player would.
  static void choose(engine::OptionButton& list, const std::string& data) {
    // Searches by the entry's data and not by its place or its label, so neither a new order nor a
    // new wording breaks a test. A missing entry is reported as a failure, but the test goes on
    // with the old choice.
    for (int i = 0; i < list.get_item_count(); ++i) {
      if (list.get_item_metadata(i) == data) {
        list.choose(i);
        return;
      }
    }
    ADD_FAILURE() << "no entry " << data;
  }
  // Keeps the list's order, so comparing with it checks the order of the entries as well as which
  // ones there are.
  static std::vector<std::string> entries(const engine::OptionButton& list) {
    std::vector<std::string> data;
    for (int i = 0; i < list.get_item_count(); ++i) data.push_back(list.get_item_metadata(i));
    return data;
  }

  // Frames of 1/60 s, so step(70) covers about 1.17 s.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app().scene_tree().step(1.0 / 60);
  }

  StageApp app_;
  int menus_made_ = 0;
};
