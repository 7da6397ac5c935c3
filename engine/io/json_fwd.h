// engine::Json named without the whole JSON library, for headers that only pass it around.
// Code that builds, reads or writes values includes engine/io/json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
