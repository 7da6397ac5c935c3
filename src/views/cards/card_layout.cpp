/*
 * Builds the tree of nodes that a card is drawn with and returns raw pointers to those that the
 * view changes later. Small helpers create a node, hand its ownership to the parent and set its
 * shared defaults, and the builders then override what differs. Back and front hang under Visual,
 * inside Group, so one scale or opacity covers both, while emitters, effects layer and markers sit
 * directly under the card. The pointers in the returned layout own nothing and hold only while the
 * card keeps its children.
 */
#include "views/cards/card_layout.h"

#include <memory>
#include <string>

#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/control.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr float kCorner = 14.0f;
constexpr float kEdgeDepth = 8.0f;
constexpr float kBorderWidth = 6.0f;
// With a 200 by 300 card this is (100, 150), used both as pivot and as the emitters' starting
// position.
constexpr engine::Vec2 kCentre = CardLayout::kSize * 0.5f;
constexpr float kPaintBandTop = 222.0f;  // the paint shows as a band behind the coins
constexpr float kMarkerMargin = 20.0f;   // the scaled card reaches this far past its rectangle

// Without a position and size the node covers the whole card. Ignoring the mouse keeps these
// layers from taking hover and presses meant for the card control itself.
template <class T>
T* child_add(engine::Node& parent, const std::string& name, engine::Vec2 position = {},
             engine::Vec2 size = CardLayout::kSize) {
  auto* node = parent.add_child(std::make_unique<T>(name));
  node->set_position(position);
  node->set_size(size);
  node->set_mouse_filter(engine::MouseFilter::IGNORE);
  return node;
}

// Expanding and scaling make the picture fill the given size, whatever the size of its texture.
engine::TextureRect* picture_add(engine::Node& parent, const std::string& name,
                                 engine::Vec2 position = {},
                                 engine::Vec2 size = CardLayout::kSize) {
  auto* picture = child_add<engine::TextureRect>(parent, name, position, size);
  picture->set_expand(true);
  picture->set_stretch(engine::TextureRect::Stretch::SCALE);
  return picture;
}

// With `filled` false the centre is not drawn, so `fill` has no visible effect and the panel can
// lie over the face as a mere frame.
engine::Panel* panel_add(engine::Node& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, const engine::Color& fill, bool filled = true) {
  auto* panel = child_add<engine::Panel>(parent, name, position, size);
  panel->style().bg_color = fill;
  panel->style().draw_center = filled;
  panel->style().set_corner_radius_all(kCorner);
  return panel;
}

// The label spans the card's full width and is 50 high, so only its top and font size vary.
RichTextLabelCustomFX* money_label_add(engine::Node& parent, engine::TextServices& text,
                                       const std::string& name, float top, int font_size) {
  return outlined_label_add(parent, text, {font_size, 8, engine::Color(0.1f, 0.08f, 0.15f)},
                            {0.0f, top, CardLayout::kSize.x, 50.0f}, name);
}

// Emitters are created switched off, so nothing plays until the view starts them. A one-shot
// emitter releases its whole amount at once, while a continuous one spreads it over the lifetime:
// 12 particles in 0.8 seconds is one about every 0.07 seconds. The settings are defaults that
// callers may replace afterwards.
engine::ParticleEmitter* emitter_add(engine::Node& parent, engine::TextureCache& textures,
                                     const std::string& name, const std::string& texture,
                                     bool one_shot, int amount, double lifetime) {
  auto* emitter = parent.add_child(std::make_unique<engine::ParticleEmitter>(name));
  emitter->set_position(kCentre);
  emitter->set_texture(textures.get(texture));
  engine::ParticleSettings& settings = emitter->settings();
  settings.one_shot = one_shot;
  settings.amount = amount;
  settings.lifetime = lifetime;
  settings.explosiveness = one_shot ? 1.0f : 0.0f;
  settings.direction = {0.0f, -1.0f};
  settings.spread_degrees = 180.0f;
  settings.speed_min = 80.0f;
  settings.speed_max = 220.0f;
  settings.gravity = {0.0f, 200.0f};
  emitter->set_emitting(false);
  return emitter;
}

// Flames that rise from the lower half of the card while it burns (1 and 2), and a burst
// when it catches fire (3 and 4).
void ignite_add(CardLayout& layout, engine::Node& card, engine::TextureCache& textures) {
  // Indices 0 and 1 are the continuous flames, 2 and 3 the one-shot burst; node names count from
  // 1, so index 0 is Ignite_1.
  for (int i = 0; i < 4; ++i) {
    const bool burning = i < 2;
    auto* emitter = emitter_add(card, textures, "Ignite_" + std::to_string(i + 1), "fx/flame.png",
                                !burning, burning ? 12 : 24, burning ? 0.8 : 0.6);
    engine::ParticleSettings& settings = emitter->settings();
    settings.shape = engine::EmissionShape::BOX;
    settings.box_extents = {80.0f, 40.0f};
    settings.spread_degrees = burning ? 15.0f : 60.0f;
    // Y grows downwards, so the negative value replaces the default fall with a rise.
    settings.gravity = {0.0f, -60.0f};
    // Even indices are orange and odd ones yellow, which gives each pair one of both.
    settings.color =
        i % 2 == 0 ? engine::Color(1.0f, 0.55f, 0.1f) : engine::Color(1.0f, 0.85f, 0.3f);
    // The flames are centred at y 240 (150 + 90) and the burst at y 190, both below the card's
    // middle.
    emitter->set_position(kCentre + engine::Vec2(0.0f, burning ? 90.0f : 40.0f));
    layout.ignite[static_cast<std::size_t>(i)] = emitter;
  }
}

// Needs `layout.front` to be set already, as it is dereferenced at once. Later siblings are drawn
// over earlier ones, so the order of these calls is the stacking order: edge, background, face,
// picture, golden copy, paint, border, texts, lock.
void front_build(CardLayout& layout, engine::TextureCache& textures, engine::TextServices& text) {
  engine::Control& front = *layout.front;
  // Shifted down by 8, so only a strip below the background remains visible as the card's edge.
  layout.thickness = panel_add(front, "Thickness", {0.0f, kEdgeDepth}, CardLayout::kSize,
                               engine::Color(0.3f, 0.3f, 0.3f));
  layout.background = panel_add(front, "Background", {}, CardLayout::kSize, engine::WHITE);
  layout.face_image = picture_add(front, "FaceImage");
  layout.front_image = picture_add(front, "FrontImage");
  layout.identified_image = picture_add(front, "IdentifiedImage");
  // The card turned golden with a glowing rim: the face takes the rim (its shape is the
  // card's), the picture lies over it.
  const engine::Color gold(1.0f, 0.82f, 0.2f);
  auto rim = std::make_shared<engine::Material>(engine::Material::Effect::OUTLINE);
  rim->set_parameter("alpha", 1.0f);
  rim->set_parameter("outline_width", 5.0f);
  layout.identified_image->set_material(rim);
  layout.identified_image->set_self_modulate(gold);
  // Being a child of the golden face, the picture is shown and hidden along with it. It gets its
  // own tint because self-modulation does not pass down to children.
  layout.identified_front = picture_add(*layout.identified_image, "IdentifiedFront");
  layout.identified_front->set_self_modulate(gold);
  layout.identified_image->hide();

  // The band runs from y 222 to the card's bottom at 300, so it is 78 high.
  const engine::Vec2 band_size{CardLayout::kSize.x, CardLayout::kSize.y - kPaintBandTop};
  layout.paint_preview =
      panel_add(front, "PaintPreview", {0.0f, kPaintBandTop}, band_size, engine::WHITE);
  // Replaces the uniform radius: the band's top edge is straight across the card and only its
  // bottom corners follow the card's rounding.
  layout.paint_preview->style().corner_radius = {0.0f, 0.0f, kCorner, kCorner};
  layout.paint_shine = picture_add(front, "PaintShine", {0.0f, kPaintBandTop}, band_size);
  layout.paint_shine->set_texture(textures.get("fx/glow.png"));
  // Both paint layers start fully transparent rather than hidden, so raising their alpha is enough
  // to show them. The casts give the list one element type, which the two different pointer types
  // would not.
  for (engine::CanvasItem* paint_layer : {static_cast<engine::CanvasItem*>(layout.paint_preview),
                                          static_cast<engine::CanvasItem*>(layout.paint_shine)}) {
    paint_layer->set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  }

  layout.rarity_border =
      panel_add(front, "RarityBorder", {}, CardLayout::kSize, engine::WHITE, false);
  layout.rarity_border->style().set_border_width_all(kBorderWidth);
  // Spans y 238 to 288, within the paint band; the bonus text sits above it from 190 to 240.
  layout.money_text = money_label_add(front, text, "MoneyText", 238.0f, 40);
  layout.money_bonus_text = money_label_add(front, text, "MoneyBonusText", 190.0f, 32);
  layout.money_bonus_text->hide();
  layout.locked =
      picture_add(front, "Locked", kCentre - engine::Vec2(32.0f, 32.0f), {64.0f, 64.0f});
  layout.locked->set_texture(textures.get("icons/icon_lock.png"));
  layout.locked->hide();
}

}  // namespace

// Call it once per card, since each call adds a full new set of children.
CardLayout card_layout_build(engine::Control& card, engine::TextureCache& textures,
                             engine::TextServices& text) {
  CardLayout layout;
  card.set_size(CardLayout::kSize);
  layout.group = child_add<engine::Control>(card, "Group");
  layout.visual = child_add<engine::Control>(*layout.group, "Visual");
  // Scaling from the centre makes the card grow evenly on all sides; back and front get the same
  // pivot so that they turn about the same axis.
  layout.visual->set_pivot_offset(kCentre);

  layout.back = child_add<engine::Control>(*layout.visual, "Back");
  layout.back->set_pivot_offset(kCentre);
  layout.back_image = picture_add(*layout.back, "BackImage");
  // Made anew for each card, so changing its alpha highlights this card only.
  auto highlight = std::make_shared<engine::Material>(engine::Material::Effect::HIGHLIGHT);
  highlight->set_parameter("alpha", 0.0f);
  layout.back_image->set_material(highlight);

  layout.front = child_add<engine::Control>(*layout.visual, "Front");
  layout.front->set_pivot_offset(kCentre);
  // A new card shows its back, in step with the view's reveal progress starting at 0.
  layout.front->hide();
  // Must come after `layout.front` is assigned.
  front_build(layout, textures, text);

  // Emitters hang on the card instead of Visual, so its scaling and turning leave them alone, and
  // they come after Group to be drawn over it.
  layout.interact = emitter_add(card, textures, "Interact", "fx/spark.png", true, 40, 0.5);
  layout.identify = emitter_add(card, textures, "Identify", "fx/spark.png", true, 30, 0.8);
  layout.identify->settings().color = engine::Color(1.0f, 0.85f, 0.3f);
  layout.paint_particles =
      emitter_add(card, textures, "PaintParticles", "fx/confetti.png", true, 36, 1.0);
  layout.confetti = emitter_add(card, textures, "Confetti", "fx/confetti.png", true, 48, 1.4);
  ignite_add(layout, card, textures);

  layout.fx_layer = card.add_child(std::make_unique<engine::CanvasLayer>("FXLayer", 5));
  // The markers also stay outside Visual and do not move as it scales: right at (220, -20), left
  // at (-20, -20).
  layout.marker_right = card.add_child(std::make_unique<engine::Node2D>("TooltipsMarkerRight"));
  layout.marker_right->set_position({CardLayout::kSize.x + kMarkerMargin, -kMarkerMargin});
  layout.marker_left = card.add_child(std::make_unique<engine::Node2D>("TooltipsMarkerLeft"));
  layout.marker_left->set_position({-kMarkerMargin, -kMarkerMargin});
  return layout;
}
