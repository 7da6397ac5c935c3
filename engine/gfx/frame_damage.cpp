/*
 * Compares two recorded frames command by command and turns their differences into a short list of
 * window rectangles. frame_damage first turns down pairs of different shape, so the later steps
 * can walk both command lists with one index and compare arrays of equal length. It then boxes the
 * old and new place of each changed geometry, cuts the boxes to the window and merges close ones,
 * and only afterwards grows them over pictures and limits their number. Nothing is kept between
 * calls.
 */
#include "engine/gfx/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

using Command = FrameRecord::Command;
using Kind = FrameRecord::Kind;

// Pixels added around a box: filtering may reach a pixel past the last vertex.
constexpr int kPad = 2;
// Rectangles nearer than this are redrawn as one (each replays the whole frame's commands).
constexpr int kMergeGap = 16;
// Past this many rectangles their bounding box is redrawn instead.
constexpr std::size_t kMostRectangles = 16;
// Beyond this a box stands for "anywhere": it is cut to the window later.
constexpr float kFar = 1.0e6f;
// Spans -1000000 to 1000000 on both axes, in step with kFar, so cutting it to a window inside that
// range gives the whole window.
constexpr SDL_Rect kAnywhere{-1000000, -1000000, 2000000, 2000000};

bool empty(const SDL_Rect& rect) {
  return rect.w <= 0 || rect.h <= 0;
}

// The bounding box of both, which may cover pixels that lie in neither. An empty rectangle adds
// nothing to it.
SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// Only one side is grown, which is enough to measure the gap between the two. If a ends at x = 10,
// its grown copy ends at 26: a neighbour starting at 25 is near, one starting at 26 is not.
bool near(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect grown{a.x - kMergeGap, a.y - kMergeGap, a.w + 2 * kMergeGap, a.h + 2 * kMergeGap};
  return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

bool same_clip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// The equal counts checked here are what lets same_geometry compare the arrays without a length
// check. Clear colours are left to frame_damage, since a new colour is damage and not a new shape.
// A TARGET matches nothing, not even an identical one.
bool same_shape(const Command& a, const Command& b) {
  if (a.kind != b.kind || a.kind == Kind::TARGET) return false;
  switch (a.kind) {
    case Kind::GEOMETRY:
      return a.texture == b.texture && a.blend == b.blend && a.vertex_count == b.vertex_count &&
             a.index_count == b.index_count;
    case Kind::CLIP:
      return same_clip(a.clip, b.clip);
    default:
      return true;
  }
}

// Compares raw bytes, so 0.0 and -0.0 count as different, which costs a redraw but loses no
// change. Call it only on a pair that passed same_shape.
bool same_geometry(const FrameRecord& shown, const Command& was, const FrameRecord& next,
                   const Command& is) {
  return std::memcmp(shown.vertices(was), next.vertices(is),
                     is.vertex_count * sizeof(SDL_Vertex)) == 0 &&
         std::memcmp(shown.indices(was), next.indices(is), is.index_count * sizeof(int)) == 0;
}

// Adds `rect` to disjoint rectangles, uniting it with every one near it, so they stay apart.
void add_merged(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
  // With spans 0..10 and 40..50 held, adding 20..30 first takes in 0..10, and the resulting 0..30
  // then reaches 40..50, leaving 0..50. Each union removes an entry, so the restarts come to an
  // end.
  for (std::size_t i = 0; i < rects.size();) {
    if (!near(rects[i], rect)) {
      ++i;
      continue;
    }
    rect = united(rect, rects[i]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;  // the larger rectangle may now reach one already passed
  }
  rects.push_back(rect);
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Grows each rectangle over every picture it meets, until none is met in part.
void grow_over_pictures(const FrameRecord& next, const SDL_Rect& window,
                        std::vector<SDL_Rect>& damage) {
  // Pictures are cut to the window like the damage itself, so growing over one cannot leave the
  // window and a picture partly outside can still be contained.
  std::vector<SDL_Rect> pictures;
  for (const Command& command : next.commands()) {
    if (command.kind != Kind::GEOMETRY || command.texture.empty()) continue;
    const SDL_Rect bounds = command_bounds(next, command);
    SDL_Rect inside;
    if (SDL_IntersectRect(&bounds, &window, &inside) == SDL_TRUE) pictures.push_back(inside);
  }
  // Growing over one picture, or merging with a neighbour, can make a rectangle meet another
  // picture in part, so passes repeat until one changes nothing. Rectangles only get larger and
  // the pictures are finite, so this ends.
  for (bool grown = true; grown;) {
    grown = false;
    std::vector<SDL_Rect> rects;
    rects.swap(damage);
    for (SDL_Rect rect : rects) {
      for (const SDL_Rect& picture : pictures) {
        if (SDL_HasIntersection(&rect, &picture) == SDL_FALSE || contains(rect, picture)) continue;
        rect = united(rect, picture);
        grown = true;
      }
      add_merged(damage, rect);
    }
  }
}

}  // namespace

SDL_Rect command_bounds(const FrameRecord& record, const Command& command) {
  if (command.kind != Kind::GEOMETRY || command.vertex_count == 0) return {0, 0, 0, 0};
  // The limits start inverted, so the first vertex replaces them.
  float low_x = kFar, low_y = kFar, high_x = -kFar, high_y = -kFar;
  const SDL_Vertex* vertex = record.vertices(command);
  for (std::size_t i = 0; i < command.vertex_count; ++i) {
    const SDL_FPoint p = vertex[i].position;
    // A position that is not a number could be anywhere.
    if (std::isnan(p.x) || std::isnan(p.y)) return kAnywhere;
    low_x = std::min(low_x, p.x);
    high_x = std::max(high_x, p.x);
    low_y = std::min(low_y, p.y);
    high_y = std::max(high_y, p.y);
  }
  // Clamped before the cast, because converting a float outside the range of int is undefined.
  // Vertices from x = 10.2 to 20.5 give left 10 - 2 = 8 and right 21 + 2 = 23, a width of 15.
  const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
  const int left = pixel(std::floor(low_x)) - kPad, top = pixel(std::floor(low_y)) - kPad;
  const int right = pixel(std::ceil(high_x)) + kPad, bottom = pixel(std::ceil(high_y)) + kPad;
  return {left, top, right - left, bottom - top};
}

std::optional<std::vector<SDL_Rect>> frame_damage(const FrameRecord& shown, const FrameRecord& next,
                                                  const SDL_Rect& window, bool pictures_whole) {
  const std::vector<Command>& was = shown.commands();
  const std::vector<Command>& is = next.commands();
  if (was.size() != is.size()) return std::nullopt;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (!same_shape(was[i], is[i])) return std::nullopt;
  }
  std::vector<SDL_Rect> damage;
  const auto add = [&](const SDL_Rect& rect) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&rect, &window, &inside) == SDL_TRUE && !empty(inside))
      add_merged(damage, inside);
  };
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (is[i].kind == Kind::CLEAR && !(is[i].color == was[i].color)) add(window);
    if (is[i].kind != Kind::GEOMETRY || same_geometry(shown, was[i], next, is[i])) continue;
    // The old place must be redrawn to remove what was there, the new one to show what is there
    // now.
    add(command_bounds(shown, was[i]));
    add(command_bounds(next, is[i]));
  }
  // Growing comes before the count, since it can merge rectangles and bring the number down.
  if (pictures_whole) grow_over_pictures(next, window, damage);
  if (damage.size() > kMostRectangles) {
    SDL_Rect all = damage.front();
    for (const SDL_Rect& rect : damage) all = united(all, rect);
    damage.assign(1, all);
  }
  return damage;
}

}  // namespace engine
