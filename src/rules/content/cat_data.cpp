/*
 * Supplies a cat's default level tables, chooses among tables by difficulty, and builds the
 * starting deck, hat and picture paths. A definition's constructor usually runs before its key is
 * known, so textures_set records the folder's layout and key_set makes the paths once both are
 * there.
 */
#include "rules/content/cat_data.h"

#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"

// A definition's constructor body runs after this one and may therefore replace any of these
// tables.
CatData::CatData()
    : hat_roll_uncommon{100, 100, 96, 94, 92, 90, 87, 84, 81, 78, 75,
                        73,  71,  69, 67, 65, 64, 63, 62, 61, 60},
      shop_roll_rare{100, 100, 100, 99, 97, 95, 93, 91, 89, 87, 85,
                     84,  83,  82,  81, 80, 80, 80, 80, 80, 80},
      shop_roll_uncommon{100, 99, 98, 95, 90, 85, 80, 75, 70, 65, 60,
                         59,  58, 57, 56, 55, 55, 55, 55, 55, 55},
      hat_price_level_growth{1.0,   1.0,   1.5,   2.0,   3.0,   4.0,   6.0,   10.0,  15.0,
                             20.0,  25.0,  32.0,  40.0,  50.0,  60.0,  70.0,  100.0, 150.0,
                             200.0, 275.0, 350.0, 450.0, 550.0, 650.0, 800.0, 1000.0},
      hat_price_level_growth_harder{1.0,   1.0,   2.0,   3.0,   4.0,   6.0,   9.0,   13.0,  20.0,
                                    30.0,  45.0,  60.0,  75.0,  90.0,  105.0, 120.0, 150.0, 200.0,
                                    250.0, 300.0, 400.0, 500.0, 600.0, 700.0, 850.0, 1000.0},
      hat_price_level_growth_hardest{1.0,   1.0,   2.0,   3.0,   5.0,   7.0,   14.0,  22.0,  32.0,
                                     45.0,  60.0,  80.0,  100.0, 125.0, 160.0, 200.0, 250.0, 300.0,
                                     350.0, 400.0, 500.0, 600.0, 700.0, 800.0, 900.0, 1000.0} {}

CatData::~CatData() = default;

const std::vector<Money>& CatData::xp_limits_for(int difficulty) const {
  return difficulty >= 3 ? xp_limits_harder : xp_limits;
}

// The highest bound is tested first, since difficulty 6 would also pass the test for 2; difficulty
// 5 gets the harder table.
const std::vector<double>& CatData::hat_price_level_growth_for(int difficulty) const {
  if (difficulty >= 6) return hat_price_level_growth_hardest;
  if (difficulty >= 2) return hat_price_level_growth_harder;
  return hat_price_level_growth;
}

// With the default last bound of 90000, the added bounds begin 540000, 3240000. An empty
// conversion list gives ten bounds of 0, as there is nothing to multiply.
std::vector<Money> CatData::cat_snack_bands() const {
  constexpr int kGrowingBands = 10;
  constexpr Money kGrowth = 6;
  std::vector<Money> bands = cat_snack_conversion;
  Money bound = bands.empty() ? 0 : bands.back();
  for (int i = 0; i < kGrowingBands; ++i) {
    bound = money_mul(bound, kGrowth);
    bands.push_back(bound);
  }
  return bands;
}

// Replaces the deck. A repeated key gets a separate card each time, and an unknown one is dropped,
// so the deck may be shorter than the list.
void CatData::deck_set(const std::vector<std::string>& card_keys) {
  deck.clear();
  for (const auto& card_key : card_keys) {
    if (CardDataPtr card = CardData::from_key(card_key)) deck.push_back(std::move(card));
  }
}

void CatData::hat_set(const std::string& hat_key) {
  hat = HatData::from_key(hat_key);
}

void CatData::textures_set(bool has_third_mouth) {
  folder_textures_ = has_third_mouth ? FolderTextures::THREE_MOUTHS : FolderTextures::TWO_MOUTHS;
  // Covers a key given before this call; without one, the paths wait for key_set.
  if (!key.empty()) key_set(key);
}

void CatData::key_set(const std::string& new_key) {
  key = new_key;
  // Without textures_set the picture paths stay as the definition left them.
  if (folder_textures_ == FolderTextures::NONE) return;
  const bool has_third_mouth = folder_textures_ == FolderTextures::THREE_MOUTHS;
  const std::string folder = "cats/images/" + key + "/" + key;
  cat_texture_normal = folder + ".png";
  cat_texture_blink = folder + "_blink.png";
  cat_texture_eyes_back = folder + "_eyes_back.png";
  cat_texture_mouth_1 = folder + "_mouth_1.png";
  cat_texture_mouth_2 = folder + "_mouth_2.png";
  // With two mouth pictures the third path repeats the second, so all three are filled either way.
  cat_texture_mouth_3 = has_third_mouth ? folder + "_mouth_3.png" : cat_texture_mouth_2;
  cat_texture_tail = folder + "_tail.png";
}
