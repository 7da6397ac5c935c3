// The hats the main menu's cat wears: its starting hat, then up to four more drawn from the
// whole registry in a random order, each spawnable and unlocked. The starting hat may come
// twice. Looks only: the draws use a generator of the caller's (the game's general one).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RandomNumberGenerator;
}
class CatData;
class GameData;

inline constexpr int kMainMenuHatsDrawn = 4;

std::vector<std::string> main_menu_hat_keys(const GameData& data, const CatData& cat,
                                            const std::function<bool(const std::string&)>& unlocked,
                                            engine::RandomNumberGenerator& rng);
