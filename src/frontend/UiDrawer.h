#pragma once
// The user interface over the world: every active screen-space canvas, lower sorting orders
// first and overlay canvases above camera ones, each tree drawn by UiTreeDrawer. Canvases
// standing in the world are the world drawer's.
#include <cstddef>

namespace engine {
class Engine;
}

namespace frontend {

class Painter;

class UiDrawer {
 public:
  void Draw(Painter& painter, engine::Engine& engine);
  size_t GraphicsDrawn() const { return graphics_; }

 private:
  size_t graphics_ = 0;
};

}  // namespace frontend
