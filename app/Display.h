#pragma once
// The program's display: the desktop window when there is one, nothing otherwise. Between
// frames it feeds the window's events to the engine, after each frame it draws it (frames played
// as fast as they can be, at most at that rate), and it paces open-ended play to the display's
// rate with game time from the real time between frames.
// Without a window, screenshots are drawn in memory and clicks fail.
#include <chrono>
#include <memory>
#include <string>

#include "ScriptDisplay.h"

namespace engine {
class Engine;
}
namespace frontend {
class Window;
}

namespace app {

class Display : public ScriptDisplay {
 public:
  explicit Display(engine::Engine& engine);
  ~Display() override;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // False, with the reason, when no window can be opened.
  bool OpenWindow(std::string& error);
  bool HasWindow() const { return window_ != nullptr; }

  // Before a frame; false once the window has been closed.
  bool BeforeFrame();
  // After a frame: draws and presents it; with `paced`, waits out the rest of the display's
  // frame when presenting did not; without, presents only once a display frame has passed and
  // drawing has had no more than a fifth of the time.
  void AfterFrame(bool paced);
  // Real seconds since the last frame began, for open-ended play in the window (the engine caps
  // a slow one).
  float RealFrameSeconds();

  bool Screenshot(const std::string& file, std::string& error) override;
  bool Click(const glm::vec2& screenPoint, std::string& error) override;

 private:
  engine::Engine& engine_;
  std::unique_ptr<frontend::Window> window_;
  std::chrono::steady_clock::time_point frame_start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_frame_ = frame_start_;
  std::chrono::steady_clock::time_point last_present_{};
  std::chrono::steady_clock::duration present_cost_{};
};

}  // namespace app
