/*
 * Locks the user data folder and turns the lock's state into a start-up decision: null tells the
 * caller to quit, a lock object lets the game go on.
 */
#include "app/user_data_hold.h"

#include <string>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/io/files.h"

std::unique_ptr<engine::FolderLock> user_data_hold_take(SDL_Window* window) {
  const std::string folder = engine::user_data_dir();
  auto hold = std::make_unique<engine::FolderLock>(folder);
  switch (hold->state()) {
    case engine::FolderLock::State::BUSY: {
      const std::string message = "Verlomi is already running on " + folder +
                                  ": this copy quits without touching the player's files.";
      engine::log_error("[main] " + message);
      if (window) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Verlomi", message.c_str(), window);
      }
      return nullptr;
    }
    // The result is not null here either, so a caller that must know whether the folder is really
    // held has to ask its state.
    case engine::FolderLock::State::FAILED:
      engine::log_warning("[main] cannot lock the user data folder: " + hold->error());
      break;
    // Temporaries are removed in this case alone, since without the lock they could belong to a
    // save still being written.
    case engine::FolderLock::State::HELD:
      // Nobody else writes here now: what is left of a save was left by a game that died.
      for (const std::string& path : engine::file_temporaries_remove(folder)) {
        engine::log_info("[main] removed the unfinished save " + path);
      }
      break;
  }
  return hold;
}
