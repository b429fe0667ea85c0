#pragma once
// One whole frame of the engine's state: the world, the user interface over it, the
// immediate-mode GUI over that, and (when shown) the frame counter with the scene's name in the
// top-left corner. Draws to any SDL renderer, a window's or one over a picture in memory.
#include <SDL.h>

#include <string>
#include <utility>

#include "frontend/FontCache.h"
#include "frontend/GuiDrawer.h"
#include "frontend/TextureCache.h"
#include "frontend/UiDrawer.h"
#include "frontend/WorldDrawer.h"

namespace engine {
class Engine;
}

namespace frontend {

class FrameDrawer {
 public:
  explicit FrameDrawer(std::string fontFile = FontCache::DefaultFontFile());

  // Texts need a font; without one the frame is drawn without them.
  bool HasFont() const { return fonts_.Usable(); }
  // Textures are kept for the renderer last drawn to: release them before it is destroyed.
  void Draw(SDL_Renderer* renderer, engine::Engine& engine);
  void ReleaseTextures() {
    fonts_.Release();
    textures_.Release();
  }

  // What the program marks in the world each frame.
  void Marks(MarkSource source) { world_.Marks(std::move(source)); }

  bool StatsShown() const { return stats_; }
  void ShowStats(bool shown) { stats_ = shown; }

  const WorldDrawer& World() const { return world_; }
  const UiDrawer& Ui() const { return ui_; }

 private:
  FontCache fonts_;
  TextureCache textures_;
  WorldDrawer world_;
  UiDrawer ui_;
  GuiDrawer gui_;
  bool stats_ = false;
};

}  // namespace frontend
