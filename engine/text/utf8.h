// UTF-8 to code points and back, for the text layout (which works on code points).
// Malformed bytes decode to U+FFFD instead of failing, so a damaged text still shows.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
void utf8_append(std::string& out, char32_t code_point);

}  // namespace engine
