// Orange: the first cat, unlocked from the start, with the default run.
#include "rules/content/cat_data.h"
#include "rules/content/definition_registry.h"

namespace {

// Sets up a cat entirely in its constructor and registers it as "orange"; no hook is overridden,
// and turns and cat_height are left at the values the base class gives them.
class Orange : public CatData {
 public:
  Orange() {
    order = 0;
    // Four keys, each listed twice, so no card starts without a partner.
    deck_set({"c001", "c001", "c002", "c002", "c057", "c057", "c016", "c016"});
    hat_set("h007");

    textures_set(true);
    cat_tail_position = {-180, 50};
    cat_eye_background_point = {0, -320};
    cat_mouth_point = {3, -275};
    cat_animation_face_center = {0.5f, 0.6f};
    cat_animation_face_radius = 0.3f;
    cat_left_eye_point = {-70, -320};
    cat_right_eye_point = {80, -320};
    cat_eye_move = 20.0f;
    cat_position_top = {0, -420};
  }
};

[[maybe_unused]] const bool registered = CatRegistry::add<Orange>("orange");

}  // namespace
