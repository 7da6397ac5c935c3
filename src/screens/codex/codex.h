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
  engine::Control& cards_area() { return *cards_; }  // "%Cards"
  engine::Control& card_stats() { return *card_stats_; }
  engine::Control& hats_area() { return *hats_; }
  engine::Control& hat_stats() { return *hat_stats_; }
  engine::Control& paints_area() { return *paints_; }
  engine::Control& paint_stats() { return *paint_stats_; }
  engine::Control& stats_area() { return *stats_; }
  engine::Control& left() { return *left_; }
  engine::GridContainer& card_content() { return *card_content_; }
  engine::GridContainer& hat_content() { return *hat_content_; }
  engine::GridContainer& paint_content() { return *paint_content_; }
  engine::VBoxContainer& card_stats_content() { return *card_stats_content_; }
  engine::VBoxContainer& hat_stats_content() { return *hat_stats_content_; }
  engine::VBoxContainer& paint_stats_content() { return *paint_stats_content_; }
  RichTextLabelCustomFX& card_stats_summary() { return *card_stats_summary_; }
  RichTextLabelCustomFX& hat_stats_summary() { return *hat_stats_summary_; }
  RichTextLabelCustomFX& paint_stats_summary() { return *paint_stats_summary_; }
  engine::OptionButton& card_type_filter() { return *card_type_filter_; }
  engine::OptionButton& card_unlock_filter() { return *card_unlock_filter_; }
  engine::OptionButton& card_rarity_filter() { return *card_rarity_filter_; }
  engine::OptionButton& hat_unlock_filter() { return *hat_unlock_filter_; }
  engine::OptionButton& hat_rarity_filter() { return *hat_rarity_filter_; }
  engine::OptionButton& paint_rarity_filter() { return *paint_rarity_filter_; }
  ButtonExt& cards_button() { return *cards_button_; }
  ButtonExt& hats_button() { return *hats_button_; }
  ButtonExt& paints_button() { return *paints_button_; }
  ButtonExt& stats_button() { return *stats_button_; }
  ButtonExt& back_button() { return *back_button_; }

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

  engine::Control* left_ = nullptr;
  engine::Control* cards_ = nullptr;
  engine::Control* card_stats_ = nullptr;
  engine::Control* hats_ = nullptr;
  engine::Control* hat_stats_ = nullptr;
  engine::Control* paints_ = nullptr;
  engine::Control* paint_stats_ = nullptr;
  engine::Control* stats_ = nullptr;
  engine::GridContainer* card_content_ = nullptr;
  engine::GridContainer* hat_content_ = nullptr;
  engine::GridContainer* paint_content_ = nullptr;
  engine::VBoxContainer* card_stats_content_ = nullptr;
  engine::VBoxContainer* hat_stats_content_ = nullptr;
  engine::VBoxContainer* paint_stats_content_ = nullptr;
  RichTextLabelCustomFX* card_stats_summary_ = nullptr;
  RichTextLabelCustomFX* hat_stats_summary_ = nullptr;
  RichTextLabelCustomFX* paint_stats_summary_ = nullptr;
  engine::OptionButton* card_type_filter_ = nullptr;
  engine::OptionButton* card_unlock_filter_ = nullptr;
  engine::OptionButton* card_rarity_filter_ = nullptr;
  engine::OptionButton* hat_unlock_filter_ = nullptr;
  engine::OptionButton* hat_rarity_filter_ = nullptr;
  engine::OptionButton* paint_rarity_filter_ = nullptr;
  ButtonExt* cards_button_ = nullptr;
  ButtonExt* hats_button_ = nullptr;
  ButtonExt* paints_button_ = nullptr;
  ButtonExt* stats_button_ = nullptr;
  ButtonExt* back_button_ = nullptr;
};
