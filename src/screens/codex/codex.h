// Codex: the collection screen, reached from the main menu. Four tabs: Cards, Hats and Paints
// show every definition of the registry as a grid of views, revealed, undiscovered or locked
// as the profile has it, beside a completion summary, completion rows and filters; Stats
// holds the statistics panel. A grid is built the first time its tab shows and then only
// filtered. The codex changes nothing in the profile.
//
// The way back leads to the main menu and the Stats tab holds the statistics panel; the
// caller hands in how to make both, so that this screen depends on neither:
//
//   services.main_menu_make = [&] { return std::make_unique<MainMenu>(stage); };
//   services.stats_make = [&] { return std::make_unique<StatsUI>(stage, ...); };
//   transition.start(std::make_unique<Codex>(stage, services));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "screens/codex/codex_filter.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/screen/main_gui_container.h"

namespace engine {
class AudioServer;
class Control;
class GridContainer;
class Node;
class OptionButton;
class TranslationServer;
class VBoxContainer;
}  // namespace engine
class ButtonExt;
class CodexUnlockStat;
class GameData;
class InputExt;
class PlayerProfile;
class PlayerSettings;
class RichTextLabelCustomFX;
class Transition;

// Everything given must outlive the screen.
struct CodexServices {
  const GameData* game_data = nullptr;
  const PlayerProfile* profile = nullptr;
  PlayerSettings* settings = nullptr;  // the discovery switch
  engine::AudioServer* audio = nullptr;
  const engine::TranslationServer* translations = nullptr;
  InputExt* input_ext = nullptr;
  Transition* transition = nullptr;
  // The grids' views'.
  CardServices cards;
  HatServices hats;
  PaintServices paints;
  // Makes the screen the back button leads to (the main menu).
  std::function<std::unique_ptr<engine::Node>()> main_menu_make;
  // Makes the statistics panel of the Stats tab; none: the tab stays empty.
  std::function<std::unique_ptr<engine::Control>()> stats_make;
  bool editor_build = false;  // the developers' build: hats show how they stack
};

// The codex's parts, made once when the screen is built: the tab areas with their grids,
// completion columns and filters, and the tab buttons.
struct CodexParts {
  engine::Control* left = nullptr;
  engine::Control* cards_area = nullptr;  // "%Cards"
  engine::Control* card_stats = nullptr;
  engine::Control* hats_area = nullptr;
  engine::Control* hat_stats = nullptr;
  engine::Control* paints_area = nullptr;
  engine::Control* paint_stats = nullptr;
  engine::Control* stats_area = nullptr;
  engine::GridContainer* card_content = nullptr;
  engine::GridContainer* hat_content = nullptr;
  engine::GridContainer* paint_content = nullptr;
  engine::VBoxContainer* card_stats_content = nullptr;
  engine::VBoxContainer* hat_stats_content = nullptr;
  engine::VBoxContainer* paint_stats_content = nullptr;
  RichTextLabelCustomFX* card_stats_summary = nullptr;
  RichTextLabelCustomFX* hat_stats_summary = nullptr;
  RichTextLabelCustomFX* paint_stats_summary = nullptr;
  engine::OptionButton* card_type_filter = nullptr;
  engine::OptionButton* card_unlock_filter = nullptr;
  engine::OptionButton* card_rarity_filter = nullptr;
  engine::OptionButton* hat_unlock_filter = nullptr;
  engine::OptionButton* hat_rarity_filter = nullptr;
  engine::OptionButton* paint_rarity_filter = nullptr;
  ButtonExt* cards_button = nullptr;
  ButtonExt* hats_button = nullptr;
  ButtonExt* paints_button = nullptr;
  ButtonExt* stats_button = nullptr;
  ButtonExt* back_button = nullptr;
};

class Codex : public MainGUIContainer {
 public:
  static constexpr int kCardColumns = 5;
  static constexpr int kHatColumns = 4;
  static constexpr int kPaintColumns = 7;
  static constexpr engine::Vec2 kHatCellSize{320.0f, 300.0f};

  Codex(Stage& stage, CodexServices services);
  ~Codex() override;

  // Actions
  void cards_show();
  void hats_show();
  void paints_show();
  void stats_show();
  void cards_filter();
  void hat_filter();
  void paint_filter();
  void back();

  // Fields
  bool cards_loaded = false;
  bool hats_loaded = false;
  bool paints_loaded = false;

  // Views in grid order, as built.
  const std::vector<Card*>& card_views() const { return card_views_; }
  const std::vector<Hat*>& hat_views() const { return hat_views_; }
  const std::vector<Paint*>& paint_views() const { return paint_views_; }
  // The hat views' cells: what the hat filters hide and show.
  const std::vector<engine::Control*>& hat_cells() const { return hat_cells_; }

  // Layout
  const CodexParts& parts() const { return parts_; }

 private:
  // codex.cpp: the layout and the tabs
  void parts_make();
  engine::Control* tab_area_add(engine::Control& parent, const std::string& name,
                                engine::GridContainer** grid, int columns);
  engine::Control* stats_column_add(const std::string& name, RichTextLabelCustomFX** summary,
                                    engine::VBoxContainer** rows);
  engine::OptionButton* filter_add(engine::Control& column, const std::string& name);
  ButtonExt* button_add(engine::Control& parent, const std::string& name,
                        const std::string& text_key);
  RichTextLabelCustomFX* label_add(engine::Control& parent, int font_size);
  void areas_show(std::initializer_list<engine::Control*> shown);
  void filter_fill(engine::OptionButton& list, const std::vector<CodexFilterEntry>& entries);
  std::string tr(const std::string& key) const;
  std::string summary_text(int completed, int count) const;

  // codex_grids.cpp: building each grid once
  void cards_load();
  void hats_load();
  void paints_load();
  CodexUnlockStat& unlock_row_add(engine::VBoxContainer& rows);
  template <class Count>
  void rarity_rows_add(engine::VBoxContainer& rows, Count count);

  // codex_filtering.cpp
  CodexFilterChoice choice_read(const engine::OptionButton* type,
                                const engine::OptionButton* unlock,
                                const engine::OptionButton* rarity) const;

  Stage& stage_;
  CodexServices services_;
  std::vector<Card*> card_views_;
  std::vector<CodexLook> card_looks_;
  std::vector<Hat*> hat_views_;
  std::vector<engine::Control*> hat_cells_;
  std::vector<CodexLook> hat_looks_;
  std::vector<Paint*> paint_views_;

  CodexParts parts_;
};
