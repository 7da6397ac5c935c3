// Wizard: the third cat, five turns per round, unlocked once every card of its starting deck
// has been discovered.
#include <string>
#include <vector>

#include "cats/cat_data.h"
#include "content_hooks/content_services.h"
#include "definition_registry.h"

namespace {

const std::vector<std::string> kDeck = {"c124", "c124", "c017", "c017",
                                        "c130", "c130", "c073", "c073"};

class Wizard : public CatData {
 public:
  Wizard() {
    key = "wizard";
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
    const ProfileServices& profile = profile_services();
    for (const auto& card_key : kDeck) {
      if (!profile.discovered(card_key)) return false;
    }
    return true;
  }
};

[[maybe_unused]] const bool registered = CatRegistry::add<Wizard>("wizard");

}  // namespace
