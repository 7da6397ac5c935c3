// CatData: the character of a run, and the base class of the cat definitions.
//
// A cat holds every parameter that shapes a run (turns, flips per turn, cards per set,
// levels, highest difficulty), the experience limits of the multiplier, the tables by level
// and by rarity from which the hat room and the shop draw rarities and prices, the bands by
// which leftover coins become cat snacks, the starting deck and hat, and the points and
// images the hat stack uses to draw the cat. A definition overrides only what differs from
// these defaults. The registry keeps one instance per cat and the run refers to it; nothing
// writes to it after its constructor but the registry, which gives it its key.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math2d.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"
#include "rules/core/money.h"

class HatData;

class CatData {
 public:
  CatData();
  virtual ~CatData();
  CatData(const CatData&) = delete;
  CatData& operator=(const CatData&) = delete;

  // --- Unlock ---
  // Whether a locked cat's condition is now met.
  virtual bool unlock_check() const { return false; }
  // The cat's unlock condition with its progress, as marked-up text; "" for none.
  virtual std::string unlock_str() const { return ""; }

  // --- Tables read at a run's level or difficulty ---
  // The experience limits at a difficulty: the harder list from difficulty 3 on.
  const std::vector<Money>& xp_limits_for(int difficulty) const;
  // The hat price growth table at a difficulty (levels 0 to 25).
  const std::vector<double>& hat_price_level_growth_for(int difficulty) const;
  // The twenty upper bounds of the cat-snack bands: the cat's own, then ten more, each six
  // times the one before (held to the 64-bit range).
  std::vector<Money> cat_snack_bands() const;

  // Given by the registry from the cat's registration; fills the folder's picture paths when
  // the constructor asked for them (textures_set).
  void key_set(const std::string& new_key);

  // --- Run parameters ---
  std::string key;
  int order = 0;
  int turns = 8;
  int flips_per_turn = 2;
  int cards_per_match = 2;
  int levels = 15;
  int difficulty_max = 6;
  bool hats_unique = true;

  // --- Experience limits of the multiplier ---
  std::vector<Money> xp_limits{100, 250, 500, 800, 1200, 1600, 2200, 3000, 4000, 5600, 8000};
  std::vector<Money> xp_limits_harder{100,  250,  550,  1000, 1600, 2400,
                                      3400, 4800, 6400, 8800, 12000};

  // --- Tables by rarity (COMMON, UNCOMMON, RARE, EXOTIC, TRASH) ---
  std::array<Money, RARITY_COUNT> hat_price_base{15, 25, 35, 30, 0};
  // A paint's price range in the shop, both ends included.
  std::array<std::pair<Money, Money>, RARITY_COUNT> paint_price_base{
      {{20, 30}, {40, 60}, {90, 120}, {150, 200}, {0, 0}}};

  // --- Tables by level (21 entries, levels 0 to 20; later levels read the last) ---
  std::vector<int> hat_roll_uncommon;
  std::vector<int> shop_roll_rare;
  std::vector<int> shop_roll_uncommon;

  // --- Hat price growth (26 entries, levels 0 to 25) ---
  std::vector<double> hat_price_level_growth;          // difficulties 0 and 1
  std::vector<double> hat_price_level_growth_harder;   // difficulties 2 to 5
  std::vector<double> hat_price_level_growth_hardest;  // difficulty 6 and above

  // --- Cat snacks: upper bounds of the first ten bands, 30 snacks each ---
  std::vector<Money> cat_snack_conversion{30, 90, 180, 450, 750, 1500, 3000, 7500, 15000, 90000};

  // --- Starting content, made by key (an unknown key gives nothing) ---
  CardList deck;
  std::shared_ptr<HatData> hat;

  // --- Look (hat stack coordinates, pixels, y growing downwards) ---
  std::string cat_texture_normal;
  std::string cat_texture_blink;
  std::string cat_texture_eyes_back;
  std::string cat_texture_mouth_1;
  std::string cat_texture_mouth_2;
  std::string cat_texture_mouth_3;
  std::string cat_texture_tail;
  std::string cat_texture_accessory;  // empty: none
  engine::Vec2 cat_accessory_point{0, -130};
  std::string cat_texture_pupil = "cats/images/pupil.png";
  engine::Vec2 cat_animation_face_center{0.5f, 0.3f};
  float cat_animation_face_radius = 0.3f;
  engine::Vec2 cat_tail_position{-120, 100};
  engine::Vec2 cat_eye_background_point{70, -280};
  engine::Vec2 cat_left_eye_point{-70, -130};
  engine::Vec2 cat_right_eye_point{70, -130};
  float cat_eye_move = 5.0f;
  engine::Vec2 cat_mouth_point{-3, -230};
  engine::Vec2 cat_position_bottom{0, -155};
  engine::Vec2 cat_position_top{0, -290};
  float cat_height = 540.0f;

 protected:
  // For definitions' constructors: the starting deck and hat by key, and the images of the
  // cat's folder "cats/images/<key>/" named by the key and a suffix (set once the key is).
  void deck_set(const std::vector<std::string>& card_keys);
  void hat_set(const std::string& hat_key);
  void textures_set(bool has_third_mouth);

 private:
  enum class FolderTextures { NONE, TWO_MOUTHS, THREE_MOUTHS };
  FolderTextures folder_textures_ = FolderTextures::NONE;
};
