// Game: the screen of a run in progress. It holds, for the whole run, the cat with its hats,
// the room area, the run's info bar, a layer for floating effects and the pause menu, and in
// the room area one room at a time: the hat room, the match room or the shop.
//
//   transition.start(std::make_unique<Game>(stage, std::move(services)));
//
// It resumes the run in the room the run file names, then leads from room to room: hat room,
// match, shop, the next level's hat room (after the cat's last level, a swap hat room before
// the shop). Each room fades out, is freed, and only then is the next one made, started and
// faded in. A room's end is taken once: a second end signal of a room on its way out is
// ignored. The match room and the shop come from the makers it is given (RunRoomMakers).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "rules/content/card_list.h"
#include "screens/game/game_services.h"
#include "views/screen/main_gui_container.h"

namespace engine {
class Control;
class Tween;
}  // namespace engine
class ButtonExt;
class DeckViewer;
class HatData;
class HatStack;
class HatSelect;
class PauseMenu;
class RichTextLabelCustomFX;
class Stage;

// The screen's parts, made once when it is built; the rooms come and go.
struct GameParts {
  engine::Control* game_inner = nullptr;             // "GameInner": what shakes
  HatStack* hat_stack = nullptr;                     // "HatStack"
  engine::Control* content = nullptr;                // "GameContentContainer": the room area
  engine::Control* info_bar = nullptr;               // "InfoBar"
  RichTextLabelCustomFX* info_hats = nullptr;        // "InfoHats"
  RichTextLabelCustomFX* info_snacks = nullptr;      // "InfoSnacks"
  RichTextLabelCustomFX* info_difficulty = nullptr;  // "InfoDifficulty"
  ButtonExt* deck_button = nullptr;                  // "DeckButton"
  RichTextLabelCustomFX* deck_count = nullptr;       // "DeckButton/DeckCount"
  engine::Control* fx_layer = nullptr;               // "FXLayer"
  PauseMenu* pause_menu = nullptr;                   // "PauseMenu"
};

class Game : public MainGUIContainer, public engine::InputListener {
 public:
  static constexpr double kFadeSeconds = 0.6;
  static constexpr double kDeckHintDelay = 1.0;
  static constexpr const char* kStartCat = "orange";
  static constexpr const char* kSwapHat = "h090";

  Game(Stage& stage, GameServices services);
  ~Game() override;

  // --- The cycle of rooms ---
  void hat_select_start(bool swap = false);
  void hat_select_end();
  void match_game_start();
  void match_game_end();
  void shop_start();
  void shop_end();
  void back_to_main_menu();

  // --- The rest of the screen ---
  void run_info_update();
  void screen_shake(double strength = 12.0, double duration = 0.25, double frequency = 1.0 / 30.0);
  void deck_viewer_open();
  void hat_stack_focus_give(const std::string& action);
  void game_content_focus_give(const std::string& action);
  // The editor's R: the current room anew.
  void room_rebuild();

  // --- State ---
  // The rooms made last of each kind (none once freed).
  HatSelect* hat_select() const { return hat_select_.get(); }
  MatchRoomBase* match_game() const { return match_game_.get(); }
  ShopRoomBase* shop() const { return shop_.get(); }
  // The room shown now, fading in or shown; none while one fades out.
  engine::Control* room() const { return room_.get(); }
  const CardList& deck_deep_copy() const { return deck_deep_copy_; }
  DeckViewer* deck_viewer() const { return deck_viewer_.get(); }
  engine::Tween* tween() const { return tween_.get(); }
  // The run's swap hat room is due: the last level, and the last hat is the swap hat.
  bool swap_test() const;

  const GameParts& parts() const { return parts_; }

  void on_ready() override;
  void unhandled_input(const engine::InputEvent& event) override;

 private:
  void parts_make();
  void layout();
  void room_resume();
  HatSelect* hat_select_create(bool swap);
  MatchRoomBase* match_game_create();
  ShopRoomBase* shop_create();
  template <class Room>
  Room* room_add(std::unique_ptr<Room> made);
  void room_fade_in(engine::Control& room);
  // The room `ending` ends (once): it fades out and is freed, then `next` runs.
  bool room_end_take(const engine::Control* ending);
  void room_fade_out(std::function<void()> next);
  std::shared_ptr<HatData> run_hat_find(const HatData& hat) const;
  void deck_copy_take();
  void deck_viewer_close();
  void deck_hint_show();
  bool tutorial_finished(const char* key) const;

  Stage& stage_;
  GameServices services_;
  GameParts parts_;
  engine::ObjectRef<HatSelect> hat_select_;
  engine::ObjectRef<MatchRoomBase> match_game_;
  engine::ObjectRef<ShopRoomBase> shop_;
  engine::ObjectRef<engine::Control> room_;
  CardList deck_deep_copy_;
  engine::ObjectRef<DeckViewer> deck_viewer_;
  engine::ObjectRef<engine::Tween> tween_;
  engine::ObjectRef<engine::Tween> shake_tween_;
  engine::ObjectRef<engine::Tween> deck_hint_tween_;
  engine::Vec2 shake_original_position_;
  bool shaking_ = false;
};
