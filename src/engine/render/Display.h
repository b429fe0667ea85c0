#pragma once
// The main display as the renderer uses it. Its rendering size may differ from the screen's
// (a phone draws at a lower resolution and scales up); until set it follows the screen. Per
// engine.
#include <cstdint>
#include <optional>

#include "engine/Engine.h"

namespace engine {

class Display : public EngineModule {
 public:
  explicit Display(Engine& engine) : engine_(engine) {}
  static Display* Current();

  int32_t RenderingWidth() const;
  int32_t RenderingHeight() const;
  // Sizes below 1 pixel are taken as 1.
  void SetRenderingResolution(int32_t width, int32_t height);
  // Back to following the screen.
  void FollowScreen() { rendering_.reset(); }
  bool FollowsScreen() const { return !rendering_.has_value(); }

 private:
  struct Size {
    int32_t width;
    int32_t height;
  };
  Engine& engine_;
  std::optional<Size> rendering_;
};

}  // namespace engine
