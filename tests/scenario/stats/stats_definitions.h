// The hats and the paint the statistics tests show: the game registers none yet.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "views/paints/paint_looks.h"

// Plain hats "h001" to "h003" (their pictures ship with the game) and a teal paint "ptest",
// its look in the installed catalogue.
inline void stats_definitions_add(GameData& data) {
  for (const char* key : {"h001", "h002", "h003"}) {
    data.hat_defs.add(key, std::make_shared<HatData>(), [] { return std::make_shared<HatData>(); });
  }
  data.paint_defs.add("ptest", std::make_shared<PaintData>(),
                      [] { return std::make_shared<PaintData>(); });
  auto look = std::make_shared<PaintVisual>();
  look->bg_color = engine::Color(0.2f, 0.6f, 0.6f);
  paint_looks().add("ptest", look);
}
