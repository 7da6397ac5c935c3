/*
 * Builds a card's picture from two stacked texture rects and fills them from image paths worked
 * out from a card or its key. card_picture_add makes the pair and returns the outer rect only;
 * card_picture_set later finds the inner one again by its child name, so both rely on
 * kPictureName.
 */
#include "views/cards/card_picture.h"

#include <memory>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"

namespace {

constexpr const char* kPictureName = "Picture";

// Null when the child found is not a texture rect; card_picture_set then sets the face alone.
engine::TextureRect* picture_of(engine::TextureRect& face) {
  return dynamic_cast<engine::TextureRect*>(face.find_child(kPictureName));
}

}  // namespace

CardPicturePaths card_picture_paths(const CardData& card) {
  CardPicturePaths paths;
  // Only the first type counts: types "fire" and "ice" give "cards/face/fire.png".
  if (!card.types.empty()) paths.face = "cards/face/" + card.types.front() + ".png";
  paths.front = "cards/front/" + card.key + ".png";
  return paths;
}

CardPicturePaths card_picture_paths(const std::string& key) {
  if (const CardData* card = game_data().card_defs.get(key)) return card_picture_paths(*card);
  return CardPicturePaths{"", "cards/front/" + key + ".png"};
}

engine::TextureRect* card_picture_add(engine::Node& parent, const char* name,
                                      const engine::Rect2& rect,
                                      engine::TextureRect::Stretch stretch) {
  auto* face = parent.add_child(std::make_unique<engine::TextureRect>(name));
  face->set_position(rect.position);
  face->set_size(rect.size);
  face->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* picture = face->add_child(std::make_unique<engine::TextureRect>(kPictureName));
  picture->set_size(rect.size);
  picture->set_mouse_filter(engine::MouseFilter::IGNORE);
  for (engine::TextureRect* part : {face, picture}) {
    part->set_expand(true);
    part->set_stretch(stretch);
  }
  return face;
}

void card_picture_set(engine::TextureRect& face, const CardPicturePaths& paths,
                      engine::TextureCache& textures) {
  // An empty path sets an empty texture without asking the cache, which also clears the face of a
  // card shown before.
  face.set_texture(paths.face.empty() ? engine::Texture{} : textures.get(paths.face));
  if (engine::TextureRect* picture = picture_of(face))
    picture->set_texture(textures.get(paths.front));
}
