/*
 * Opens fonts through SDL_ttf and measures text with them, using two caches. font() looks up size,
 * style and outline in fonts_, and on a miss open() chooses a face file, takes its bytes from
 * face_bytes() and opens the font from that memory. The metric methods go through font() with no
 * outline, so layout measures the plain glyph. Failures are cached like successes: a null handle
 * or an empty byte vector stays in its map.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {

namespace {

bool file_exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontFiles FontFiles::dejavu_sans() {
  const std::string folder = "/usr/share/fonts/truetype/dejavu/";
  return {folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf",
          folder + "DejaVuSans-Oblique.ttf", folder + "DejaVuSans-BoldOblique.ttf"};
}

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
  if (font) TTF_CloseFont(font);
}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
  if (TTF_Init() == 0) {
    ttf_started_ = true;
  } else {
    log_error(std::string("[text] cannot start the font library: ") + TTF_GetError());
  }
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // before SDL_ttf lets go
  if (ttf_started_) TTF_Quit();
}

bool FontLibrary::is_usable() {
  // Plain style at 16 goes straight to files_.regular, so no fallback face can hide a missing
  // regular file.
  return font({16, false, false}) != nullptr;
}

TTF_Font* FontLibrary::font(const FontKey& key, int outline) {
  if (!ttf_started_ || key.size <= 0) return nullptr;
  // Outline is part of the key because it is set on the TTF_Font itself; sharing one font would
  // change the plain glyphs too.
  Key cache_key{key.size, key.bold, key.italic, outline};
  auto it = fonts_.find(cache_key);
  if (it == fonts_.end()) it = fonts_.emplace(cache_key, open(key, outline)).first;
  return it->second.get();
}

FontLibrary::FontHandle FontLibrary::open(const FontKey& key, int outline) {
  // The file of the face when there is one, else the nearest face and a synthetic style.
  std::string path = files_.regular;
  int synthetic = TTF_STYLE_NORMAL;
  if (key.bold && key.italic) {
    if (file_exists(files_.bold_italic)) {
      path = files_.bold_italic;
    } else if (file_exists(files_.bold)) {
      path = files_.bold, synthetic = TTF_STYLE_ITALIC;
    } else {
      synthetic = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
  } else if (key.bold) {
    if (file_exists(files_.bold)) {
      path = files_.bold;
    } else {
      synthetic = TTF_STYLE_BOLD;
    }
  } else if (key.italic) {
    if (file_exists(files_.italic)) {
      path = files_.italic;
    } else {
      synthetic = TTF_STYLE_ITALIC;
    }
  }
  const std::vector<unsigned char>* bytes = face_bytes(path);
  // SDL_RWFromConstMem reads in place, so the bytes must outlive the font. The 1 hands the stream
  // to SDL_ttf, which frees it even when opening fails.
  TTF_Font* font =
      bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                             key.size)
            : nullptr;
  if (!font) {
    log_error("[text] cannot open font " + path + ": " +
              (bytes ? TTF_GetError() : "the file cannot be read"));
    return nullptr;
  }
  TTF_SetFontStyle(font, synthetic);
  TTF_SetFontKerning(font, 1);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  return FontHandle(font);
}

const std::vector<unsigned char>* FontLibrary::face_bytes(const std::string& path) {
  auto it = faces_.find(path);
  if (it == faces_.end()) {
    std::vector<unsigned char> bytes;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      file.seekg(0);
      // A short read leaves no partial font behind: the empty vector marks the file unreadable and
      // keeps it from being tried again.
      if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    }
    it = faces_.emplace(path, std::move(bytes)).first;
  }
  // The pointer stays good as the map grows, since std::map does not move its elements and nothing
  // here erases from faces_.
  return it->second.empty() ? nullptr : &it->second;
}

FontLineMetrics FontLibrary::line_metrics(const FontKey& key) {
  TTF_Font* f = font(key);
  if (!f) return {};
  // SDL_ttf gives the descent as a negative number below the baseline; an ascent of 30 and a
  // descent of -8 become 30 and 8.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

float FontLibrary::advance(const FontKey& key, char32_t code_point) {
  TTF_Font* f = font(key);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!f || TTF_GlyphMetrics32(f, code_point, &minx, &maxx, &miny, &maxy, &advance) != 0) {
    return 0.0f;
  }
  return static_cast<float>(advance);
}

float FontLibrary::kerning(const FontKey& key, char32_t left, char32_t right) {
  TTF_Font* f = font(key);
  if (!f) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right));
}

}  // namespace engine
