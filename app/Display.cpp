#include "Display.h"

#include <algorithm>
#include <thread>

#include "InteractionMark.h"
#include "frontend/Picture.h"
#include "frontend/Window.h"

namespace app {

Display::Display(engine::Engine& engine) : engine_(engine) {}
Display::~Display() = default;

bool Display::OpenWindow(std::string& error) {
  window_ = frontend::Window::Open(engine_, "Vorlane", error);
  if (window_ != nullptr) window_->Drawer().Marks(InteractionMarks);
  last_frame_ = std::chrono::steady_clock::now();
  return window_ != nullptr;
}

bool Display::BeforeFrame() {
  frame_start_ = std::chrono::steady_clock::now();
  return window_ == nullptr || window_->PollEvents();
}

void Display::AfterFrame(bool paced) {
  if (window_ == nullptr) return;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / window_->RefreshRate()));
  // Frames played as fast as they can be (scripted and counted runs) are drawn at most at the
  // display's rate, and drawing takes at most a fifth of the time; the others are played but
  // not drawn. Screenshots draw their frame themselves.
  const auto now = std::chrono::steady_clock::now();
  if (!paced && now - last_present_ < std::max(frame, present_cost_ * 4)) return;
  window_->Present();
  last_present_ = std::chrono::steady_clock::now();
  present_cost_ = last_present_ - now;
  if (!paced) return;
  // Displays that do not wait for their refresh (virtual ones) still get frames at their rate.
  std::this_thread::sleep_until(frame_start_ + frame);
}

float Display::RealFrameSeconds() {
  const auto now = std::chrono::steady_clock::now();
  const float seconds = std::chrono::duration<float>(now - last_frame_).count();
  last_frame_ = now;
  return seconds;
}

bool Display::Screenshot(const std::string& file, std::string& error) {
  if (window_ != nullptr) return window_->SaveScreenshot(file, error);
  return frontend::ScreenshotWithoutWindow(engine_, file, error, InteractionMarks);
}

bool Display::Click(const glm::vec2& screenPoint, std::string& error) {
  if (window_ == nullptr) {
    error = "needs the window (--window)";
    return false;
  }
  window_->PushClick(screenPoint);
  return true;
}

}  // namespace app
