/*
 * Asks the registry for a paint by key and, when there is none, logs an error and returns null.
 */
#include "rules/content/paint_data.h"

#include "engine/core/log.h"
#include "rules/content/game_data.h"

PaintData::~PaintData() = default;

std::shared_ptr<PaintData> PaintData::from_key(const std::string& new_key) {
  std::shared_ptr<PaintData> paint = game_data().paint_defs.create(new_key);
  if (!paint) {
    engine::log_error("[paint_data] " + new_key + " not found");
    return nullptr;
  }
  return paint;
}
