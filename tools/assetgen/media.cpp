#include "tools/assetgen/media.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {
// The only size at which the colour bitmaps of Noto Color Emoji exist.
constexpr int kEmojiFontSize = 109;
}  // namespace

EmojiFont::EmojiFont(const std::string& path) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    std::fprintf(stderr, "assetgen: TTF_Init failed: %s\n", TTF_GetError());
    return;
  }
  font_ = TTF_OpenFont(path.c_str(), kEmojiFontSize);
  if (font_ == nullptr)
    std::fprintf(stderr, "assetgen: cannot open %s: %s\n", path.c_str(), TTF_GetError());
}

EmojiFont::~EmojiFont() {
  if (font_ != nullptr) TTF_CloseFont(font_);
  TTF_Quit();
}

bool EmojiFont::has(char32_t emoji) const {
  return font_ != nullptr && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(emoji)) != 0;
}

const Canvas& EmojiFont::glyph(char32_t emoji) {
  const std::lock_guard<std::mutex> lock(mutex_);
  auto found = cache_.find(emoji);
  if (found != cache_.end()) return found->second;
  Canvas canvas(1, 1);
  SDL_Surface* rendered = has(emoji) ? TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(emoji),
                                                                 SDL_Color{255, 255, 255, 255})
                                     : nullptr;
  if (rendered != nullptr) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba != nullptr) {
      Canvas full(rgba->w, rgba->h);
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
          const float a = row[x * 4 + 3] / 255.0f;
          full.set_pixel(x, y,
                         {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                          row[x * 4 + 2] / 255.0f * a, a});
        }
      }
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
      canvas = full.cropped_to_content();
    }
  }
  return cache_.emplace(emoji, std::move(canvas)).first->second;
}

namespace {

void big_endian_append(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(value >> shift));
}

void chunk_append(std::vector<unsigned char>& out, const char* type,
                  const std::vector<unsigned char>& body) {
  big_endian_append(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  const uLong crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
  big_endian_append(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// 8-bit RGBA rows, each with filter type 0 (none): the flat colours and soft edges of this art
// pack smaller that way than with predicting filters, and the game decodes them about twice as
// fast, which its first frames feel.
bool save_png(const Canvas& canvas, const std::string& path) {
  const int width = canvas.width(), height = canvas.height();
  const std::size_t stride = static_cast<std::size_t>(width) * 4 + 1;
  std::vector<unsigned char> rows(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.data() + stride * static_cast<std::size_t>(y);
    row[0] = 0;
    for (int x = 0; x < width; ++x) {
      const Rgba c = canvas.straight(x, y);
      const auto byte = [](float v) {
        return static_cast<unsigned char>(
            std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
      };
      unsigned char* pixel = row + 1 + x * 4;
      pixel[0] = byte(c.r);
      pixel[1] = byte(c.g);
      pixel[2] = byte(c.b);
      pixel[3] = byte(c.a);
    }
  }
  std::vector<unsigned char> packed(compressBound(static_cast<uLong>(rows.size())));
  uLongf packed_size = static_cast<uLongf>(packed.size());
  if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    std::fprintf(stderr, "assetgen: cannot compress %s\n", path.c_str());
    return false;
  }
  packed.resize(packed_size);

  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> file(kSignature, kSignature + 8);
  std::vector<unsigned char> header;
  big_endian_append(header, static_cast<std::uint32_t>(width));
  big_endian_append(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(),
                {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter set 0, no interlace
  chunk_append(file, "IHDR", header);
  chunk_append(file, "IDAT", packed);
  chunk_append(file, "IEND", {});

  std::FILE* out = std::fopen(path.c_str(), "wb");
  const bool ok = out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (out != nullptr && std::fclose(out) != 0) return false;
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace assetgen
