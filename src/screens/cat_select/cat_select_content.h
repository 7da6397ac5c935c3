// CatSelectContent: the cat selection's page of one cat: its name and flavour, the cat with
// its starting hat, its starting deck, the difficulties it offers, and New game. A locked cat
// shows its deck undiscovered, says how to unlock it, and cannot be started.
//
//   auto* page = contents->add_child(std::make_unique<CatSelectContent>(stage, services));
//   page->cat_set("grumpy");
//   page->new_game.connect(screen, [screen](const std::string& key, int d) { ... });
//
// The rules of the choice are CatDifficulty's; the page only shows them and reports the press.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "screens/cat_select/cat_difficulty.h"

namespace engine {
class RichTextLabel;
class GridContainer;
class TextureRect;
class Tween;
}  // namespace engine
class ButtonExt;
class Card;
class CatData;
class HatStack;
class Stage;
class TextureButtonExt;
struct CatSelectServices;

// The parts of a cat's page, made once when the page is built.
struct CatSelectContentParts {
  engine::Control* name_slot = nullptr;
  engine::Control* flavour_slot = nullptr;
  engine::Control* new_game_slot = nullptr;
  engine::RichTextLabel* cat_name = nullptr;           // "CatName"
  engine::RichTextLabel* cat_flavour = nullptr;        // "CatFlavour"
  HatStack* hat_stack = nullptr;                       // "HatStack"
  engine::GridContainer* starting_deck = nullptr;      // "StartingDeck"
  engine::Control* difficulty_dots_box = nullptr;      // "DifficultyDots"
  ButtonExt* new_game_button = nullptr;                // "NewGame"
  engine::RichTextLabel* new_game_label = nullptr;     // its caption
  engine::RichTextLabel* unlock_conditions = nullptr;  // "UnlockConditions"
  TextureButtonExt* difficulty_prev = nullptr;         // "DifficultyPrev"
  TextureButtonExt* difficulty_next = nullptr;         // "DifficultyNext"
  engine::RichTextLabel* difficulty_title = nullptr;   // "DifficultyTitle"
  engine::RichTextLabel* difficulty_desc = nullptr;    // "DifficultyDesc"
  engine::RichTextLabel* difficulty_details_text = nullptr;
  engine::RichTextLabel* difficulty_text = nullptr;  // "DifficultyText"
};

class CatSelectContent : public engine::Control {
 public:
  static constexpr const char* kDotWhite = "gui/difficulty_white.png";
  static constexpr const char* kDotBlue = "gui/difficulty_blue.png";

  // `stage` and `services` must outlive the page.
  CatSelectContent(Stage& stage, const CatSelectServices& services);
  ~CatSelectContent() override;

  // --- Settings ---
  std::function<std::unique_ptr<Card>()> card_scene;  // a view for each starting card

  // --- Signals ---
  engine::Signal<const std::string&, int> new_game;  // cat key, difficulty

  // --- Operations ---
  void cat_set(const std::string& cat_key);
  void difficulty_up();
  void difficulty_down();
  void difficulty_update();
  void difficulty_dots(bool animation = true);
  void new_game_pressed();
  void new_game_focus();

  // --- State ---
  const CatData* cat_data = nullptr;
  bool locked() const { return difficulty_.locked; }
  int difficulty_max_unlocked() const { return difficulty_.difficulty_max_unlocked; }
  int difficulty_selected() const { return difficulty_.difficulty_selected; }
  const CatDifficulty& difficulty() const { return difficulty_; }

  // --- Layout, by name ---
  const CatSelectContentParts& parts() const { return parts_; }
  std::vector<Card*> starting_cards() const;
  std::vector<engine::TextureRect*> dots() const;
  // The running animations: the name and flavour coming in, New game rising, the dots.
  engine::Tween* intro_tween() const;
  engine::Tween* new_game_tween() const;
  engine::Tween* dots_tween() const;

 private:
  void parts_make();
  void layout();
  void dots_place();
  engine::Control* slot_add(const std::string& name);
  engine::RichTextLabel* label_add(engine::Control& parent, const std::string& name, int font_size);
  void texts_intro();
  void deck_fill();
  void new_game_show();
  std::string tr(const std::string& key) const;

  Stage& stage_;
  const CatSelectServices& services_;
  CatDifficulty difficulty_;
  CatSelectContentParts parts_;
  engine::ObjectRef<engine::Tween> intro_tween_;
  engine::ObjectRef<engine::Tween> new_game_tween_;
  engine::ObjectRef<engine::Tween> dots_tween_;
};
