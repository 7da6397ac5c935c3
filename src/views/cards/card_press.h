// What an input event that reaches a card view asks of it. A touch first focuses a card and
// presses it only once it has the focus, so that a player on a touch screen can look at a
// card's tooltip before choosing it.
#pragma once

namespace engine {
class InputEvent;
}

enum class CardPressAction { NONE, PRESS, FOCUS };

struct CardPressOutcome {
  CardPressAction action = CardPressAction::NONE;
  bool tooltips_dirty = false;  // a translator's click shows edited texts at once
};

// `accept` tells whether the event is a press of the "ui_accept" action.
CardPressOutcome card_press_rule(const engine::InputEvent& event, bool has_focus, bool accept,
                                 bool translator);
