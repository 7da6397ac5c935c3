// The tooltip boxes that explain a paint, as plain data for its view's Tooltips helper: the
// paint's name and description, then one box per keyword. An undiscovered paint in the codex
// gives away neither its name nor its keywords.
#pragma once

#include <vector>

#include "engine/io/json.h"

class PaintData;

std::vector<engine::Json> paint_tooltips_data(const PaintData& paint_data, bool mystery);
