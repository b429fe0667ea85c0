#pragma once
// The user interface over the world: every active screen-space canvas, lower sorting orders
// first and overlay canvases above camera ones, each tree in child order. Images draw their
// sprite's picture, else their colour (filled ones in part); texts in their rectangle with their
// size, alignment and colour; the graphic a widget tints shows its state (pressed, under the
// pointer, not interactable); a focused input field shows a caret; scroll views cut their
// content at the viewport; canvas groups fade their subtree. World-space canvases are left out.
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
