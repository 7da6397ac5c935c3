/*
 * Counts frames and polls the flag and the ready test once per frame, asking the tree to quit when
 * one calls for it.
 */
#include "media/stage/quit_watcher.h"

#include "engine/scene/scene_tree.h"

QuitWatcher::QuitWatcher(long frame_limit, const std::atomic<bool>* quit_flag)
    : engine::Node("QuitWatcher"), frames_left_(frame_limit), quit_flag_(quit_flag) {
  // A paused game still quits.
  set_pause_mode(engine::PauseMode::ALWAYS);
}

void QuitWatcher::quit_when_ready(std::function<bool()> ready) {
  ready_ = std::move(ready);
  ready_seen_ = false;
}

void QuitWatcher::process(double) {
  // The first test keeps a limit of 0 from counting down.
  if (frames_left_ > 0 && --frames_left_ == 0) get_tree()->quit();
  if (quit_flag_ && quit_flag_->load()) get_tree()->quit();
  if (ready_seen_) {
    get_tree()->quit();
  } else if (ready_ && ready_()) {
    ready_seen_ = true;
  }
}
