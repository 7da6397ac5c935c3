// PauseMode: whether a node (or a tween) runs while its tree is paused.
//
// INHERIT takes the parent's mode (the root's INHERIT means PAUSABLE); ALWAYS keeps going
// while paused (the pause menu, the music).
#pragma once

namespace engine {

enum class PauseMode { INHERIT, PAUSABLE, ALWAYS };

}  // namespace engine
