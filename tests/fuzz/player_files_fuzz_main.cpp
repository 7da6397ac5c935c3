// The libFuzzer entry point, built twice: FUZZ_TRANSLATION_CSV picks the translation reader,
// else the JSON player-file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/player_files_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
#ifdef FUZZ_TRANSLATION_CSV
  if (!fuzz_translation_csv(text)) std::abort();
#else
  if (!fuzz_json_player_file(text)) std::abort();
#endif
  return 0;
}
