// Wizard: the third cat, five turns per round, unlocked once every card of its starting deck
// has been discovered.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

const std::vector<std::string> kDeck = {"c124", "c124", "c017", "c017",
                                        "c130", "c130", "c073", "c073"};

class Wizard : public CatData {
 public:
  Wizard() {
    order = 3;
    turns = 5;
    deck_set(kDeck);
    hat_set("h034");

    textures_set(false);
    cat_texture_accessory = "cats/images/wizard/wizard_glasses.png";
    cat_accessory_point = {5, -210};
    cat_eye_background_point = {0, -240};
    cat_mouth_point = {0, -160};
    cat_animation_face_center = {0.5f, 0.6f};
    cat_animation_face_radius = 0.3f;
    cat_left_eye_point = {-45, -230};
    cat_right_eye_point = {45, -230};
    cat_eye_move = 20.0f;
    cat_position_top = {0, -320};
    cat_height = 600.0f;
  }

  // Asks the deck's keys, not the cards built from them: a key not yet in play still counts.
  bool unlock_check() const override {
    const ContentProfile& profile = content_profile();
    for (const auto& card_key : kDeck) {
      if (!profile.discovered(card_key)) return false;
    }
    return true;
  }
  // The deck's cards discovered so far, each once as a card icon, in the locked cat's text; the
  // markup comes after, so the icons become the cards' pictures.
  std::string unlock_str() const override {
    const ContentProfile& profile = content_profile();
    std::vector<std::string> shown;
    std::string icons;
    for (const auto& card_key : kDeck) {
      if (!profile.discovered(card_key)) continue;
      if (std::find(shown.begin(), shown.end(), card_key) != shown.end()) continue;
      shown.push_back(card_key);
      icons += ":" + card_key + ":";
    }
    return RichText::process_all(Utils::placeholder_fill(
        engine::translation_server().tr("cat_wizard_locked"), icons.empty() ? "-" : icons));
  }
};

[[maybe_unused]] const bool registered = CatRegistry::add<Wizard>("wizard");

}  // namespace
