// A card's picture outside a card view (the unlock toast, the tutorial box): the tinted face of
// the card's first type with the card's own picture over it, as a card view draws its front.
//
//   engine::TextureRect* picture = card_picture_add(parent, "UnlockImage", rect);
//   card_picture_set(*picture, card_picture_paths("c001"), stage.textures());
#pragma once

#include <string>

#include "engine/canvas/texture_rect.h"
#include "engine/core/math2d.h"

namespace engine {
class Node;
class TextureCache;
}  // namespace engine
class CardData;

// The two pictures a card is drawn with; `face` is "" for a card without types.
struct CardPicturePaths {
  std::string face;   // "cards/face/<first type>.png"
  std::string front;  // "cards/front/<key>.png", the object alone
};

CardPicturePaths card_picture_paths(const CardData& card);
// From the registry's card of that key; a key it does not know gives its picture alone.
CardPicturePaths card_picture_paths(const std::string& key);

// A face filling `rect` of `parent` with the picture as its child, over the same area, both
// stretched alike; both let the pointer through. Hiding, showing, fading or freeing the face
// does the same to both.
engine::TextureRect* card_picture_add(
    engine::Node& parent, const char* name, const engine::Rect2& rect,
    engine::TextureRect::Stretch stretch = engine::TextureRect::Stretch::SCALE);
// Puts the pictures on a face made by card_picture_add.
void card_picture_set(engine::TextureRect& face, const CardPicturePaths& paths,
                      engine::TextureCache& textures);
