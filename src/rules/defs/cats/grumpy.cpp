// Grumpy: the second cat, one turn short per round, unlocked by winning 30 rounds in all.
#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

constexpr std::int64_t kRoundsToUnlock = 30;

std::int64_t rounds_won() {
  return content_profile().stat_get("TOTAL", "rounds_won");
}

class Grumpy : public CatData {
 public:
  Grumpy() {
    order = 1;
    turns = 7;
    deck_set({"c091", "c091", "c128", "c128", "c129", "c129", "c027", "c027"});
    hat_set("h089");

    textures_set(false);
    cat_eye_background_point = {0, -280};
    cat_mouth_point = {-6, -230};
    cat_left_eye_point = {-70, -280};
    cat_right_eye_point = {70, -280};
    cat_eye_move = 20.0f;
    cat_position_top = {0, -410};
    cat_height = 600.0f;
  }

  bool unlock_check() const override { return rounds_won() >= kRoundsToUnlock; }
  // The rounds won so far, in the text of the locked cat: the count goes in after the markup,
  // so it is shown as it stands.
  std::string unlock_str() const override {
    return Utils::placeholder_fill(
        RichText::process_all(engine::translation_server().tr("cat_grumpy_locked")),
        std::to_string(rounds_won()));
  }
};

[[maybe_unused]] const bool registered = CatRegistry::add<Grumpy>("grumpy");

}  // namespace
