// The game's own translation catalogues: every comma-separated message file in the assets'
// "translations" folder, added to the translation server in file-name order. They are loaded
// before the services start, because the settings look for the English name catalogues.
#pragma once

#include <string>

namespace engine {
class TranslationServer;
}

// Loads every ".csv" file of `folder`; a file that cannot be read is logged and skipped, a
// damaged one (empty, not UTF-8, a quote never closed) is logged with the line, and what can
// be read of it is loaded.
// Gives the number of catalogues added.
int game_translations_load(engine::TranslationServer& server, const std::string& folder);
