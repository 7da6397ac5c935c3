// ContentRunLink: the run as the content model sees it (ContentRun), installed for as long
// as the game's PlayerRun lives. Kept apart from PlayerRun, whose fields carry the names
// that the interface's questions use.
#pragma once

#include "rules/content/content_services.h"

class PlayerRun;

class ContentRunLink : public ContentRun {
 public:
  explicit ContentRunLink(PlayerRun& run) : run_(run) {}

  bool loaded() const override;
  const CatData* cat() const override;
  int difficulty() const override;
  int level() const override;
  int cards_per_match() const override;
  const CardList& deck_cards() const override;
  bool card_unlocked(const std::string& key) const override;
  std::vector<std::string> profile_type_unlocks() const override;
  void card_add(std::shared_ptr<CardData> card) override;
  void turns_add(int turns) override;

 private:
  PlayerRun& run_;
  ContentServiceInstall<ContentRun> install_{this};
};
