#pragma once
// Sprite pictures as textures, read once from <content>/resources/<path>.png or .svg (SVG drawn at
// the size its file names); a path without a readable picture is remembered as missing, so it is
// drawn as a stand-in without asking again.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "frontend/SdlPtr.h"

namespace frontend {

class TextureCache {
 public:
  // Null when the sprite has no picture file.
  SDL_Texture* Get(SDL_Renderer* renderer, const std::filesystem::path& contentRoot, const std::string& path);
  // A picture made at run time from its PNG or JPEG bytes, kept under its sprite's own path.
  SDL_Texture* Get(SDL_Renderer* renderer, const std::string& path, const std::string& encoded);
  // Drops every texture; called before their renderer goes.
  void Release() {
    textures_.clear();
    renderer_ = nullptr;
  }

 private:
  std::map<std::string, SdlPtr<SDL_Texture>> textures_;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace frontend
