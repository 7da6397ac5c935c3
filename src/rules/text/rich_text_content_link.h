// The content registry as the markup sees it: card and hat keys, and the cards of each type,
// answered from the current application context's GameData. The context connects it at
// start-up, once its definitions are loaded.
#pragma once

#include "rules/text/rich_text_sources.h"

RichTextContent rich_text_content_of_game_data();
