// FontLibrary: the game's typeface at every size and style it is asked for, through SDL2_ttf.
//
// Four faces of one family: regular, bold, italic and bold italic. A face whose file is
// missing is made from the regular (or bold) one with SDL_ttf's synthetic style, so text
// still shows in every style. Fonts open on first use, one per face, size and outline width,
// and stay open with the library; each face's file is read once, and its fonts open from that
// copy. It also answers the layout's font questions.
//
//   FontLibrary fonts(FontFiles::dejavu_sans());
//   TTF_Font* font = fonts.font({32, true, false});   // bold 32 px; null when nothing opens
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/text_metrics.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFiles {
  std::string regular;
  std::string bold;         // empty or missing: the regular face made bold
  std::string italic;       // empty or missing: the regular face slanted
  std::string bold_italic;  // empty or missing: the bold face slanted

  // DejaVu Sans from the system's font folder.
  static FontFiles dejavu_sans();
};

class FontLibrary {
 public:
  explicit FontLibrary(FontFiles files);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Whether the regular face opened at all (without it nothing draws, but nothing fails).
  bool is_usable();

  // The font of a face and size, with an outline of `outline` pixels around each glyph (0:
  // the glyph itself). Null when it cannot be opened; the failure is logged once.
  TTF_Font* font(const FontKey& key, int outline = 0);

  // Layout questions, in pixels; zeros when the font cannot be opened.
  FontLineMetrics line_metrics(const FontKey& key);
  float advance(const FontKey& key, char32_t code_point);
  float kerning(const FontKey& key, char32_t left, char32_t right);

 private:
  // Closes a font with TTF_CloseFont.
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;
  using Key = std::tuple<int, bool, bool, int>;  // size, bold, italic, outline

  FontHandle open(const FontKey& key, int outline);
  // A face file's bytes, read once: every size and outline of it opens from them. Null when the
  // file cannot be read.
  const std::vector<unsigned char>* face_bytes(const std::string& path);

  FontFiles files_;
  bool ttf_started_ = false;  // this library took a reference on SDL_ttf
  std::map<std::string, std::vector<unsigned char>> faces_;  // before the fonts reading them
  std::map<Key, FontHandle> fonts_;                          // null handles remember failures
};

}  // namespace engine
