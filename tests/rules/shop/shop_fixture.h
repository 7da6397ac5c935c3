// ShopTest: a shop over the rules services, with recording looks and test cards, hats and
// paints that write the shop hooks they receive into one journal.
//
// The run is the orange cat's at level 1, its deck and hats empty; the registry's paints are
// replaced by the test's own, and the run's card unlocks hold only the test cards, so packs
// draw from them alone. Every tutorial counts as seen unless a test says otherwise.
//
//   deck_set("AABB");   // four deck cards of keys "cA", "cA", "cB", "cB"
//   enter();            // shop_new, then the opening's timers
//   shop().booster_purchase_pressed(*shop().boosters[0]);
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/shop/booster_fixture.h"
#include "rules/shop/shop.h"
#include "support/rules_context.h"

using Journal = std::vector<std::string>;

// Looks that write what the shop shows.
class RecordingShopLooks : public ShopLooks {
 public:
  void booster_add(BoosterData&) override { calls.push_back("booster_add"); }
  void booster_remove(BoosterData&) override { calls.push_back("booster_remove"); }
  void paint_set(int slot, PaintOffer&) override {
    calls.push_back("paint_set " + std::to_string(slot));
  }
  void offers_update(const ShopShown& now) override { shown = now; }
  void deck_show(const CardList& cards) override {
    calls.push_back("deck_show " + std::to_string(cards.size()));
  }
  void deck_order(const CardList&) override { calls.push_back("deck_order"); }
  void booster_open(BoosterData&, const std::vector<CardList>& sets) override {
    opened_sets = sets;
    calls.push_back("booster_open");
  }
  void booster_close(BoosterData&) override { calls.push_back("booster_close"); }
  void deck_cards_fly_in(const CardList& cards) override {
    calls.push_back("fly_in " + std::to_string(cards.size()));
  }
  void paint_applied(int slot, CardData& card) override {
    calls.push_back("paint_applied " + std::to_string(slot) + " " + card.key);
  }
  void cards_remove_hold(int slot, CardData& card, bool from_drag) override {
    calls.push_back("hold " + std::to_string(slot) + " " + card.key + (from_drag ? "" : " flies"));
  }
  void cards_remove_prompt(const std::string& text, bool) override { prompt = text; }
  void booster_spin(BoosterData&) override { calls.push_back("booster_spin"); }
  void paint_spin(int slot) override { calls.push_back("paint_spin " + std::to_string(slot)); }
  void tutorial_open(const std::string& key) override { calls.push_back("tutorial " + key); }
  void focus_set(const ShopFocusTarget& target) override { focus_moves.push_back(target); }
  void focus_regions_set(const ShopFocusRegions& open) override { regions = open; }
  void drag_copy_to_focus(const ShopFocusTarget& target) override { copy_beside.push_back(target); }
  void sound_play(const std::string& name, double pitch) override {
    sounds.push_back(name);
    pitches.push_back(pitch);
  }

  Journal calls;
  std::vector<std::string> sounds;
  std::vector<double> pitches;
  ShopShown shown;
  std::vector<CardList> opened_sets;
  std::string prompt;
  std::vector<ShopFocusTarget> focus_moves;  // every focus the shop set, NONE for a let-go
  ShopFocusRegions regions;
  std::vector<ShopFocusTarget> copy_beside;  // where the dragged copy was put by the focus
};

// The shop hooks that cards and hats share, each writing "<key> <hook>" into a journal.
template <class Base>
class JournalShopHooks : public Base {
 public:
  bool on_shop_enter(Shop&) override { return note("on_shop_enter"); }
  bool on_shop_reroll(Shop&) override { return note("on_shop_reroll"); }
  bool on_shop_booster_purchase(BoosterData&, Shop&) override {
    return note("on_shop_booster_purchase");
  }
  bool on_shop_cards_purchase(const CardList&, Shop&) override {
    return note("on_shop_cards_purchase");
  }
  bool on_post_shop_cards_purchase(const CardList&, Shop&) override {
    return note("on_post_shop_cards_purchase");
  }
  bool on_shop_cards_remove(const CardList& removed, Shop&) override {
    return note("on_shop_cards_remove " + std::to_string(removed.size()));
  }

 protected:
  JournalShopHooks(Journal* journal, bool answer) : journal_(journal), answer_(answer) {}
  bool note(const std::string& hook) {
    if (journal_) journal_->push_back(this->key + " " + hook);
    return answer_;
  }

 private:
  Journal* journal_;
  bool answer_;
};

// A card whose hooks write into the journal (its answers count for nothing).
class JournalShopCard : public JournalShopHooks<CardData> {
 public:
  explicit JournalShopCard(Journal* journal) : JournalShopHooks(journal, true) {}
  bool on_add() override { return note("on_add"); }
};

// A hat whose hooks write into the journal and answer `answer`; `triggered` is written too.
class JournalShopHat : public JournalShopHooks<HatData> {
 public:
  JournalShopHat(const std::string& new_key, Journal* journal, bool answer)
      : JournalShopHooks(journal, answer) {
    key = new_key;
    triggered.connect([this, journal] { journal->push_back(key + " triggered"); });
  }
  bool on_card_add(CardData& card) override { return note("on_card_add " + card.key); }
};

// A locked card that writes every unlock event it is asked about, with whether it came with
// a match room and with a shop.
class EventWatcher : public CardData {
 public:
  explicit EventWatcher(Journal* journal) : journal_(journal) {
    unlock = Unlock::CONDITION;
    spawn = Spawn::DISABLED;
  }
  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* shop) override {
    journal_->push_back("event " + std::to_string(static_cast<int>(event)) + (game ? " game" : "") +
                        (shop ? " shop" : ""));
    return false;
  }

 private:
  Journal* journal_;
};

class ShopTest : public RulesTest {
 protected:
  static constexpr double FRAME = 0.05;

  ShopTest() {
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::ERROR) errors.emplace_back(line);
    });
    run().game_new("orange");
    run().deck.clear();
    run().hats.clear();
    run().card_unlocks.clear();
    run().level = 1;
    run().turns = 8;
    run().cat_snacks = 100;
    run().rng.set_seed(7);
    game_data().paint_defs.clear();
    for (const char* key : {"p_c1", "p_c2", "p_u1", "p_r1"}) {
      const Rarity rarity = key[2] == 'c'   ? Rarity::COMMON
                            : key[2] == 'u' ? Rarity::UNCOMMON
                                            : Rarity::RARE;
      paint_def_add(key, rarity);
    }
    for (const char* key : {"cA", "cB", "cC", "cD", "cE", "cF", "cG", "cH"}) card_def_add(key);
    tutorials_ = {{"shop", true}, {"booster_dismiss", true}};
  }
  ~ShopTest() override { engine::log_sink_set({}); }

  PlayerRun& run() { return rules_.run(); }
  PlayerProfile& profile() { return rules_.profile(); }

  void card_def_add(const std::string& key, Rarity rarity = Rarity::COMMON) {
    Journal* journal = &journal_;
    auto factory = [journal, key, rarity] {
      auto card = std::make_shared<JournalShopCard>(journal);
      card->key = key;
      card->rarity = rarity;
      card->types = {"t_fruit"};
      return std::shared_ptr<CardData>(card);
    };
    game_data().card_defs.add(key, factory(), factory);
    run().card_unlocks.push_back(key);
  }
  void paint_def_add(const std::string& key, Rarity rarity, int spawn = Spawn::ENABLED) {
    booking_paint_def_add(key, rarity, spawn);
  }
  // The watcher of unlock events joins the profile's waiting cards.
  void events_watch() {
    Journal* journal = &journal_;
    auto factory = [journal] {
      return std::shared_ptr<CardData>(std::make_shared<EventWatcher>(journal));
    };
    game_data().card_defs.add("c_watch", factory(), factory);
    profile().profile_reset();
  }

  // Deck cards "c" + letter, one per character, in deck order.
  void deck_set(const std::string& letters) {
    for (char letter : letters) {
      CardDataPtr card = CardData::from_key(std::string("c") + letter);
      ASSERT_TRUE(card);
      run().deck.push_back(card);
    }
  }
  std::shared_ptr<JournalShopHat> hat_add(const std::string& key, bool answer = true) {
    auto hat = std::make_shared<JournalShopHat>(key, &journal_, answer);
    run().hats.push_back(hat);
    return hat;
  }

  Shop& shop() {
    if (!shop_) {
      shop_ = std::make_unique<Shop>(
          ShopServices{&run(), &profile(), &tutorials_, [this] { return focus_mode_; }}, &looks_);
    }
    return *shop_;
  }
  // The shop starts over from the run's room data, as after a resume.
  void shop_drop() { shop_.reset(); }

  void frames(int count, double delta = FRAME) {
    for (int i = 0; i < count; ++i) {
      shop().process(delta);
      rules_.tree().step(delta);
    }
  }
  // shop_new and two seconds of frames: the opening, its tutorial and the slots.
  void enter() {
    shop().shop_new();
    frames(40);
  }
  void resume() {
    shop().shop_continue();
    frames(1);
  }

  std::int64_t stat(const std::string& key) { return rules_.profile().stat_get_int(key, "orange"); }
  // The run file as it is on disk.
  engine::Json run_file() {
    const auto text = engine::file_read_all(run().run_path);
    if (!text) return engine::Json();
    return engine::Json::parse(*text, nullptr, false);
  }
  // Cards of the deck by key.
  CardDataPtr deck_card(const std::string& key, int nth = 0) {
    for (const CardDataPtr& card : run().deck) {
      if (card->key == key && nth-- == 0) return card;
    }
    return nullptr;
  }
  std::string deck_keys() {
    std::string keys;
    for (const CardDataPtr& card : rules_.run().deck) keys += card->key.substr(1);
    return keys;
  }

  RulesContext& rules() { return rules_; }

  Journal journal_;
  RecordingShopLooks looks_;
  std::map<std::string, bool> tutorials_;
  bool focus_mode_ = false;  // the screens move by keyboard or controller focus
  std::vector<std::string> errors;
  std::unique_ptr<Shop> shop_;
};
