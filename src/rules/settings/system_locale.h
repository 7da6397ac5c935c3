// The system's locale as the settings take it ("de_DE" for a LANG of "de_DE.UTF-8").
#pragma once

#include <string>
#include <string_view>

// From the environment: LC_ALL, then LC_MESSAGES, then LANG; "en" when none is set or the
// locale is the plain "C" or "POSIX" one.
std::string system_locale();

// One environment value as a locale: the encoding (".UTF-8") and modifier ("@euro") dropped,
// "-" read as "_"; "en" for an empty, "C" or "POSIX" value.
std::string system_locale_from(std::string_view value);
