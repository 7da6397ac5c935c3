// Opening a web page in the system's browser, and starting helper programs without a shell.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts `program` (looked up in PATH) with `arguments` as its argument vector, never through
// a shell, and does not wait for it; the finished child is collected in the background.
// False when it could not be started.
bool process_start_detached(const std::string& program, const std::vector<std::string>& arguments);

// Opens `url` in the system's browser (xdg-open on Linux). False when that could not start.
bool url_open_in_browser(const std::string& url);

}  // namespace engine
