#pragma once
// The immediate-mode GUI's last pass as plain controls: boxes, labels, buttons, text fields,
// toggles and textures at their recorded rectangles, cut to their groups and scroll views, the
// highest depth first so the lowest ends on top.
namespace engine {
class Engine;
}

namespace frontend {

class Painter;

class GuiDrawer {
 public:
  void Draw(Painter& painter, engine::Engine& engine);
};

}  // namespace frontend
