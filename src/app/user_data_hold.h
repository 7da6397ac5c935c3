// The game's hold on its user data folder: one copy of the game at a time on a folder, since
// two would write over each other's saves. Taken before any service starts.
#pragma once

#include <memory>

#include "engine/io/folder_lock.h"

struct SDL_Window;

// Takes the hold for as long as the result lives, and then clears away the temporary files
// of saves that a killed game never finished. None when another copy holds the folder: that
// is logged, and shown in a message box over `window` when there is one, and this copy must
// quit without writing anything. A folder that cannot be locked at all is logged and the
// game goes on.
std::unique_ptr<engine::FolderLock> user_data_hold_take(SDL_Window* window);
