// StatsUI: the statistics panel of the codex's Stats tab. It shows the profile's statistics a
// page at a time: all cats together ("TOTAL") first, then one page per cat in the registry's
// order. A page has eight counters and up to six favourites, each favourite with a view of
// its card, paint or hat. The two arrows page back and forth.
//
//   auto* stats = area->add_child(std::make_unique<StatsUI>(
//       stage, audio, views, profile, game_data));
//
// When it first enters the tree it finds its pages and shows "TOTAL". The panel only reads the
// profile; a page shows the statistics as they stand when it is shown.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "screens/stats/stats_favourites.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"

namespace engine {
class AudioServer;
}  // namespace engine
class GameData;
class PlayerProfile;
class RichTextLabelCustomFX;
class Stage;
class TextureButtonExt;

// What the favourites' views read from the game.
struct StatsViewServices {
  CardServices cards;
  HatServices hats;
  PaintServices paints;
};

// The statistics panel's parts, made once when it is built.
struct StatsUIParts {
  RichTextLabelCustomFX* title = nullptr;
  engine::Control* content = nullptr;  // the counter rows
  engine::Control* cards = nullptr;    // the card and paint favourites
  engine::Control* hats = nullptr;     // the hat favourites
  TextureButtonExt* prev_button = nullptr;
  TextureButtonExt* next_button = nullptr;
};

class StatsUI : public engine::Control {
 public:
  static constexpr engine::Vec2 kSize{1600.0f, 960.0f};
  static constexpr float kHatScale = 0.8f;
  static constexpr engine::Vec2 kHatPosition{200.0f, 150.0f};  // in its holder
  static constexpr const char* kArrowLeft = "gui/arrow_left.png";
  static constexpr const char* kArrowRight = "gui/arrow_right.png";

  // --- Settings: the scenes of the favourites' views. The defaults make the game's views. ---
  std::function<std::unique_ptr<Card>()> card_scene;
  std::function<std::unique_ptr<Hat>()> hat_scene;
  std::function<std::unique_ptr<Paint>()> paint_scene;

  // Everything given must outlive the panel.
  StatsUI(Stage& stage, engine::AudioServer& audio, const StatsViewServices& views,
          const PlayerProfile& profile, const GameData& game_data);
  ~StatsUI() override;

  // --- Operations ---
  // The next (previous) page; nothing on the last (first) one.
  void stat_next();
  void stat_prev();
  // Shows the page of one bucket key: the title, the counters and the favourites with their
  // views; the views of the page shown before are gone.
  void stats_set(const std::string& key);

  // --- Fields ---
  std::vector<std::string> keys;  // "TOTAL", then every cat key
  std::size_t stat_i = 0;         // the page shown
  // The favourites' views, each present only while its row shows.
  engine::ObjectRef<Card> most_matched_card;
  engine::ObjectRef<Card> most_revealed_card;
  engine::ObjectRef<Card> most_purchased_card;
  engine::ObjectRef<Paint> most_purchased_paint;
  engine::ObjectRef<Hat> fav_hat;
  engine::ObjectRef<Hat> most_expensive_hat;

  // --- Layout ---
  const StatsUIParts& parts() const { return parts_; }
  // A counter or favourite row by its name ("Wins", "FavHat"), and its "Value" label.
  engine::Control* row(const std::string& name) const;
  RichTextLabelCustomFX* value_label(const std::string& name) const;

  void on_ready() override;

 private:
  void parts_make(engine::AudioServer& audio);
  TextureButtonExt& arrow_make(engine::AudioServer& audio, const char* name, const char* picture,
                               engine::Vec2 position);
  void views_remove();
  void favourite_show(const StatsFavourite& favourite);
  engine::ObjectRef<Card>& card_view_of(const std::string& row_name);

  Stage& stage_;
  const PlayerProfile& profile_;
  const GameData& game_data_;
  StatsUIParts parts_;
};
