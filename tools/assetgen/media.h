// The generator's tie to SDL: colour emoji glyphs from the installed Noto Color Emoji font (a
// bitmap font with one fixed size, so glyphs come at that size and are scaled by the canvas).
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tools/assetgen/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class EmojiFont {
 public:
  // Opens the font; `ok()` tells whether it worked.
  explicit EmojiFont(const std::string& path);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool ok() const { return font_ != nullptr; }
  bool has(char32_t emoji) const;
  // The glyph cropped to its pixels; a 1 by 1 transparent canvas when it is missing.
  // Safe to call from several threads.
  const Canvas& glyph(char32_t emoji);

 private:
  TTF_Font* font_ = nullptr;
  std::mutex mutex_;
  std::map<char32_t, Canvas> cache_;  // elements never move, so references stay valid
};

}  // namespace assetgen
