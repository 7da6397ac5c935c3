#include "engine/gfx/texture_cache.h"

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"

namespace engine {

TextureCache::TextureCache(Renderer& renderer, std::string root)
    : renderer_(renderer), root_(std::move(root)) {}

std::string TextureCache::full_path(std::string_view path) const {
  if (path.empty() || path.front() == '/' || root_.empty()) return std::string(path);
  std::string full = root_;
  if (full.back() != '/') full += '/';
  full += path;
  return full;
}

Texture TextureCache::get(std::string_view path) {
  const std::string key(path);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  Texture texture;
  const std::string full = full_path(path);
  // A PNG is decoded when it is first drawn; anything else, or a file whose header cannot be
  // read, now. Each way of failing logs once itself; the empty texture is kept so it never
  // logs again.
  if (const auto size = Image::png_size_read(full)) {
    texture = renderer_.create_texture_deferred(size->first, size->second,
                                                [full] { return Image::load_png_file(full); });
  } else if (auto image = Image::load_file(full)) {
    texture = renderer_.create_texture(*image);
  }
  textures_.emplace(key, texture);
  return texture;
}

bool TextureCache::has_failed(std::string_view path) const {
  auto found = textures_.find(std::string(path));
  return found != textures_.end() && found->second.empty();
}

}  // namespace engine
