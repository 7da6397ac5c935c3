/*
 * Puts a HatStack under the parent node, shows its cat and then lets a shuffled choice of hats
 * from the game data fall onto it. The cat data is set before the drop is asked for, as the stack
 * needs it before its first frame.
 */
#include "views/hat_stack/hat_stack_dev_layout.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"

namespace {

constexpr double kDropAfter = 1.0;
constexpr std::size_t kRandomHats = 19;

}  // namespace

HatStack* hat_stack_dev_layout_add(engine::Node& parent, HatStackServices services,
                                   const GameData& game_data, engine::Vec2 size) {
  auto* stack = parent.add_child(std::make_unique<HatStack>(std::move(services)));
  stack->set_size(size);
  stack->cat_hide();
  const CatData* cat = game_data.cat_defs.get("orange");
  // Without this cat the stack is still returned, hidden and with no hats.
  if (!cat) return stack;
  stack->cat_data_set(cat);

  std::vector<std::shared_ptr<HatData>> hats;
  if (cat->hat) hats.push_back(HatData::from_key(cat->hat->key));
  std::vector<std::string> keys;
  for (const auto& entry : game_data.hat_defs)
    if (entry.prototype->spawn != Spawn::DISABLED) keys.push_back(entry.key);
  Utils::array_shuffle_rng(keys, engine::global_rng());
  for (std::size_t i = 0; i < keys.size() && i < kRandomHats; ++i)
    hats.push_back(HatData::from_key(keys[i]));

  // The callback holds its own copy of the list, so the hats outlive this function; outside the
  // tree they drop at once.
  if (engine::Tween* wait = stack->is_inside_tree() ? stack->create_tween() : nullptr) {
    wait->tween_interval(kDropAfter);
    wait->tween_callback([stack, hats] { stack->hats_initial_drop_set(hats); });
  } else {
    stack->hats_initial_drop_set(hats);
  }
  return stack;
}
