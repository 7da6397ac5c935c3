/*
 * Builds a complete PNG in memory and writes it to disk in one call. save_png() lays out the pixel
 * rows, compresses them as one zlib stream and passes header, data and end marker to
 * chunk_append(), which frames each body with its length and checksum. The order of those calls is
 * part of the format: IHDR comes first and IEND last. A compression or file error is reported on
 * stderr and returned as false.
 */
#include "tools/assetgen/png_file.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

void big_endian_append(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(value >> shift));
}

void chunk_append(std::vector<unsigned char>& out, const char* type,
                  const std::vector<unsigned char>& body) {
  // The length counts the body alone, while the CRC covers type and body. `type` must have at
  // least four characters.
  big_endian_append(out, static_cast<std::uint32_t>(body.size()));
  // An offset, not a pointer, because the inserts may reallocate the buffer.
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
  // One filter byte precedes each row's pixels, so a width of 2 takes 9 bytes.
  const std::size_t stride = static_cast<std::size_t>(width) * 4 + 1;
  std::vector<unsigned char> rows(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.data() + stride * static_cast<std::size_t>(y);
    row[0] = 0;
    for (int x = 0; x < width; ++x) {
      const Rgba c = canvas.straight(x, y);
      const auto byte = [](float v) {
        // 0.5 becomes 127.5 and rounds to 128. fmax drops a NaN in favour of 0.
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
  // compress2 has replaced the capacity with the size used; the unused rest must not enter the
  // chunk.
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
  bool ok = out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // Closing flushes buffered data, so a write error may show up only here.
  if (out != nullptr && std::fclose(out) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace assetgen
