#pragma once
// The game's desktop window: opens SDL's video, a resizable window and a renderer that presents
// at the display's rate, keeps the engine's screen at 1080 lines with the window's shape (the
// height the game's screens are laid out for) and draws it scaled to the window's pixels, feeds
// the window's events to the engine, draws each frame, and saves the last one as a PNG at the
// engine's screen size. F3 shows or hides the frame counter and the scene's name.
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "frontend/FrameDrawer.h"
#include "frontend/InputFeeder.h"
#include "frontend/SdlPtr.h"

namespace engine {
class Engine;
}

namespace frontend {

class Window {
 public:
  // Lines of the engine's screen whatever the window's size.
  static constexpr int kScreenLines = 1080;

  // Null, with the reason, when there is no display or no window can be made.
  static std::unique_ptr<Window> Open(engine::Engine& engine, const std::string& title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Before a frame: the window's events into the engine. False once the window is closed.
  bool PollEvents();
  // After a frame: draws it and presents it (waiting for the display when it syncs).
  void Present();
  // Refresh rate of the window's display, 60 when it is not known.
  int RefreshRate() const;
  // The last frame as a PNG at the engine's screen size; false with the reason.
  bool SaveScreenshot(const std::string& file, std::string& error);
  // A real pointer press and release at an engine screen point, through SDL's event queue: the
  // next PollEvents reads it like the mouse's.
  void PushClick(const glm::vec2& screenPoint);

  FrameDrawer& Drawer() { return *drawer_; }
  InputFeeder& Feeder() { return feeder_; }

 private:
  Window(engine::Engine& engine, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer);
  void SyncSize();

  engine::Engine& engine_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<FrameDrawer> drawer_;
  InputFeeder feeder_;
};

}  // namespace frontend
