// The generator's PNG files: 8-bit RGBA, written with zlib (see png_file.cpp for why unfiltered).
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// Writes the canvas as an RGBA PNG file (straight alpha); false on failure.
bool save_png(const Canvas& canvas, const std::string& path);

}  // namespace assetgen
