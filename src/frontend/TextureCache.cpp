/*
 * Keeps sprite textures in one map, filled on first request either from a file or from bytes in
 * memory. Both ways share the renderer the map belongs to, and failures are stored as null.
 */
#include "frontend/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace frontend {

SDL_Texture* TextureCache::Get(SDL_Renderer* renderer, const std::filesystem::path& contentRoot,
                               const std::string& path) {
  // A texture works only with the renderer that made it, so another renderer empties the cache.
  if (renderer != renderer_) {
    textures_.clear();
    renderer_ = renderer;
  }
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();
  SdlPtr<SDL_Texture> texture;
  // Resource paths come from scene files: nothing outside the resources folder is read.
  const std::filesystem::path relative(path);
  // Any ".." part rules a path out, even in "a/../b", which would stay inside the folder.
  const bool safe =
      !path.empty() && relative.is_relative() && !relative.has_root_name() &&
      std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
  for (const char* suffix : {".png", ".svg"}) {
    if (!safe || contentRoot.empty()) break;
    std::error_code error;
    const std::filesystem::path file = contentRoot / "resources" / (path + suffix);
    if (!std::filesystem::is_regular_file(file, error)) continue;
    texture.reset(IMG_LoadTexture(renderer, file.c_str()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The first file found ends the search: a .png that fails to load is not followed by the .svg.
    break;
  }
  return textures_.emplace(path, std::move(texture)).first->second.get();
}

SDL_Texture* TextureCache::Get(SDL_Renderer* renderer, const std::string& path, const std::string& encoded) {
  if (renderer != renderer_) {
    textures_.clear();
    renderer_ = renderer;
  }
  // The prefix keeps these apart from files of the same path. Once a path has an entry, later
  // bytes for it are not read.
  const std::string key = "bytes:" + path;
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second.get();
  SdlPtr<SDL_Texture> texture;
  if (SDL_RWops* in = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()))) {
    // The stream reads `encoded` in place, and the 1 makes the loader close it.
    texture.reset(IMG_LoadTexture_RW(renderer, in, 1));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return textures_.emplace(key, std::move(texture)).first->second.get();
}

}  // namespace frontend
