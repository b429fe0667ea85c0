#include "frontend/Window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "frontend/Picture.h"

namespace frontend {

std::unique_ptr<Window> Window::Open(engine::Engine& engine, const std::string& title, std::string& error) {
  // Touches stay touches and the mouse stays the mouse; the game reads both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The program handles SIGINT and SIGTERM itself, so saved state is flushed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to drawing into memory when it finds no display: no window anyone sees,
  // unless that is what SDL_VIDEODRIVER asks for.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    error = "no display (set DISPLAY or WAYLAND_DISPLAY)";
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const engine::Screen& screen = engine.Module<engine::Screen>();
  SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             screen.Width(), screen.Height(),
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SdlPtr<SDL_Renderer> renderer;
  if (window) {
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // A display without an accelerated renderer still gets a window.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!window || !renderer) {
    error = SDL_GetError();
    renderer.reset();
    window.reset();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(engine, std::move(window), std::move(renderer)));
}

Window::Window(engine::Engine& engine, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer)
    : engine_(engine),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      drawer_(std::make_unique<FrameDrawer>()),
      feeder_(engine) {
  SDL_StartTextInput();
  SyncSize();
}

Window::~Window() {
  // Textures and fonts go before their renderer and before the libraries end.
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

void Window::SyncSize() {
  int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pixelsW, &pixelsH);
  SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
  if (pixelsW <= 0 || pixelsH <= 0) return;
  // The game's screens are laid out for a phone's lines; any window shows that many, drawn to
  // its own pixels, the width following the window's shape.
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(pixelsW) * kScreenLines /
                                                             static_cast<double>(pixelsH))));
  engine_.Module<engine::Screen>().SetResolution(width, kScreenLines);
  if (pointsW > 0 && pointsH > 0)
    feeder_.Scale({static_cast<float>(width) / static_cast<float>(pointsW),
                   static_cast<float>(kScreenLines) / static_cast<float>(pointsH)});
}

bool Window::PollEvents() {
  feeder_.BeginFrame();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSize();
    if (feeder_.Handle(event)) open = false;
  }
  if (feeder_.TakeStatsToggle()) drawer_->ShowStats(!drawer_->StatsShown());
  return open;
}

void Window::Present() {
  drawer_->Draw(renderer_.get(), engine_);
  SDL_RenderPresent(renderer_.get());
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

bool Window::SaveScreenshot(const std::string& file, std::string& error) {
  // The presented picture cannot be read back: the same state is drawn again in memory, at the
  // engine's screen size (the next frame gets its textures back for the window).
  return DrawToPng(engine_, *drawer_, file, error);
}

void Window::PushClick(const glm::vec2& screenPoint) {
  const engine::Screen& screen = engine_.Module<engine::Screen>();
  int pointsW = 0, pointsH = 0;
  SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
  const float toPointsX = static_cast<float>(pointsW) / static_cast<float>(screen.Width());
  const float toPointsY = static_cast<float>(pointsH) / static_cast<float>(screen.Height());
  // Kept on the window's plane, whatever point it is asked for.
  const int x = static_cast<int>(std::clamp(screenPoint.x * toPointsX, -1e6f, 1e6f));
  const int y = static_cast<int>(
      std::clamp((static_cast<float>(screen.Height()) - screenPoint.y) * toPointsY, -1e6f, 1e6f));
  const Uint32 id = SDL_GetWindowID(window_.get());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = id;
  motion.motion.x = x;
  motion.motion.y = y;
  SDL_PushEvent(&motion);
  for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
    SDL_Event press{};
    press.type = type;
    press.button.windowID = id;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    press.button.clicks = 1;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
  }
}

}  // namespace frontend
