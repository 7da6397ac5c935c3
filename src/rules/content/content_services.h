// What card, hat, paint and cat definitions ask of the run, the profile and the settings.
//
// The content model needs a few answers from services that own the game's state: the run's
// set size, level and unlocked cards, the way a card joins the deck, the profile's card types,
// discovery and statistics, and the English names of the cards and hats. Each service implements
// one interface below and installs itself for as long as it lives (`ContentServiceInstall`); while
// none is installed, the null answers of the base class hold (no run loaded, nothing discovered).
// The same install serves the registry (GameData) and the views' catalogue of paint looks,
// whose null answer is an empty one.
//
//   class PlayerRun : public ContentRun { ... ContentServiceInstall<ContentRun> install_{this}; };
//   content_run().cards_per_match();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_list.h"

class CardData;
class CatData;

// The run in progress, as the content sees it.
class ContentRun {
 public:
  virtual ~ContentRun() = default;

  // Whether a run is in memory; while not, the answers below are those of no run.
  virtual bool loaded() const { return false; }
  // The run's cat; nullptr when no run is loaded.
  virtual const CatData* cat() const { return nullptr; }
  virtual int difficulty() const { return 0; }
  virtual int level() const { return 0; }
  // The number of equal cards that make a set.
  virtual int cards_per_match() const { return 2; }
  // Whether the key is among the cards unlocked when the run began.
  virtual bool card_unlocked(const std::string& /*key*/) const { return false; }
  // The run's deck in deck order; empty while no run is loaded.
  virtual const CardList& deck_cards() const {
    static const CardList none;
    return none;
  }
  // The card types unlocked in the profile the run books into, now (not those the run began
  // with), in the profile's order.
  virtual std::vector<std::string> profile_type_unlocks() const { return {}; }

  // The one way a card joins the run's deck (its on_add, the hats' on_card_add, discovery).
  virtual void card_add(std::shared_ptr<CardData> /*card*/) {}
  // More turns in every round of the run from now on.
  virtual void turns_add(int /*turns*/) {}
};

// What lasts between runs, as the content sees it.
class ContentProfile {
 public:
  virtual ~ContentProfile() = default;

  // Whether a card, hat or paint key has been discovered.
  virtual bool discovered(const std::string& /*key*/) const { return false; }
  // A statistic of a bucket ("TOTAL" or a cat's key); 0 when absent.
  virtual std::int64_t stat_get(const std::string& /*bucket*/, const std::string& /*key*/) const {
    return 0;
  }
};

// The settings, as the content and the run's usage events see them.
class ContentSettings {
 public:
  virtual ~ContentSettings() = default;

  // The English name of a card key, for usage events; "" when unknown.
  virtual std::string english_card_name(const std::string& /*key*/) const { return ""; }
  // The English name of a hat key, for usage events; "" when unknown.
  virtual std::string english_hat_name(const std::string& /*key*/) const { return ""; }
};

// The installed implementation of an interface, or its null one.
template <class Services>
Services*& installed_content_service() {
  static Services* installed = nullptr;
  return installed;
}

template <class Services>
Services& current_content_service() {
  static Services null_services;
  Services* installed = installed_content_service<Services>();
  return installed ? *installed : null_services;
}

// Installs an implementation for as long as this object lives; the previous one comes back
// when it ends.
template <class Services>
class ContentServiceInstall {
 public:
  explicit ContentServiceInstall(Services* services)
      : previous_(installed_content_service<Services>()) {
    installed_content_service<Services>() = services;
  }
  ~ContentServiceInstall() { installed_content_service<Services>() = previous_; }
  ContentServiceInstall(const ContentServiceInstall&) = delete;
  ContentServiceInstall& operator=(const ContentServiceInstall&) = delete;

 private:
  Services* previous_;
};

inline ContentRun& content_run() {
  return current_content_service<ContentRun>();
}
inline ContentProfile& content_profile() {
  return current_content_service<ContentProfile>();
}
inline ContentSettings& content_settings() {
  return current_content_service<ContentSettings>();
}
