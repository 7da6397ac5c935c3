// A throwaway user data folder for a benchmark, so that it leaves the player's own alone.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace bench {

// A fresh folder under the system's temporary one, with a trailing slash; "" when none is made.
inline std::string user_data_dir_make() {
  std::string pattern = (std::filesystem::temp_directory_path() / "verlomi-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

}  // namespace bench
