#pragma once
// The world as the main camera sees it, as plain shapes: each renderer as its shape (box,
// cylinder, cone, sphere, capsule) in its material's colour, filling its object's solid collider
// or else a unit cube's place under its transform, shaded; solid colliders of objects without a
// renderer in grey, trigger volumes as outlines; characters (navigation agents) as the shape of
// the renderer on their object, as tall and wide as the agent, with a nose where they face, lying
// down once neither their agent nor their obstacle is on (without a renderer, a body disc);
// skinned meshes not at all (their character's shape stands for them); sprites in the world as
// their picture or colour; lines; playing particle effects as points; world texts; canvases
// standing in the world, on their plane; and the program's marks over all of it. Far shapes are
// drawn first.
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {
class Engine;
class Camera;
}  // namespace engine

namespace frontend {

class Painter;

// A picture shown over a point of the world at the same size wherever it stands.
struct WorldMark {
  glm::vec3 position{0};
  engine::SpritePtr sprite;
};
using MarkSource = std::function<std::vector<WorldMark>(engine::Engine&)>;

class WorldDrawer {
 public:
  // The first enabled main camera, else the first enabled camera; null for none.
  static engine::Camera* ViewCamera(const engine::Engine& engine);

  void Draw(Painter& painter, engine::Engine& engine);
  // What the program marks in the world each frame (none by default).
  void Marks(MarkSource source) { marks_ = std::move(source); }
  // Shapes drawn by the last Draw.
  size_t ShapesDrawn() const { return shapes_; }

 private:
  size_t shapes_ = 0;
  MarkSource marks_;
};

}  // namespace frontend
