#pragma once
// The screen the game draws to: size in pixels and dots per inch. Headless it is a setting
// (1280 x 720 by default); the front end sets it from its window. Per engine.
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

 private:
  int32_t width_ = 1280;
  int32_t height_ = 720;
  float dpi_ = 96;
};

}  // namespace engine
