// TranslatorReloadKey: the key 0 merges the translator's mod again while the game runs, so a
// translator sees a changed text without starting the game over.
//
// It hears only what no control of the interface took, key repeats included; the mods loader
// decides whether mods and translator mode are on.
#pragma once

#include "engine/input/input_listener.h"
#include "engine/scene/node.h"

class Mods;

class TranslatorReloadKey : public engine::Node, public engine::InputListener {
 public:
  // The loader must outlive the node.
  explicit TranslatorReloadKey(Mods& mods);

  void unhandled_input(const engine::InputEvent& event) override;

 private:
  Mods& mods_;
};
