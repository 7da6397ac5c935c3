/*
 * Keeps pictures as rows of 4-byte RGBA pixels without gaps, and loads, saves, encodes and scales
 * them. Loading picks a decoder by the file's content and brings the result into that one layout,
 * which the pixel access and scaling code index directly. Saving and encoding lend the same bytes
 * to SDL through a temporary surface. Failures in a codec are logged and come back as nullopt,
 * false or an empty vector.
 */
#include "engine/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// A surface that views the image's pixels without copying them.
SDL_Surface* surface_over(const Image& image) {
  // The surface does not own the pixels: freeing it leaves them alone, and the image must outlive
  // it. SDL asks for a non-const pointer, hence the cast; the callers here only read through it.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                            image.height(), 32, image.pitch(),
                                            SDL_PIXELFORMAT_RGBA32);
}

// SDL_RWops that appends whatever is written to a byte vector.
struct ByteSink {
  static size_t write(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    // The result counts objects, not bytes; returning count reports a complete write.
    return count;
  }
  // -1 tells SDL that size and seeking are not available, as the sink can only append.
  static Sint64 size(SDL_RWops*) { return -1; }
  static Sint64 seek(SDL_RWops*, Sint64, int) { return -1; }
  static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static int close(SDL_RWops* context) {
    // Frees the SDL_RWops alone; the byte vector belongs to encode_jpeg.
    SDL_FreeRW(context);
    return 0;
  }
};

}  // namespace

Image::Image(int width, int height, const Color& fill_color)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Negative sides are already 0 here, giving an empty image. The cast widens the product before
  // it can overflow an int.
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  fill(fill_color);
}

Color Image::get_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return TRANSPARENT;
  // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = color.r8();
  p[1] = color.g8();
  p[2] = color.b8();
  p[3] = color.a8();
}

void Image::fill(const Color& color) {
  const std::uint8_t rgba[4] = {color.r8(), color.g8(), color.b8(), color.a8()};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], rgba, 4);
}

std::optional<Image> Image::load_png_file(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // This reads only the header, so the size is known before the pixel buffer is allocated.
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    log_error("[image] fail to load image: " + path + " (" + png.message + ")");
    return std::nullopt;
  }
  // Makes libpng convert palette, grey or 16-bit pictures to 8-bit RGBA, matching the buffer.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.data(), image.pitch(), nullptr)) {
    log_error("[image] fail to load image: " + path + " (" + png.message + ")");
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<Image> Image::load_file(const std::string& path) {
  // PNG files (every picture of the game) through libpng alone; other formats through
  // SDL_image.
  if (png_size_read(path)) return load_png_file(path);
  // A file that could not be opened also ends up here, so its error is logged below.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log_error("[image] fail to load image: " + path + " (" + IMG_GetError() + ")");
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log_error("[image] fail to convert image: " + path);
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row, because an SDL surface may pad its rows and so have a larger pitch than the
  // image.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(
        image.data() + static_cast<std::size_t>(y) * image.pitch(),
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(image.pitch()));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<std::pair<int, int>> Image::png_size_read(const std::string& path) {
  // The signature, then the first chunk, which must be IHDR: its width and height lead it.
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::uint8_t header[24];
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0)
    return std::nullopt;
  // Each byte is widened to 32 unsigned bits first, as shifting a promoted int by 24 could
  // overflow. Bytes 0, 0, 1, 0 read as 256.
  const auto big_endian = [&header](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
  };
  const std::uint32_t width = big_endian(16);
  const std::uint32_t height = big_endian(20);
  // PNG allows up to 2^31 - 1; no picture of the game comes near a 16384 side.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
  return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

bool Image::save_png(const std::string& path) const {
  if (empty()) return false;
  SDL_Surface* surface = surface_over(*this);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) log_error("[image] fail to save image: " + path + " (" + IMG_GetError() + ")");
  SDL_FreeSurface(surface);
  return saved;
}

std::vector<std::uint8_t> Image::encode_jpeg(int quality) const {
  std::vector<std::uint8_t> bytes;
  if (empty()) return bytes;
  SDL_Surface* surface = surface_over(*this);
  SDL_RWops* sink = SDL_AllocRW();
  // Either allocation may fail alone, so whichever succeeded is released. SDL_FreeSurface accepts
  // null.
  if (!surface || !sink) {
    SDL_FreeSurface(surface);
    if (sink) SDL_FreeRW(sink);
    return bytes;
  }
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->size = ByteSink::size;
  sink->seek = ByteSink::seek;
  sink->read = ByteSink::read;
  sink->write = ByteSink::write;
  sink->close = ByteSink::close;
  sink->hidden.unknown.data1 = &bytes;
  // The 1 has SDL close the sink when done, which frees it through ByteSink::close, so it must not
  // be freed again below.
  if (IMG_SaveJPG_RW(surface, sink, 1, std::clamp(quality, 1, 100)) != 0) {
    log_error(std::string("[image] fail to encode jpeg: ") + IMG_GetError());
    // Drops any partly written data, so a failure looks the same to the caller as an empty image.
    bytes.clear();
  }
  SDL_FreeSurface(surface);
  return bytes;
}

// Bilinear scaling: each target pixel blends the four source pixels around its centre, first along
// x, then along y.
Image Image::resized(int width, int height) const {
  if (width <= 0 || height <= 0 || empty()) return {};
  Image out(width, height);
  const float scale_x = static_cast<float>(width_) / width;
  const float scale_y = static_cast<float>(height_) / height;
  for (int y = 0; y < height; ++y) {
    // Pixel centres are matched, not corners. Going from 4 rows to 2, row 0 maps to 0.5 * 2 - 0.5
    // = 0.5, halfway between source rows 0 and 1. When enlarging, the first row can fall below 0,
    // so the clamp holds it on the edge.
    const float source_y = std::clamp((y + 0.5f) * scale_y - 0.5f, 0.0f, height_ - 1.0f);
    const int y0 = static_cast<int>(source_y);
    // On the last row both neighbours are the same row, which keeps the read inside the buffer.
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float fy = source_y - y0;
    for (int x = 0; x < width; ++x) {
      const float source_x = std::clamp((x + 0.5f) * scale_x - 0.5f, 0.0f, width_ - 1.0f);
      const int x0 = static_cast<int>(source_x);
      const int x1 = std::min(x0 + 1, width_ - 1);
      const float fx = source_x - x0;
      std::uint8_t* target = out.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        auto at = [&](int px, int py) {
          return static_cast<float>(
              pixels_[(static_cast<std::size_t>(py) * width_ + px) * 4 + channel]);
        };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        // Rounded, since a bare cast would cut 254.6 to 254. The weights lie in 0..1, so the blend
        // stays within a byte.
        target[channel] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
      }
    }
  }
  return out;
}

// Only ever shrinks; a narrow enough image, or a limit of 0 or less, gives an unchanged copy.
Image Image::fitted_to_width(int max_width) const {
  if (width_ <= max_width || max_width <= 0) return *this;
  const double factor = static_cast<double>(max_width) / width_;
  // 1920 x 1080 fitted to 640 becomes 640 x 360. A 4000 x 10 strip fitted to 100 would round to
  // height 0, for which resized returns an empty image, so at least one row is kept.
  const int height = std::max(1, static_cast<int>(std::lround(height_ * factor)));
  return resized(max_width, height);
}

}  // namespace engine
