// The texts under the difficulty dots for a cat at the chosen difficulty: its name ("Normal"
// or "+3") and what the difficulty adds, as label markup. At difficulty 0 an unlocked cat
// whose harder difficulties are all still locked says how to unlock them; "orange" never
// does, since the player meets it first.
#pragma once

#include <functional>
#include <string>

struct CatDifficulty;

struct DifficultyTexts {
  std::string text;     // %DifficultyText
  std::string details;  // %DifficultyDetailsText
};

// `tr` looks a key up in the player's catalogue.
using Translate = std::function<std::string(const std::string&)>;

DifficultyTexts difficulty_texts(const std::string& cat_key, const CatDifficulty& difficulty,
                                 const Translate& tr);
