// The generator's picture and sound makers, one per kind of asset. Each writes its files
// through the output and returns the pictures it made when a contact sheet is wanted.
#pragma once

#include <vector>

#include "tools/assetgen/art_tables.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {

class EmojiFont;
class Output;

// Card pictures: 200 by 300, portrait.
inline constexpr int kCardWidth = 200;
inline constexpr int kCardHeight = 300;

// A card is drawn in two layers: the face of its first type ("cards/face/<type>.png", the
// tinted card with its rim, the glow and the plate for the coins) and, over it, its picture
// alone on a clear ground ("cards/front/<key>.png"), so that the codex can show a card's
// picture as a silhouette on its face. The fronts come back in table order, each laid on a
// plain face for the contact sheets.
void make_card_faces(const Table<TypeArt>& types, Output& out);
std::vector<Canvas> make_card_fronts(const Table<CardArt>& cards, EmojiFont& font, Output& out);
void make_card_backs(Output& out);
std::vector<Canvas> make_hats(const Table<HatArt>& hats, EmojiFont& font, Output& out);
std::vector<Canvas> make_icons(const Table<TypeArt>& types, EmojiFont& font, Output& out);
std::vector<Canvas> make_controller_buttons(Output& out);
std::vector<Canvas> make_interface(Output& out);
void make_cats(Output& out);
// Each cat with its layers put together and a few hats stacked on its head by their anchors,
// for reviewing the art.
std::vector<Canvas> cat_previews(const std::vector<Canvas>& hat_pictures,
                                 const Table<HatArt>& hats);
void make_sounds(Output& out);
void make_music(Output& out);

// All pictures side by side in rows, on a neutral background, for reviewing the art.
Canvas contact_sheet(const std::vector<Canvas>& pictures, int columns, float scale);

}  // namespace assetgen
