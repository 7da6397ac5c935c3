/*
 * Converts between UTF-8 bytes and code points; in both directions surrogates and values above
 * 0x10FFFF become U+FFFD. Decoding reads a lead byte, then the continuation bytes it announces,
 * and moves on by what it used. Encoding appends one code point at a time.
 */
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string utf8_decode(std::string_view text) {
  std::u32string out;
  // Each pass uses at least one byte and adds one code point, so this capacity is enough.
  out.reserve(text.size());
  std::size_t k = 0;
  while (k < text.size()) {
    auto lead = static_cast<unsigned char>(text[k]);
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // minimum is the smallest value that needs this length; it catches overlong forms, as C0 80
      // gives 0, below 0x80.
      extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++k;
      continue;
    }
    bool valid = true;
    for (int n = 1; n <= extra; ++n) {
      if (k + n >= text.size() || !is_continuation(static_cast<unsigned char>(text[k + n]))) {
        valid = false;
        // Counts only the continuation bytes already read, so the byte that broke the sequence is
        // decoded afresh: E2 41 gives U+FFFD, then "A".
        extra = n - 1;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(text[k + n]) & 0x3F);
    }
    if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(kReplacement);
    } else {
      out.push_back(code);
    }
    k += 1 + extra;
  }
  return out;
}

void utf8_append(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3, then the low six bits 0x29.
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string utf8_encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) utf8_append(out, code);
  return out;
}

}  // namespace engine
