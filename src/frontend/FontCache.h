#pragma once
// Text as textures: the font opened once per pixel size, each rendered text kept while it is
// drawn and dropped a while after it stops being drawn. Needs TTF_Init.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "frontend/SdlPtr.h"

namespace frontend {

struct TextImage {
  SDL_Texture* texture = nullptr;  // white on transparent; null for an empty text
  int width = 0;
  int height = 0;
};

class FontCache {
 public:
  // The font file the build found; VORLANE_FONT in the environment names another.
  static std::string DefaultFontFile();

  explicit FontCache(std::string fontFile);
  bool Usable() const { return usable_; }

  // `wrapWidth` <= 0: one line per line of the text. `align` 0 left, 1 centre, 2 right.
  TextImage Render(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth, int align);
  // Width in pixels of one line of text.
  int LineWidth(const std::string& text, int pixelSize);
  // Drops texts not drawn for a while.
  void EndFrame();
  // Drops every text; called before their renderer goes.
  void Release() {
    texts_.clear();
    renderer_ = nullptr;
  }

 private:
  TTF_Font* Font(int pixelSize);

  struct Entry {
    SdlPtr<SDL_Texture> texture;
    int width = 0, height = 0;
    int64_t last_used = 0;
  };
  std::string file_;
  bool usable_ = false;
  std::map<int, SdlPtr<TTF_Font>> fonts_;
  std::map<std::tuple<int, int, int, std::string>, Entry> texts_;
  SDL_Renderer* renderer_ = nullptr;  // textures belong to one renderer and go before it
  int64_t frame_ = 0;
};

}  // namespace frontend
