// Every sound the match rules play and every text they hand on exists: the named sounds as the
// game's sound files, tutorial slides, coin and multiplier sources and unlock notifications as
// entries of the translation catalogues. Bot rounds over every card and hat of the registry
// collect what play really uses, on top of the names the room and its definitions hold.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/core/assets_folder.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "support/rules_context.h"

namespace {

// "SoundDealCard" plays "audio/sfx/deal_card.wav".
std::string sound_file(const std::string& name) {
  std::string snake;
  for (std::size_t k = std::string("Sound").size(); k < name.size(); ++k) {
    const char c = name[k];
    if (std::isupper(static_cast<unsigned char>(c))) {
      if (!snake.empty()) snake += '_';
      snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      snake += c;
    }
  }
  return "audio/sfx/" + snake + ".wav";
}

// Looks that keep the sounds and tutorials the room asks for, and the sources its matches book.
class CensusLooks : public RoundEndLooks {
 public:
  void sound_play(const std::string& name) override { sounds.insert(name); }
  void tutorial_open(const std::string& key) override { tutorials.insert(key); }
  void round_complete_show(const RoundCompleteFields& fields) override {
    RoundEndLooks::round_complete_show(fields);
    for (const MatchDataPtr& match : room->matches) {
      for (const auto& entry : match->sources_multiplier.entries()) sources.insert(entry.first);
      for (const CardDataPtr& card : match->card_data_list) {
        for (const auto& entry : card->sources_bonus.entries()) sources.insert(entry.first);
        for (const auto& entry : card->sources.entries()) sources.insert(entry.first);
      }
    }
  }
  const MatchGame* room = nullptr;
  std::set<std::string> sounds;
  std::set<std::string> tutorials;
  std::set<std::string> sources;
};

class MatchCensusTest : public RulesTest {
 protected:
  // Rounds that together deal every card in play (in pairs) and wear every hat in play.
  void rounds_play() {
    std::vector<std::string> cards;
    for (const auto& entry : game_data().card_defs)
      if (entry.prototype && !entry.prototype->out_of_play) cards.push_back(entry.key);
    std::vector<std::string> hats;
    for (const auto& entry : game_data().hat_defs)
      if (entry.prototype && !entry.prototype->out_of_play) hats.push_back(entry.key);
    constexpr std::size_t CARDS_PER_ROUND = 8;
    constexpr std::size_t HATS_PER_ROUND = 6;
    std::size_t next_card = 0;
    std::size_t next_hat = 0;
    for (std::uint64_t seed = 1; next_card < cards.size() || next_hat < hats.size(); ++seed) {
      PlayerRun& run = rules_.run();
      run.game_new("orange");
      run.deck.clear();
      for (std::size_t k = 0; k < CARDS_PER_ROUND; ++k, ++next_card) {
        const std::string& key = cards[next_card % cards.size()];
        for (int copy = 0; copy < 2; ++copy) run.deck.push_back(CardData::from_key(key));
      }
      for (std::size_t k = 0; k < HATS_PER_ROUND; ++k, ++next_hat)
        run.hat_add(HatData::from_key(hats[next_hat % hats.size()]));
      run.hat_cost = 10;
      run.rng.set_seed(seed);
      std::map<std::string, bool> tutorials;  // none seen: all three open
      MatchGame room(MatchGameServices{&run, &rules_.profile(), &tutorials, nullptr}, &looks_);
      room.rng_board.set_seed(seed);
      looks_.room = &room;
      looks_.scored = false;
      MatchBot bot(seed);
      room.game_start();
      ASSERT_NE(match_bot_play(room, bot, looks_, 1.0 / 60.0, 400000), -1) << "seed " << seed;
    }
  }

  CensusLooks looks_;
};

TEST_F(MatchCensusTest, EverySoundAndTextOfTheMatchRulesExists) {
  rounds_play();
  // The room's own sounds and those its definitions play by name.
  std::set<std::string> sounds = {
      "SoundDealCard",  "SoundIdentify", "SoundIgnite", "SoundMatch", "SoundCoin",
      "SoundMilk",      "SoundDog",      "SoundGoat",   "SoundRain",  "SoundChest",
      "SoundTombstone", "SoundEmerald",  "SoundArmor"};
  sounds.insert(looks_.sounds.begin(), looks_.sounds.end());
  for (const std::string& name : sounds) {
    EXPECT_EQ(name.rfind("Sound", 0), 0u) << name;
    EXPECT_TRUE(engine::file_exists(assets_path(sound_file(name))))
        << name << ": " << sound_file(name);
  }

  // Each tutorial the room opens, with the texts of its slides.
  const std::map<std::string, std::vector<std::string>> slides = {
      {"match_game",
       {"TUTORIAL_MATCH_GAME_1", "TUTORIAL_BUTTON_2", "TUTORIAL_MATCH_GAME_2",
        "TUTORIAL_BUTTON_3"}},
      {"first_match", {"TUTORIAL_MATCH_GAME_3", "TUTORIAL_BUTTON_8"}},
      {"round_complete", {"TUTORIAL_ROUND_COMPLETE", "TUTORIAL_BUTTON_9"}},
  };
  std::set<std::string> texts;
  for (const std::string& tutorial : looks_.tutorials) {
    const auto found = slides.find(tutorial);
    ASSERT_NE(found, slides.end()) << "tutorial " << tutorial;
    texts.insert(found->second.begin(), found->second.end());
  }
  EXPECT_EQ(looks_.tutorials.size(), slides.size());
  // The sources the matches and their cards book, which their tooltips name; and the
  // notifications the round's end may add.
  texts.insert(looks_.sources.begin(), looks_.sources.end());
  texts.insert({"MULTI_BAR_SOURCE", "k_ignite", "cat_grumpy", "t_structure", "t_transport", "t_sky",
                "t_tool", "t_explosive"});
  const engine::TranslationServer& catalogues = engine::translation_server();
  for (const std::string& key : texts) EXPECT_NE(catalogues.tr(key), key) << key;
}

}  // namespace
