// MainGUIContainer: the base of every screen (the run screen, the cat selection, the codex, the
// main menu, the settings). It fills the canvas and insets its content so that the content
// keeps an aspect ratio between `min_aspect_ratio` and `max_aspect_ratio` and stays inside
// the screen area's content rectangle (a phone's safe area).
//
// The margins are worked out again when the screen enters the tree and whenever the canvas
// changes size. A screen's own layout may change the two limits before it is added.
#pragma once

#include "engine/canvas/margin_container.h"

class Stage;

class MainGUIContainer : public engine::MarginContainer {
 public:
  explicit MainGUIContainer(Stage& stage, std::string name = "MainGUIContainer");

  // Width over height; a limit of 0 or less is off.
  float min_aspect_ratio = 1.6f;
  float max_aspect_ratio = 2.0f;

  // Recomputes the four margins from the screen area and the canvas size.
  void resize();

  void on_enter_tree() override;

 private:
  Stage& stage_;
};
