#pragma once
// The world as the main camera sees it, as plain shapes: each renderer as its object's box
// (a unit cube under its transform) in its material's colour, the visible faces shaded; solid
// colliders of objects without a renderer in grey, trigger volumes as outlines; characters
// (navigation agents and capsules) as a body disc with a line to where they face; sprites in
// the world as their picture or colour; lines; playing particle effects as points; world texts;
// canvases standing in the world, on their plane. Far shapes are drawn first.
#include <cstddef>

namespace engine {
class Engine;
class Camera;
}  // namespace engine

namespace frontend {

class Painter;

class WorldDrawer {
 public:
  // The first enabled main camera, else the first enabled camera; null for none.
  static engine::Camera* ViewCamera(const engine::Engine& engine);

  void Draw(Painter& painter, engine::Engine& engine);
  // Shapes drawn by the last Draw.
  size_t ShapesDrawn() const { return shapes_; }

 private:
  size_t shapes_ = 0;
};

}  // namespace frontend
