// The nodes a card view is drawn with, made in one place so that the view only sets what
// changes: the visual group that scales and turns (back and front), the particle emitters,
// the effects layer and the tooltip markers. Sizes are those of the card pictures (200 by 300).
#pragma once

#include <array>

#include "engine/core/math2d.h"

namespace engine {
class CanvasLayer;
class Control;
class Node2D;
class Panel;
class ParticleEmitter;
class TextureCache;
class TextureRect;
struct TextServices;
}  // namespace engine
class RichTextLabelCustomFX;

struct CardLayout {
  static constexpr engine::Vec2 kSize{200.0f, 300.0f};

  engine::Control* group = nullptr;   // "Group": the opacity of the whole card
  engine::Control* visual = nullptr;  // "Group/Visual": scales and moves
  engine::Control* back = nullptr;
  engine::TextureRect* back_image = nullptr;  // its material's "alpha" is the hover highlight
  engine::Control* front = nullptr;
  engine::Panel* thickness = nullptr;  // the card edge below the face
  engine::Panel* background = nullptr;
  engine::TextureRect* face_image = nullptr;        // the face of the card's first type
  engine::TextureRect* front_image = nullptr;       // the card's picture, over its face
  engine::TextureRect* identified_image = nullptr;  // the face, golden and rimmed with glow
  engine::TextureRect* identified_front = nullptr;  // the picture over it, golden too
  engine::Panel* paint_preview = nullptr;
  engine::TextureRect* paint_shine = nullptr;
  engine::Panel* rarity_border = nullptr;
  RichTextLabelCustomFX* money_text = nullptr;
  RichTextLabelCustomFX* money_bonus_text = nullptr;
  engine::TextureRect* locked = nullptr;

  engine::ParticleEmitter* interact = nullptr;
  engine::ParticleEmitter* identify = nullptr;
  engine::ParticleEmitter* paint_particles = nullptr;
  engine::ParticleEmitter* confetti = nullptr;
  std::array<engine::ParticleEmitter*, 4> ignite{};  // Ignite_1 to Ignite_4

  engine::CanvasLayer* fx_layer = nullptr;
  engine::Node2D* marker_right = nullptr;  // TooltipsMarkerRight
  engine::Node2D* marker_left = nullptr;   // TooltipsMarkerLeft
};

// Builds the layout under `card`, which takes the card's size.
CardLayout card_layout_build(engine::Control& card, engine::TextureCache& textures,
                             engine::TextServices& text);
