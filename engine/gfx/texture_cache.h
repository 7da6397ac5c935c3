// TextureCache: pictures by path relative to the assets folder, each loaded once, a PNG only
// when it is first drawn (its size comes from its header at once).
//
// The engine does not know where the game keeps its assets: the game sets the root folder
// (its build setting, or the VERLOMI_ASSETS_DIR override). A picture that cannot be loaded
// is logged once and gives an empty texture, which draws nothing, so a missing file never
// stops the game.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/texture.h"

namespace engine {

class Renderer;

class TextureCache {
 public:
  explicit TextureCache(Renderer& renderer, std::string root = {});

  // Root folder
  void set_root(std::string root) { root_ = std::move(root); }
  const std::string& get_root() const { return root_; }

  // Pictures. An absolute path is used as it is.
  Texture get(std::string_view path);
  bool has_failed(std::string_view path) const;
  // Forgets every picture (the next get() loads again).
  void clear() { textures_.clear(); }
  int size() const { return static_cast<int>(textures_.size()); }

 private:
  std::string full_path(std::string_view path) const;

  Renderer& renderer_;
  std::string root_;
  std::unordered_map<std::string, Texture> textures_;  // failures stay as empty textures
};

}  // namespace engine
