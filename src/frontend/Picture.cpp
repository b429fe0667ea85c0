/*
 * Draws one frame with a software renderer onto a surface in memory and writes that surface to a
 * PNG file. ScreenshotWithoutWindow does the same between starting and ending the text and picture
 * libraries, with a drawer of its own.
 */
#include "frontend/Picture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "frontend/FrameDrawer.h"
#include "frontend/SdlPtr.h"

namespace frontend {
namespace {

// Larger screens than this are not drawn into memory.
constexpr int kMaxSide = 8192;

}  // namespace

bool DrawToPng(engine::Engine& engine, FrameDrawer& drawer, const std::string& file, std::string& error) {
  const engine::Screen& screen = engine.Module<engine::Screen>();
  const int w = std::clamp(screen.Width(), 1, kMaxSide), h = std::clamp(screen.Height(), 1, kMaxSide);
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // Declared after the surface it draws on, so it is destroyed first.
  SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (renderer == nullptr) {
    error = SDL_GetError();
    return false;
  }
  drawer.Draw(renderer.get(), engine);
  // SDL may hold drawing back in batches; presenting carries it out before the surface is saved.
  SDL_RenderPresent(renderer.get());
  // The drawer can outlive this renderer, so its textures have to go first.
  drawer.ReleaseTextures();
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

bool ScreenshotWithoutWindow(engine::Engine& engine, const std::string& file, std::string& error,
                             MarkSource marks) {
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  bool saved = false;
  {
    // The inner scope ends the drawer before the libraries it draws with are shut down.
    FrameDrawer drawer;
    drawer.Marks(std::move(marks));
    saved = DrawToPng(engine, drawer, file, error);
  }
  IMG_Quit();
  TTF_Quit();
  return saved;
}

}  // namespace frontend
