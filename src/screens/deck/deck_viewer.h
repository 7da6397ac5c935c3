// DeckViewer: the overlay that lays out the cards of a deck over a blurred, dimmed screen.
// A right click anywhere closes it; the run screen also closes it when it changes rooms.
//
//   auto* viewer = add_child(std::make_unique<DeckViewer>(stage, audio, card_services));
//   viewer->cards_set(run.deck);
//   ...
//   if (DeckViewer* open = viewer_.get()) open->close();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "rules/content/card_list.h"
#include "views/cards/card.h"

namespace engine {
class AudioServer;
class ColorRect;
class ScrollContainer;
}  // namespace engine
class Stage;

// The deck viewer's parts, made once when it is built.
struct DeckViewerParts {
  engine::ColorRect* blur = nullptr;
  engine::ColorRect* backdrop = nullptr;
  engine::ScrollContainer* scroll = nullptr;
  engine::Control* cards_area = nullptr;
};

class DeckViewer : public engine::Control, public engine::InputListener {
 public:
  static constexpr double kBlurSeconds = 1.0;
  static constexpr double kBackdropSeconds = 0.5;
  static constexpr float kBlurLod = 3.0f;
  static constexpr float kBackdropOpacity = 0.8f;
  static constexpr float kCardDrop = 200.0f;  // each card rises from this far below
  static constexpr double kCardFadeSeconds = 0.5;
  static constexpr double kCardRiseSeconds = 0.25;

  // Settings
  // The card view's scene: makes one card view. The default makes the game's Card.
  std::function<std::unique_ptr<Card>()> card_scene;

  // `stage`, `audio` and what `cards` gives must outlive the viewer.
  DeckViewer(Stage& stage, engine::AudioServer& audio, const CardServices& cards);
  ~DeckViewer() override;

  // Shows a view of every card of the list, in its order; empty entries are skipped.
  void cards_set(const CardList& card_data_list);
  // Closes the viewer; it is freed at the end of the frame.
  void close();

  // Fields: the card views by index of the list shown (null for the empty entries).
  std::vector<engine::ObjectRef<Card>> cards;

  // Parts
  const DeckViewerParts& parts() const { return parts_; }

  void on_ready() override;
  void input(const engine::InputEvent& event) override;

 private:
  void fit();
  void cards_place();
  void card_intro(Card& card, int index);

  Stage& stage_;
  DeckViewerParts parts_;
};
