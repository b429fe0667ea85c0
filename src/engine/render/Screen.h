#pragma once
// The screen the game draws to: size in pixels and dots per inch, and whether the device may
// dim it while nobody touches it. Headless these are settings (1280 x 720 by default); the front
// end sets the size from its window. Per engine.
#include <cstdint>

#include "engine/Engine.h"

namespace engine {

class Screen : public EngineModule {
 public:
  explicit Screen(Engine&) {}
  static Screen* Current();

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  float Dpi() const { return dpi_; }
  // Sizes below 1 pixel are taken as 1.
  void SetResolution(int32_t width, int32_t height);
  void Dpi(float dpi) { dpi_ = dpi; }
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  // Seconds without input before the screen sleeps, or one of the two settings below.
  static constexpr int32_t kNeverSleep = -1;
  static constexpr int32_t kSystemSetting = -2;
  int32_t SleepTimeout() const { return sleep_timeout_; }
  void SleepTimeout(int32_t timeout) { sleep_timeout_ = timeout; }

 private:
  int32_t width_ = 1280;
  int32_t height_ = 720;
  float dpi_ = 96;
  int32_t sleep_timeout_ = kSystemSetting;
};

}  // namespace engine
