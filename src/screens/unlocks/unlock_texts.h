// The texts of the notification screen and of the unlock toast, as label markup: catalogue
// texts looked up by key and passed through the game's markup.
#pragma once

#include <string>

#include "screens/unlocks/unlock_queue.h"

class GameData;

// A definition's "_unlock" text with its progress in the placeholder; unfilled without one.
std::string unlock_text_fill(const std::string& unlock_text, const std::string& progress);

// The screen's heading, popping in.
std::string unlocks_header_text();
// "Unlock 2 of 5": the counter over the item shown.
std::string unlocks_count_text(int current, int total);
// How the item was unlocked: the cat's condition, or the hat's or card's "_unlock" text
// filled with its progress. A key the registry does not know gives its translation unfilled.
std::string unlock_progress_text(const UnlockItem& item, const GameData& data);

// The toast's heading around the translated name of the card or hat, popping in.
std::string toast_title_text(const std::string& key);
// The toast's line under the heading: the "_unlock" text, never filled.
std::string toast_desc_text(const std::string& key);
