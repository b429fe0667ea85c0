#pragma once
// An engine with a screen of a chosen size drawn by the front end into a picture in memory
// (SDL's software renderer, no display), with its pixels readable in the engine's screen
// coordinates (origin at the bottom-left corner).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <memory>
#include <ostream>

#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"
#include "frontend/FrameDrawer.h"
#include "frontend/SdlPtr.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool Near(const Rgba& o, int tolerance = 8) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

inline Rgba FromColor(const glm::vec4& c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255)), 255};
}

// A picture's pixel at engine screen coordinates (y upwards); out of the picture reads as zero.
inline Rgba PixelAt(const SDL_Surface& surface, int x, int yUp) {
  const int y = surface.h - 1 - yUp;
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {};
  Uint32 value = 0;
  const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  std::memcpy(&value, row + static_cast<ptrdiff_t>(x) * surface.format->BytesPerPixel,
              surface.format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Pixels inside `rect` (shrunk by `inset`) that differ from `background`.
inline int PixelsUnlike(const SDL_Surface& surface, const engine::Rect& rect, const Rgba& background,
                        int inset = 0) {
  int count = 0;
  for (int y = static_cast<int>(rect.y) + inset; y < static_cast<int>(rect.y + rect.height) - inset; ++y)
    for (int x = static_cast<int>(rect.x) + inset; x < static_cast<int>(rect.x + rect.width) - inset; ++x)
      if (!PixelAt(surface, x, y).Near(background, 24)) ++count;
  return count;
}

class DrawFixture : public EngineFixture {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    TTF_Quit();
  }

  ~DrawFixture() override { drawer.ReleaseTextures(); }

  void Screen(int width, int height) {
    drawer.ReleaseTextures();
    engine.Module<engine::Screen>().SetResolution(width, height);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  }
  // Draws the engine's state as it stands.
  const SDL_Surface& Draw() {
    if (!surface_) Screen(800, 600);
    drawer.Draw(renderer_.get(), engine);
    SDL_RenderPresent(renderer_.get());
    return *surface_;
  }
  Rgba Pixel(int x, int y) const { return PixelAt(*surface_, x, y); }
  Rgba Pixel(const glm::vec2& at) const { return Pixel(static_cast<int>(at.x), static_cast<int>(at.y)); }
  const SDL_Surface& Surface() const { return *surface_; }

  frontend::FrameDrawer drawer;

 private:
  frontend::SdlPtr<SDL_Surface> surface_;
  frontend::SdlPtr<SDL_Renderer> renderer_;
};

// The frame's background, where nothing is drawn.
inline const Rgba kBackground = FromColor({0.16f, 0.18f, 0.2f, 1});

}  // namespace vorlane::testing
